#pragma once

// The battle's result as the person's victory: the losses of both sides (BattleResultDialog) under
// its own record. One exists at a time.

#include "app/dialogs/BattleResultDialog.h"
#include "foundation/CurrentInstance.h"

class VictoryDialog : public BattleResultDialog, public CurrentInstance<VictoryDialog>
{
public:
    explicit VictoryDialog(const Node& node);
    ~VictoryDialog() override;

    using CurrentInstance<VictoryDialog>::Current;
};
