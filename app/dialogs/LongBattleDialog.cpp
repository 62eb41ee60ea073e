/*
 * Only CloseShown has code: it closes the current instance when one exists and is open.
 */
#include "app/dialogs/LongBattleDialog.h"

LongBattleDialog::LongBattleDialog(const Node& node) : Dialog(node) {}

LongBattleDialog::~LongBattleDialog() = default;

void LongBattleDialog::CloseShown()
{
    if (LongBattleDialog* dialog = Current(); dialog && dialog->IsOpen())
        dialog->Close();
}
