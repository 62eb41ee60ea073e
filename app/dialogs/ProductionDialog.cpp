/*
 * Backs the production dialog. BindChildren adds one Source item per product from index 1 on,
 * tagging each with its index, and SelectedProduct maps the tag back. ShowSource refills the cost
 * and output stocks from the selected product and the selected land, then updates the panels, the
 * labels and the accept button. ChangeCost and Output compute in 64 bits and saturate to 16 bits.
 * Accept checks MayChange again against the cost last shown before paying.
 */
#include "app/dialogs/ProductionDialog.h"

#include "app/MapScreenHook.h"
#include "app/panels/SuppliesInfo.h"
#include "ui/actions/MethodAction.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/DropDownItem.h"
#include "ui/controls/DropDownList.h"
#include "ui/controls/Label.h"
#include "world/economy/Product.h"
#include "world/economy/StockEntry.h"
#include "world/map/Land.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"
#include "world/rules/World.h"
#include "world/session/Session.h"

#include <algorithm>

namespace
{
// The share counted as no less than nothing.
u64 ShareOf(i16 share)
{
    // A negative share counts as 0, which makes both the price and the output 0.
    return u64(std::max<i16>(share, 0));
}

// Any value above 0xFFFF is clamped to 0xFFFF, for example 70000 gives 65535.
u16 Saturated(u64 value)
{
    return value > 0xFFFF ? u16(0xFFFF) : u16(value);
}
} // namespace

const BoundChild ProductionDialog::BoundChildren[] = {
    RequiredChild<&ProductionDialog::source>("Source"),
    RequiredChild<&ProductionDialog::costInfo>("CostInfo"),
    RequiredChild<&ProductionDialog::outputInfo>("OutputInfo"),
    RequiredChild<&ProductionDialog::efficiencyLabel>("EfficiencyLabel", "d"),
    RequiredChild<&ProductionDialog::descriptionLabel>("DescriptionLabel"),
};

const ChildBindings ProductionDialog::Bindings(BoundChildren, &CommonDialog::Bindings);

ProductionDialog::ProductionDialog(const Node& node) : CommonDialog(node)
{
    AddAction(new MethodAction<ProductionDialog>("ShowSource", this, &ProductionDialog::ShowSource));
}

ProductionDialog::~ProductionDialog() = default;

void ProductionDialog::BindChildren()
{
    CommonDialog::BindChildren();
    // The panels point at the dialog's own stocks, which ShowSource refills in place.
    costInfo->SetStock(&cost);
    outputInfo->SetStock(&output);
    DropDownList* list = source->List();
    // An item's tag is its product's place in the world's list, so the first product has none.
    if (const World* world = World::Current(); world && list)
        for (u16 i = 1; i < world->GetProducts().Count(); ++i)
            (void)list->AddItem(world->GetProducts().At(i)->GetName(), nullptr, i);
    source->ConnectDefault(FindAction("ShowSource"));
}

Product* ProductionDialog::SelectedProduct() const
{
    const DropDownItem* item = source ? source->SelectedItem() : nullptr;
    const World* world = World::Current();
    // Tag 0, or a tag beyond 16 bits, yields no product. An item without a product tag therefore
    // selects nothing.
    return item && world && item->Tag() > 0 && item->Tag() <= 0xFFFF
               ? world->GetProducts().At(u16(item->Tag()))
               : nullptr;
}

void ProductionDialog::OnShow()
{
    const Land* land = Session::GetSelectedLand();
    const World* world = World::Current();
    DropDownList* list = source->List();
    if (land && world && list)
    {
        // An index of 0 or below, which covers the first product and a product not in the list,
        // leaves the selection as it was.
        const i32 index = world->GetProducts().IndexOf(land->GetProduct());
        if (DropDownItem* current = index > 0 ? list->FindItem(nullptr, u32(index)) : nullptr)
            list->Selection().Set(current);
    }
    // ShowSource runs before the base OnShow, so the panels and the accept button are already
    // filled when the dialog appears.
    ShowSource();
    CommonDialog::OnShow();
}

u16 ProductionDialog::ChangeCost(u16 productCost, i16 share)
{
    // Truncating division, for example cost 250 and share 120 give 250*120/100 = 300.
    return Saturated(u64(productCost) * ShareOf(share) / 100);
}

u16 ProductionDialog::Output(u16 averageQuantity, i16 share, u8 level)
{
    // Truncating division, for example average 40, share 150 and level 80 give 40*150*80/10000 =
    // 48.
    return Saturated(u64(averageQuantity) * ShareOf(share) * level / 10000);
}

bool ProductionDialog::MayChange(const Land* land, const Product* product) const
{
    const Player* player = CurrentPlayer();
    // The check uses cost as ShowSource last set it, so ShowSource must run for this product
    // first.
    return player && land && product && product != land->GetProduct() && player->GetStock().Covers(cost);
}

void ProductionDialog::ShowSource()
{
    const Land* land = Session::GetSelectedLand();
    Product* product = SelectedProduct();
    cost.ClearToWorld();
    output.Clear();
    if (land && product)
    {
        const i16 share = land->GetAreaShare();
        // For the land's current production, cost stays cleared and MayChange refuses the choice
        // anyway.
        if (product != land->GetProduct())
            cost.SetMoney(ChangeCost(product->GetCost(), share));
        // When output holds no entry for the product, the output stays empty.
        if (StockEntry* entry = output.Find(product))
        {
            entry->SetQuantity(Output(product->GetAvgQuantity(), share, land->GetProductionLevel()));
            // The saturated figure is clamped again to the product's maximum.
            entry->ClampToMaximum();
        }
    }
    if (costInfo)
        costInfo->SetStock(&cost);
    if (outputInfo)
        outputInfo->SetStock(&output);
    if (efficiencyLabel)
        efficiencyLabel->SetCaption(nullptr, i32(land ? land->GetProductionLevel() : 0));
    if (descriptionLabel)
        descriptionLabel->SetCaption(product ? product->GetDescription() : nullptr);
    if (Component* accept = AcceptButton())
        accept->SetEnabled(MayChange(land, product));
}

void ProductionDialog::Accept()
{
    Player* player = CurrentPlayer();
    Land* land = Session::GetSelectedLand();
    Product* product = SelectedProduct();
    // A true result also guarantees that player is non-null here.
    if (!MayChange(land, product))
        return;
    // The land is paid for before its production changes.
    player->GetStock().Subtract(cost);
    land->SetProduction(product);
    if (MapScreenHook* screen = MapScreenHook::Current())
    {
        screen->RefreshStock();
        screen->RefreshLandPanels();
    }
    Close();
}
