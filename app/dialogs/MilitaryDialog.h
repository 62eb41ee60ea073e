#pragma once

// The information sheet of one unit type: its name as the caption, its large picture, its cost and
// upkeep, its strength, speed, attack and defence, and its range, digging and siege values, each
// shown as the "World" text "NotAvailable" where the type has none (a range below 2, no digging, no
// siege), and its description. Any press, on the sheet or beside it, closes it. It lives in its
// form-cache slot; the recruit and transfer controls open it for their unit type (Run).
//
// Required children: "UnitPicture" (an image), "CostInfo" and "UpkeepInfo" (supplies panels),
// "StrengthLabel", "SpeedLabel", "AttackLabel", "DefenseLabel", "RangeLabel", "DiggingLabel" and
// "SiegeLabel" (labels whose captions are filled with one number, "%d") and "DescriptionLabel".

#include "foundation/CurrentInstance.h"
#include "ui/components/ChildBindings.h"
#include "ui/forms/Dialog.h"

class Image;
class Label;
class SuppliesInfo;
class UnitType;

class MilitaryDialog : public Dialog, public CurrentInstance<MilitaryDialog>
{
public:
    explicit MilitaryDialog(const Node& node);
    ~MilitaryDialog() override;

    using CurrentInstance<MilitaryDialog>::Current;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    // Fills the sheet with the unit type (not owned; it must outlive the showing) and opens it.
    void ShowUnit(UnitType* type);
    // The sheet of the game's form cache, shown for the unit type; nothing without a game.
    static void Run(UnitType* type);

    bool StylusDown(StylusEvent& event) override;
    bool StylusOutside(StylusEvent& event) override;

private:
    // The number, or the "NotAvailable" text when the type has none.
    static void ShowValue(Label* label, i32 value, bool available);

    Image* unitPicture = nullptr;
    SuppliesInfo* costInfo = nullptr;
    SuppliesInfo* upkeepInfo = nullptr;
    Label* strengthLabel = nullptr;
    Label* speedLabel = nullptr;
    Label* attackLabel = nullptr;
    Label* defenseLabel = nullptr;
    Label* rangeLabel = nullptr;
    Label* diggingLabel = nullptr;
    Label* siegeLabel = nullptr;
    Label* descriptionLabel = nullptr;
};
