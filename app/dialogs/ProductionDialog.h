#pragma once

// Changes what the selected land produces: the player chooses one of the world's products (every
// one but the first, which no land is ordered to make) in the combo box "Source" and sees the price
// of the change, the output the land would yield of it and the land's efficiency. The price is the
// product's Cost scaled by the land's area share, and nothing when the choice is the land's current
// production, which cannot be accepted; the output is the product's average quantity scaled by the
// share and the land's production level, kept to the product's maximum. Products of figures beyond
// 65535 stop there.
//
// At each showing the land's current production is selected; a land making the first product
// leaves the selection as it was, and before any choice nothing is selected: no price, no output,
// nothing to accept. Accepting pays the price and sets the land's production. The dialog has no
// form-cache slot; the application keeps it hidden between showings.
//
// Action: "ShowSource" (the selection of "Source" changed). Required children (besides the common
// dialog's): "Source" (a combo box), "CostInfo" and "OutputInfo" (supplies panels),
// "EfficiencyLabel" (a label filled with the level in percent, "%d") and "DescriptionLabel".

#include "app/dialogs/CommonDialog.h"
#include "foundation/CurrentInstance.h"
#include "foundation/Types.h"
#include "world/economy/ProductStock.h"
#include "world/economy/Stock.h"

class ComboBox;
class Label;
class Land;
class Product;
class SuppliesInfo;

class ProductionDialog : public CommonDialog, public CurrentInstance<ProductionDialog>
{
public:
    explicit ProductionDialog(const Node& node);
    ~ProductionDialog() override;

    using CurrentInstance<ProductionDialog>::Current;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;
    // The children, one item per product but the first, the connection.
    void BindChildren() override;
    // The land's production selected and shown, then the common dialog's show.
    void OnShow() override;
    void Accept() override;

    void ShowSource();

    // The price of changing a land of that share (percent of an average land) to a product of that
    // Cost, and the output of a product of that average quantity there at that level; both stop
    // at 65535 (the output is not yet kept to the product's maximum).
    static u16 ChangeCost(u16 productCost, i16 share);
    static u16 Output(u16 averageQuantity, i16 share, u8 level);

    // The product of the selected item; null when none is selected.
    Product* SelectedProduct() const;
    const Stock& Cost() const { return cost; }
    const ProductStock& GetOutput() const { return output; }
    ComboBox* Source() const { return source; }

private:
    // Whether the product is a change the player can pay for.
    bool MayChange(const Land* land, const Product* product) const;

    Stock cost;
    ProductStock output;
    ComboBox* source = nullptr;
    SuppliesInfo* costInfo = nullptr;
    SuppliesInfo* outputInfo = nullptr;
    Label* efficiencyLabel = nullptr;
    Label* descriptionLabel = nullptr;
};
