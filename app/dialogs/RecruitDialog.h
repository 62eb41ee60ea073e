#pragma once

// The dialog that buys troops for the selected land's guard or for the field army. One recruit
// control per unit type (found by class anywhere in the record) sets how many of each; the dialog
// keeps every control within what may still be recruited there this turn (Player::RecruitLimit),
// what the treasury pays for (Stock::CountCovered) and the unit type's "MaxNumber" less what the
// field army already holds, and shows the treasury as it would be, the army's upkeep and how many
// more may be bought. Into the guard it forecasts the land's revolt risk as if the troops stood
// there; the land is never changed for it. Nothing reaches the model before acceptance.
//
// "GuardCheck" checked recruits into the land's guard; it is checked and disabled on a land that
// is not the field army's location. Switching it never carries an order past the chosen army's
// limit: acceptance needs 0 < total <= that limit, and the free number shows as at least 0.
//
// Accepted into the guard, the dialog closes, the player recruits and the map screen refreshes
// ("PendingRecruit" follows). Into the field army, which ends the turn, the map screen asks first
// (MapScreen::ConfirmEndTurn); refused, or without a map screen, nothing is bought and the dialog
// stays open.
//
// Actions: "UpdateControls" (the recruit controls' "Default" events connect to it, and the check
// box's is connected at load), "ShowSecured" and "ShowWarning" (the forecast labels' taps: the
// world's notices "RevoltSecuredForecast" and "RevoltWarningForecast").
//
// Required children: "StockInfo" and "UpkeepInfo" (supplies panels), "RecruitsLabel",
// "SecuredLabel" and "WarningLabel" (labels filled with one number, "%d") and "GuardCheck" (a
// check box).

#include "app/dialogs/CommonDialog.h"
#include "foundation/CurrentInstance.h"
#include "foundation/containers/PointerArray.h"
#include "world/economy/Stock.h"
#include "world/military/Army.h"

class CheckBox;
class Label;
class Land;
class Player;
class RecruitControl;
class SuppliesInfo;

class RecruitDialog : public CommonDialog, public CurrentInstance<RecruitDialog>
{
public:
    explicit RecruitDialog(const Node& node);
    ~RecruitDialog() override;

    using CurrentInstance<RecruitDialog>::Current;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;
    void BindChildren() override;
    void OnShow() override;
    void Accept() override;

    void UpdateControls();

    const Army& GetArmy() const { return army; }
    const Stock& Remaining() const { return remaining; }
    const Stock& Upkeep() const { return upkeep; }
    const PointerArray<RecruitControl>& Controls() const { return recruitControls; }
    // The signed number that may still be bought (limit - total) at the last update.
    i32 Free() const { return free; }
    // How many troops the order holds at the last update, and the limit of the chosen army.
    u32 Total() const { return total; }
    u16 Limit() const { return limit; }

private:
    void ShowSecured();
    void ShowWarning();
    bool IntoCampaign() const;

    Army army{Army::Unmade()};
    Stock remaining{Stock::Unmade()};
    Stock upkeep{Stock::Unmade()};
    PointerArray<RecruitControl> recruitControls;
    SuppliesInfo* stockInfo = nullptr;
    SuppliesInfo* upkeepInfo = nullptr;
    Label* recruitsLabel = nullptr;
    Label* securedLabel = nullptr;
    Label* warningLabel = nullptr;
    CheckBox* guardCheck = nullptr;
    i32 free = 0;
    u32 total = 0;
    u16 limit = 0;
};
