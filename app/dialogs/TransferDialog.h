#pragma once

// The dialog that moves troops between the field army and the guard of the land it stands on.
// One transfer control per unit type (found by class anywhere in the record) splits that type's
// troops between the two; the dialog forecasts the land's revolt risk with the guard as the
// controls would leave it (the land is never changed for it) and enables acceptance once a guard
// number differs from the land's. Accepted, the location's guard becomes what the controls show,
// settled with the field army (Player::SetGarrison), and the map screen refreshes.
//
// Actions: "UpdateControls" (the transfer controls' "Default" events connect to it), "ShowSecured"
// and "ShowWarning" (the forecast labels' taps: the world's notices "RevoltSecuredForecast" and
// "RevoltWarningForecast").
//
// Required children: "SecuredLabel" and "WarningLabel" (labels filled with one number, "%d");
// optional: "CampaignFlag" (an image showing the player's flag in the player's colour).

#include "app/dialogs/CommonDialog.h"
#include "app/panels/PlayerFlag.h"
#include "foundation/CurrentInstance.h"
#include "foundation/containers/PointerArray.h"
#include "world/military/Army.h"

class Image;
class Label;
class TransferControl;

class TransferDialog : public CommonDialog, public CurrentInstance<TransferDialog>
{
public:
    explicit TransferDialog(const Node& node);
    ~TransferDialog() override;

    using CurrentInstance<TransferDialog>::Current;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;
    void BindChildren() override;
    void OnShow() override;
    void Accept() override;

    void UpdateControls();

    const PointerArray<TransferControl>& Controls() const { return transferControls; }
    // The land's guard as the controls would leave it, at the last update.
    const Army& Guard() const { return guard; }

private:
    void ShowSecured();
    void ShowWarning();

    PointerArray<TransferControl> transferControls;
    Army guard{Army::Unmade()};
    Image* campaignFlag = nullptr;
    PlayerFlag flag;
    Label* securedLabel = nullptr;
    Label* warningLabel = nullptr;
};
