/*
 * Loads incomplete or self-nesting class records in place of the fixture's ControlRecords and
 * checks how creation reacts. A control whose record lacks children is not made, a class record
 * that places its own class does not nest further, and a row missing children stays unbound and
 * ignores taps. Load warnings go to a local LoadWarnings installed in the constructor and removed
 * in the destructor. Missing gathers the names from MissingChild warnings only.
 */
#include "app/controls/PageButtons.h"
#include "app/controls/RelationControl.h"
#include "app/controls/ValueControl.h"
#include "tests/app/controls/ControlsFixture.h"
#include "ui/app/LoadWarnings.h"

#include <set>
#include <string>

namespace
{
class ControlRecordsTest : public ControlsFixture
{
protected:
    // Passing false skips ControlRecords, so each test's own record is the only class record for
    // its control.
    ControlRecordsTest() : ControlsFixture(false) { ui.App().SetLoadWarnings(&warnings); }
    ~ControlRecordsTest() override { ui.App().SetLoadWarnings(nullptr); }

    std::set<std::string> Missing() const
    {
        std::set<std::string> names;
        for (u16 i = 0; i < warnings.Count(); ++i)
            if (warnings.Problem(i) == LoadProblem::MissingChild)
                names.insert(warnings.Text(i));
        return names;
    }

    LoadWarnings warnings;
};
} // namespace

TEST_F(ControlRecordsTest, AControlWhoseClassRecordLacksChildrenIsNotMadeAndNamesThem)
{
    ui.Load("ValueControl : Frame (100, 10) { LeftSpin : SpinControl (0, 0, \"Kit.Spin\"); }");
    const Node* record = ui.Load("Amount : ValueControl;");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(ui.App().CreateControl(screen, *record), nullptr);
    // Every child the class record omits is named; LeftSpin, which is present, is not.
    EXPECT_EQ(Missing(), (std::set<std::string>{"RightSpin", "QuantityLabel", "MaxQuantityLabel"}));
}

TEST_F(ControlRecordsTest, AClassRecordThatPlacesItsOwnClassStopsNesting)
{
    ui.Load(R"(PageButtons : Frame (100, 10)
    {
        Inner : PageButtons;
        LeftButton : Button (0, 0, 10, 10, "<");
        PageLabel : Label (12, 0, "%d/%d");
        RightButton : Button (40, 0, 10, 10, ">");
    })");
    auto* pages = Make<PageButtons>("Pages : PageButtons;");
    ASSERT_NE(pages, nullptr);
    EXPECT_NE(pages->FindChild("Inner"), nullptr);
}

TEST_F(ControlRecordsTest, ARowWhoseRecordLacksAChildBindsNothingAndNamesIt)
{
    ui.Load("RelationControl : Frame (100, 10) { PlayerInfo : PlayerInfo (0, 0, 0, 0); }");
    auto* row = new RelationControl(static_cast<Frame*>(screen), carl);
    // The record lacks ColorImage and DiplomacyInfo, so the row binds nothing, and a tap at its
    // place does not press it.
    EXPECT_FALSE(row->IsBound());
    EXPECT_EQ(Missing(), (std::set<std::string>{"ColorImage", "DiplomacyInfo"}));
    Tap(5, 5);
    EXPECT_FALSE(row->IsPressed());
}
