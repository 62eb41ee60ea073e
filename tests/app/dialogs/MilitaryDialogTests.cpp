/*
 * Tests the unit-type sheet built from a test record. ShowUnit fills the sheet's labels and supply
 * panels and opens it, and a press anywhere closes it. A recruit control's kind button reaches the
 * sheet through the unit control's info opener. The fixture makes the sheet once per test from
 * SheetRecord, and Values reads the eight labels in a fixed order so each case compares one list.
 */
#include "app/controls/RecruitControl.h"
#include "app/controls/UnitControl.h"
#include "app/dialogs/MilitaryDialog.h"
#include "app/panels/SuppliesInfo.h"
#include "tests/app/controls/ControlsFixture.h"
#include "ui/actions/Action.h"
#include "ui/controls/Label.h"
#include "world/military/UnitType.h"

#include <string>
#include <utility>
#include <vector>

namespace
{
// The labels carry "%d" formats for the numbers ShowUnit writes; Range, Digging and Siege are the
// ones expected to show the not-available text instead.
const char* const SheetRecord = R"(Sheet : MilitaryDialog (200, 200, "")
{
    .Style(Controls);
    .Modal;
    UnitPicture : Image (0, 0, 10, 10, "");
    CostInfo : SuppliesInfo (20, 0, 100, 10);
    UpkeepInfo : SuppliesInfo (20, 12, 100, 10);
    StrengthLabel : Label (0, 30, "%d");
    SpeedLabel : Label (40, 30, "%d");
    AttackLabel : Label (80, 30, "%d");
    DefenseLabel : Label (120, 30, "%d");
    RangeLabel : Label (0, 50, "%d");
    DiggingLabel : Label (40, 50, "%d");
    SiegeLabel : Label (80, 50, "%d");
    DescriptionLabel : Label (0, 70, "");
})";

class MilitaryDialogTest : public ControlsFixture
{
protected:
    // Null if the record does not make a MilitaryDialog, so each test asserts the sheet before
    // using it.
    MilitaryDialogTest() { sheet = dynamic_cast<MilitaryDialog*>(ui.MakeForm(SheetRecord)); }

    std::vector<std::string> Values() const
    {
        std::vector<std::string> shown;
        for (const char* name : {"StrengthLabel", "SpeedLabel", "AttackLabel", "DefenseLabel", "RangeLabel",
                                 "DiggingLabel", "SiegeLabel", "DescriptionLabel"})
        {
            // A label without text reads as an empty string, so the list keeps its eight places.
            const char* text = dynamic_cast<Label*>(sheet->FindChild(name))->ShownText();
            shown.push_back(text ? text : "");
        }
        return shown;
    }

    MilitaryDialog* sheet = nullptr;
};
} // namespace

TEST_F(MilitaryDialogTest, TheSheetShowsTheTypesValuesAndNotAvailableWhereItHasNone)
{
    ASSERT_NE(sheet, nullptr);
    UnitType* knight = world->FindUnitType("Knight");
    sheet->ShowUnit(knight);
    ui.Update();
    EXPECT_TRUE(sheet->IsOpen());
    EXPECT_EQ(std::string(sheet->GetCaption()), "Knight");
    EXPECT_EQ(Values(), (std::vector<std::string>{"3", "9", "40", "30", "2", "5", "7", "Rides."}));
    // Compared by address: the panels point at the type's own cost and upkeep stocks.
    EXPECT_EQ(dynamic_cast<SuppliesInfo*>(sheet->FindChild("CostInfo"))->GetStock(), &knight->GetCost());
    EXPECT_EQ(dynamic_cast<SuppliesInfo*>(sheet->FindChild("UpkeepInfo"))->GetStock(), &knight->GetUpkeep());

    // A range of 1 and no digging or siege: three times the text, then numbers again.
    sheet->ShowUnit(world->FindUnitType("Archer"));
    const std::vector<std::string> archer = Values();
    EXPECT_EQ(std::vector<std::string>(archer.begin() + 4, archer.begin() + 7),
              (std::vector<std::string>{"NotAvailable", "NotAvailable", "NotAvailable"}));
    // Showing the knight after the archer checks that the range label goes back to a number
    // instead of keeping the text.
    sheet->ShowUnit(knight);
    EXPECT_EQ(Values()[4], "2");
}

TEST_F(MilitaryDialogTest, APressOnTheSheetOrBesideItClosesIt)
{
    ASSERT_NE(sheet, nullptr);
    // (120, 160) falls on the sheet and (2, 2) beside it; each pass reopens the sheet, since the
    // previous tap closed it.
    for (const auto& at : {std::pair<i16, i16>{120, 160}, std::pair<i16, i16>{2, 2}})
    {
        sheet->ShowUnit(world->FindUnitType("Knight"));
        ui.Update();
        ASSERT_TRUE(sheet->IsOpen());
        Tap(at.first, at.second);
        EXPECT_FALSE(sheet->IsOpen()) << at.first << "," << at.second;
    }
}

TEST_F(MilitaryDialogTest, TheKindButtonOfARecruitControlAsksForTheSheetOfItsType)
{
    // Static so the lambda captures nothing and converts to the opener's function pointer.
    static UnitType* asked = nullptr;
    const UnitControl::InfoOpener installed = UnitControl::GetInfoOpener();
    EXPECT_EQ(installed, &MilitaryDialog::Run);
    UnitControl::SetInfoOpener([](UnitType* type) { asked = type; });
    auto* control = Make<RecruitControl>("Knights : RecruitControl (Knight);");
    ASSERT_NE(control, nullptr);
    CountingAction& fired = CountDefault(*control);
    control->FindAction("ShowInfo")->ExecuteNoArg();
    // The real opener goes back before the checks, so later tests open the real sheet.
    UnitControl::SetInfoOpener(installed);
    EXPECT_EQ(asked, world->FindUnitType("Knight"));
    // The kind button also fires the control's default action, exactly once.
    EXPECT_EQ(fired.count, 1);
}
