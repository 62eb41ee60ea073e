#pragma once

// The panel of a stock of supplies (a treasury, a price, a land's production): its quantities as
// icon-and-number items in a row that wraps, drawn by the "SuppliesInfo" look. Without a stock it
// shows its null text ("UnknownSupplies" by default), and when every quantity is hidden its empty
// text ("NoSupplies").
//
// A filter list that is not empty limits the items to the supplies in it; its owner (the trade
// dialog) fills it, the panel never changes it.
//
// The panel keeps where its items lay at the last UpdateInfo (ShownFigures), so that an update
// repaints only the icons and figures that changed: a trade's spin, repeating, changes a few
// figures of three panels at every step.

#include "app/panels/QuantityPanel.h"
#include "app/panels/ShownFigures.h"
#include "foundation/containers/PointerArray.h"
#include "world/economy/Supply.h"

class StockList;

class SuppliesInfo : public QuantityPanel
{
public:
    static constexpr const char* ClassNameText = "SuppliesInfo";

    SuppliesInfo(Frame* parent, const Node& node);

    const StockList* GetStock() const { return stock; }
    // Not owned: the stock must outlive the panel, or be replaced first.
    void SetStock(const StockList* shown);
    PointerArray<Supply>& Filter() { return filter; }
    const PointerArray<Supply>& Filter() const { return filter; }

    // The height the panel needs at its width to show every row of its items: the height, and the
    // look's distance between rows for each row past the first.
    i16 HeightForRows() const;

    // A new look draws everything anew.
    void ApplyLook() override;

protected:
    const char* LookKind() const override;
    void InvalidateShown() override;

private:
    const StockList* stock = nullptr;
    PointerArray<Supply> filter;
    ShownFigures shown;
};
