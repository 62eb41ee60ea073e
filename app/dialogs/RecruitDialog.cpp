/*
 * Backs the recruiting dialog. BindChildren collects the RecruitControls and limits the treasury
 * panel to the supplies their troops cost. UpdateControls sums the controls into an army order and
 * derives the remaining treasury, the upkeep, the recruit limit and the free number, then each
 * control's maximum and spin buttons, the revolt forecast and the accept button. The guard check
 * chooses between the land's guard (checked) and the field army (unchecked). Accept runs
 * UpdateControls again, then either recruits into the land or, once the end of turn is confirmed,
 * into the field army.
 */
#include "app/dialogs/RecruitDialog.h"

#include "app/MapScreenHook.h"
#include "app/controls/RecruitControl.h"
#include "app/controls/SpinControl.h"
#include "app/dialogs/CollectControls.h"
#include "app/dialogs/RevoltForecast.h"
#include "app/panels/SuppliesInfo.h"
#include "ui/actions/MethodAction.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/Label.h"
#include "world/economy/Quantity.h"
#include "world/map/Land.h"
#include "world/military/UnitType.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"
#include "world/rules/World.h"
#include "world/session/Session.h"

#include <algorithm>

namespace
{
void ShowNotice(const char* key)
{
    if (World* world = World::Current())
        (void)world->ShowMessage(key, 0);
}

void EnableChild(Component* child, bool flag)
{
    if (child)
        child->SetEnabled(flag);
}
} // namespace

const BoundChild RecruitDialog::BoundChildren[] = {
    RequiredChild<&RecruitDialog::stockInfo>("StockInfo"),
    RequiredChild<&RecruitDialog::upkeepInfo>("UpkeepInfo"),
    RequiredChild<&RecruitDialog::recruitsLabel>("RecruitsLabel", "d"),
    RequiredChild<&RecruitDialog::securedLabel>("SecuredLabel", "d"),
    RequiredChild<&RecruitDialog::warningLabel>("WarningLabel", "d"),
    RequiredChild<&RecruitDialog::guardCheck>("GuardCheck"),
};

const ChildBindings RecruitDialog::Bindings(BoundChildren, &CommonDialog::Bindings);

RecruitDialog::RecruitDialog(const Node& node) : CommonDialog(node)
{
    AddAction(new MethodAction<RecruitDialog>("UpdateControls", this, &RecruitDialog::UpdateControls));
    AddAction(new MethodAction<RecruitDialog>("ShowSecured", this, &RecruitDialog::ShowSecured));
    AddAction(new MethodAction<RecruitDialog>("ShowWarning", this, &RecruitDialog::ShowWarning));
}

RecruitDialog::~RecruitDialog() = default;

void RecruitDialog::BindChildren()
{
    CommonDialog::BindChildren();
    // Clearing first keeps a second binding from listing the controls twice.
    recruitControls.Clear();
    CollectControls(*this, recruitControls);
    // The treasury panel shows only what some kind of troop costs, each supply once.
    for (RecruitControl* control : recruitControls)
    {
        const UnitType* type = control->GetUnitType();
        if (!type)
            continue;
        const Stock& cost = type->GetCost();
        // Zero costs are skipped, and each supply is appended only once however many troops need
        // it.
        for (u16 i = 0; i < cost.Count(); ++i)
            if (cost.Get(i) != 0 && !stockInfo->Filter().Contains(cost.At(i)->GetSupply()))
                (void)stockInfo->Filter().Append(cost.At(i)->GetSupply());
    }
    stockInfo->SetStock(&remaining);
    upkeepInfo->SetStock(&upkeep);
    guardCheck->ConnectDefault(FindAction("UpdateControls"));
}

bool RecruitDialog::IntoCampaign() const
{
    // False when there is no guard check, so the order then goes to the land.
    return guardCheck && !guardCheck->IsChecked();
}

void RecruitDialog::OnShow()
{
    CommonDialog::OnShow();
    // Each showing starts from an empty order.
    army.ClearToWorld();
    for (RecruitControl* control : recruitControls)
        control->SetNumber(0);
    // Troops bought away from the field army can only join the land's guard.
    const Player* player = CurrentPlayer();
    const bool atLocation =
        player && player->GetLocation() && Session::GetSelectedLand() == player->GetLocation();
    // Away from the player's location, the box is checked and locked to the guard. At the location
    // it starts unchecked, meaning the field army, and stays editable.
    guardCheck->SetChecked(!atLocation);
    guardCheck->SetEnabled(atLocation);
    UpdateControls();
}

void RecruitDialog::UpdateControls()
{
    const Player* player = CurrentPlayer();
    const Land* land = Session::GetSelectedLand();
    const bool toCampaign = IntoCampaign();
    army.ClearToWorld();
    upkeep.ClearToWorld();
    if (player)
        remaining = player->GetStock();
    else
        remaining.ClearToWorld();
    // Without a player or a land the limit is 0, which keeps accept disabled.
    limit = player && land ? player->RecruitLimit(land, toCampaign) : 0;
    total = 0;
    for (RecruitControl* control : recruitControls)
    {
        // Controls of the same type add into one army entry.
        if (ArmyEntry* entry = control->GetUnitType() ? army.Find(control->GetUnitType()) : nullptr)
            entry->SetCount(AddQuantity(entry->GetCount(), control->Number()));
        // The total counts every control, including those whose type the order has no entry for.
        total += control->Number();
    }
    remaining.Subtract(army.CostSum());
    army.UpkeepSum(upkeep);
    // The free number can be negative when the order exceeds the limit. It is clamped to 0 for the
    // maximum and the label.
    free = i32(limit) - i32(total);

    for (RecruitControl* control : recruitControls)
    {
        const UnitType* type = control->GetUnitType();
        u16 maximum = 0;
        if (type && player)
        {
            const ArmyEntry* held = player->GetCampaign().Find(type);
            const u16 have = held ? held->GetCount() : 0;
            const Stock& cost = type->GetCost();
            // A kind that costs nothing is bounded by the free number alone.
            const u32 covered = cost.IsEmpty() ? MaxQuantity : remaining.CountCovered(cost);
            // Covered is counted after the order's cost is taken off, so the control's own number
            // is added back. For example, most 10, have 7, number 1, free 4 and covered 2 give
            // min(3, 1+min(4,2)) = 3.
            if (have < type->GetMaxNumber())
                maximum =
                    u16(std::min<u32>(type->GetMaxNumber() - have,
                                      control->Number() + std::min<u32>(u32(std::max(free, 0)), covered)));
        }
        control->SetMaximum(maximum);
        // One more only while it stays within the maximum: the money, the free number and the
        // kind's most in the field army all hold it.
        EnableChild(control->RightSpin(), control->Number() < maximum);
        EnableChild(control->LeftSpin(), control->Number() > 0);
    }

    if (toCampaign)
    {
        // The order can switch back to the guard only while its total also fits the guard's limit.
        if (guardCheck)
            guardCheck->SetEnabled(player && land && total <= player->RecruitLimit(land, false));
        RevoltForecast::Hide(securedLabel, warningLabel);
    }
    else if (player && land)
    {
        // The forecast counts the current guard, the pending recruits and this order, on a
        // population lowered by the order.
        const u32 guards = u32(land->GetGuard().TotalCount()) + land->GetRecruits().TotalCount() + total;
        const u16 population =
            SubtractQuantity(land->GetPopulation(), u16(std::min<u32>(total, MaxQuantity)));
        RevoltForecast::Show(*player, *land, guards, population, securedLabel, warningLabel);
    }
    else
        RevoltForecast::Hide(securedLabel, warningLabel);

    if (stockInfo)
        stockInfo->UpdateInfo();
    if (upkeepInfo)
        upkeepInfo->UpdateInfo();
    if (recruitsLabel)
        recruitsLabel->SetCaption(nullptr, i32(std::max(free, 0)));
    // The order must be non-zero, within the limit and hold at least one army entry.
    EnableChild(AcceptButton(), total > 0 && total <= limit && !army.IsEmpty());
}

void RecruitDialog::Accept()
{
    Player* player = CurrentPlayer();
    Land* land = Session::GetSelectedLand();
    // The order is checked again as it stands: Enter reaches here too.
    UpdateControls();
    // Nothing happens after the turn is done or while the rechecked order is not acceptable.
    if (!player || !land || player->GetTurnDone() || !AcceptButton()->IsEnabled())
        return;
    if (!IntoCampaign())
    {
        // The dialog closes before recruiting. When Recruit fails, the screen is not refreshed and
        // no notice appears.
        Close();
        if (!player->Recruit(army, land))
            return;
        if (MapScreenHook* screen = MapScreenHook::Current())
        {
            screen->RefreshStock();
            screen->RefreshLandPanels();
            screen->UpdateWarningButton();
        }
        ShowNotice("PendingRecruit");
        return;
    }
    // Recruiting into the field army ends the turn: only when the person agrees.
    MapScreenHook* screen = MapScreenHook::Current();
    if (!screen || !screen->ConfirmEndTurn())
        return;
    Close();
    (void)player->Recruit(army, nullptr);
}

// These handlers only show the forecast's explanation messages.
void RecruitDialog::ShowSecured()
{
    ShowNotice("RevoltSecuredForecast");
}

void RecruitDialog::ShowWarning()
{
    ShowNotice("RevoltWarningForecast");
}
