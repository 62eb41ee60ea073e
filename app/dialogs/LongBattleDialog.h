#pragma once

// The window that shows, from time to time while an automatic battle between computer players runs
// long, that the game is busy. Everything it shows and how it closes come from its record; it is
// not modal, so the battle's loop goes on beneath it, and the battle's end closes it (an unattended
// game never waits for a tap). One exists at a time, living in its form-cache slot.

#include "foundation/CurrentInstance.h"
#include "ui/forms/Dialog.h"

class LongBattleDialog : public Dialog, public CurrentInstance<LongBattleDialog>
{
public:
    explicit LongBattleDialog(const Node& node);
    ~LongBattleDialog() override;

    using CurrentInstance<LongBattleDialog>::Current;

    // Closes the window when it is open.
    static void CloseShown();
};
