#pragma once

// The base of the controls that set a number of troops of one unit type (the transfer and recruit
// controls): the unit type that value 0 of the placing record names, the "BranchButton" that shows
// the type's icon, and the action "ShowInfo", which opens the type's information sheet.
//
// The sheet belongs to the army dialogs, which install how it opens (SetInfoOpener); until then
// "ShowInfo" opens nothing, and like every action it fires "Default".

#include "app/controls/CompoundControl.h"

class Button;
class UnitType;

class UnitControl : public CompoundControl
{
public:
    using InfoOpener = void (*)(UnitType* type);

    UnitType* GetUnitType() const { return unitType; }
    // The unit type's "MaxNumber"; 0 without a unit type.
    u16 TypeMaxNumber() const;

    void ShowInfo();

    static void SetInfoOpener(InfoOpener opener);
    static InfoOpener GetInfoOpener();

protected:
    UnitControl(Frame* parent, const Node& node);

    // After the class record: the unit type named by the placing record's value 0 (none when the
    // world has no such type).
    void FindUnitType(const Node& node);
    // Gives "BranchButton", which each control's table binds, the unit type's icon.
    void ShowBranch();

    UnitType* unitType = nullptr;
    Button* branchButton = nullptr;
};
