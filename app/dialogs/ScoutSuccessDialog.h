#pragma once

// The dialog that shows what the scouts saw of the selected land's garrison: the player's
// intelligence entry about the land (as the spies counted it, not the live garrison), with its
// age.
//
// Required child: "GuardInfo" (an army panel).

#include "app/dialogs/CommonDialog.h"
#include "foundation/CurrentInstance.h"

class ArmyInfo;

class ScoutSuccessDialog : public CommonDialog, public CurrentInstance<ScoutSuccessDialog>
{
public:
    explicit ScoutSuccessDialog(const Node& node);
    ~ScoutSuccessDialog() override;

    using CurrentInstance<ScoutSuccessDialog>::Current;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;
    void OnShow() override;

private:
    ArmyInfo* guardInfo = nullptr;
};
