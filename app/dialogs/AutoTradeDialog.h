#pragma once

// The dialog that edits the current player's own options for the automatic trade at each turn
// start: five check boxes named after the options ("SellUpkeep", "SellInputs", "SellArmor",
// "BuyUpkeep", "BuyInputs"), set from the player's option store at every showing and written back
// on acceptance. The options are the player's, so each person of a shared game keeps their own.
//
// Required children: the five check boxes.

#include "app/dialogs/CommonDialog.h"
#include "foundation/CurrentInstance.h"

class CheckBox;

class AutoTradeDialog : public CommonDialog, public CurrentInstance<AutoTradeDialog>
{
public:
    static constexpr u16 OptionCount = 5;
    // The options in the order of the check boxes.
    static const char* const Options[OptionCount];

    explicit AutoTradeDialog(const Node& node);
    ~AutoTradeDialog() override;

    using CurrentInstance<AutoTradeDialog>::Current;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;
    void OnShow() override;
    void Accept() override;

    CheckBox* Box(u16 index) const { return index < OptionCount ? boxes[index] : nullptr; }

private:
    CheckBox* boxes[OptionCount] = {};
};
