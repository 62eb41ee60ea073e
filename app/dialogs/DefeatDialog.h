#pragma once

// The battle's result as the person's defeat: the losses of both sides (BattleResultDialog) under
// its own record. One exists at a time.

#include "app/dialogs/BattleResultDialog.h"
#include "foundation/CurrentInstance.h"

class DefeatDialog : public BattleResultDialog, public CurrentInstance<DefeatDialog>
{
public:
    explicit DefeatDialog(const Node& node);
    ~DefeatDialog() override;

    using CurrentInstance<DefeatDialog>::Current;
};
