/*
 * Adds nothing to BattleResultDialog but its own type for Current.
 */
#include "app/dialogs/VictoryDialog.h"

VictoryDialog::VictoryDialog(const Node& node) : BattleResultDialog(node) {}

VictoryDialog::~VictoryDialog() = default;
