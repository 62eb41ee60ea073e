/*
 * Moves supplies between the current player's treasury and the current battle map's fortress.
 * OnShow records the fortress, the treasury and the fortress stock, then fills each allocate
 * control that BindChildren collected. Accept checks that record against the live stocks, control
 * by control, before writing anything. ShowFlagged raises a flag only while Open runs, so that
 * OnShow applies AllocateAll.
 */
#include "app/dialogs/AllocateDialog.h"

#include "app/BattleScreenHook.h"
#include "app/MapScreenHook.h"
#include "app/controls/AllocateControl.h"
#include "battle/field/BattleMap.h"
#include "ui/controls/CheckBox.h"
#include "world/economy/Resource.h"
#include "world/fortress/Fortress.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"

namespace
{
Fortress* ShownFortress()
{
    BattleMap* map = BattleMap::Current();
    return map ? map->GetFortress() : nullptr;
}

u16 QuantityOf(const StockList& stock, const Resource* resource)
{
    const StockEntry* entry = resource ? stock.Find(resource) : nullptr;
    return entry ? entry->GetQuantity() : 0;
}
} // namespace

const BoundChild AllocateDialog::BoundChildren[] = {
    RequiredChild<&AllocateDialog::autoCheck>("AutoCheck"),
};

const ChildBindings AllocateDialog::Bindings(BoundChildren, &CommonDialog::Bindings);

AllocateDialog::AllocateDialog(const Node& node) : CommonDialog(node) {}

AllocateDialog::~AllocateDialog() = default;

void AllocateDialog::BindChildren()
{
    CommonDialog::BindChildren();
    // The list is cleared first so that binding again does not list a control twice.
    controls.Clear();
    CollectChildren(controls, AllocateControl::ClassNameText, true);
}

AllocateControl* AllocateDialog::ControlAt(u16 index) const
{
    return dynamic_cast<AllocateControl*>(controls.At(index));
}

void AllocateDialog::OnShow()
{
    CommonDialog::OnShow();
    Player* player = CurrentPlayer();
    Fortress* fortress = ShownFortress();
    // Without a player the recorded fortress stays null, so Accept writes nothing.
    shownFortress = player ? fortress : nullptr;
    if (!shownFortress)
        return;
    shownTreasury = player->GetStock();
    shownAllocated = fortress->GetStock();
    const Stock required = fortress->GetRequiredStock();
    for (u16 i = 0; i < controls.Count(); i++)
    {
        AllocateControl* control = ControlAt(i);
        // Components that are not allocate controls are skipped.
        if (!control)
            continue;
        const Resource* resource = control->GetResource();
        control->SetValues(QuantityOf(shownTreasury, resource), QuantityOf(shownAllocated, resource));
        control->SetRequired(QuantityOf(required, resource));
        if (allocateAll)
            control->AllocateAll();
    }
    autoCheck->SetChecked(fortress->GetSupplied() != 0);
}

bool AllocateDialog::MayWriteBack(u16 index, const Player& player, const Fortress& fortress) const
{
    const AllocateControl* control = ControlAt(index);
    const Resource* resource = control ? control->GetResource() : nullptr;
    if (!resource || !player.GetStock().Find(resource) || !fortress.GetStock().Find(resource))
        return false;
    for (u16 i = 0; i < index; i++)
        if (const AllocateControl* earlier = ControlAt(i); earlier && earlier->GetResource() == resource)
            return false;
    // The sums are taken in 32 bits so that two 16-bit amounts cannot wrap. For example, shown 40
    // + 10, now 40 + 10 and edited 25 + 25 give 50, 50 and 50, so the values are written.
    const u32 shown = u32(QuantityOf(shownTreasury, resource)) + QuantityOf(shownAllocated, resource);
    const u32 now = u32(QuantityOf(player.GetStock(), resource)) + QuantityOf(fortress.GetStock(), resource);
    const u32 edited = u32(control->Stock()) + control->Allocated();
    // A change since the showing, or an edited pair whose sum differs, skips this supply.
    return shown == now && edited == now;
}

void AllocateDialog::Accept()
{
    Close();
    Player* player = CurrentPlayer();
    Fortress* fortress = ShownFortress();
    if (!player || !fortress || fortress != shownFortress)
        return;
    for (u16 i = 0; i < controls.Count(); i++)
    {
        if (!MayWriteBack(i, *player, *fortress))
            continue;
        const AllocateControl* control = ControlAt(i);
        // Find cannot return null here, because MayWriteBack checked that both stocks hold the
        // resource.
        player->GetStock().Find(control->GetResource())->SetQuantity(control->Stock());
        fortress->GetStock().Find(control->GetResource())->SetQuantity(control->Allocated());
    }
    if (autoCheck)
        fortress->SetSupplied(autoCheck->IsChecked() ? 1 : 0);
    if (MapScreenHook* screen = MapScreenHook::Current())
        screen->RefreshStock();
    if (BattleScreenHook* screen = BattleScreenHook::Current())
        screen->RefreshConstruction();
}

void AllocateDialog::ShowFlagged()
{
    // The flag lasts only while Open runs the dialog, so OnShow sees it and later showings do not.
    allocateAll = 1;
    Open();
    allocateAll = 0;
}
