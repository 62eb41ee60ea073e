/*
 * Builds the defeat dialog from its record through the battle-result dialog's constructor.
 */
#include "app/dialogs/DefeatDialog.h"

DefeatDialog::DefeatDialog(const Node& node) : BattleResultDialog(node) {}

DefeatDialog::~DefeatDialog() = default;
