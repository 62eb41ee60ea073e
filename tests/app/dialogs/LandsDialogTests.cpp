// The lands dialog over a running game: the list sorted by name in byte order, a row per land in
// the scroll frame stepping one row at a time, the endangered lands alone under their caption, and
// rows that live only while the dialog runs.

#include "app/controls/LandControl.h"
#include "app/dialogs/LandsDialog.h"
#include "app/screens/MapScreen.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "tests/app/dialogs/SessionFixture.h"
#include "ui/actions/Action.h"
#include "ui/app/Application.h"
#include "ui/controls/Label.h"
#include "ui/controls/ScrollFrame.h"
#include "world/map/Land.h"
#include "world/players/Player.h"
#include "world/session/Session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
class LandsDialogTest : public SessionFixture
{
protected:
    // The map screen's action, with the script's input; the work runs 100 ms after the start.
    void Run(const char* action, const std::string& script, std::function<void()> work = {})
    {
        During(script,
               [&]
               {
                   if (work)
                       After(100, work);
                   MapScreen::Current()->FindAction(action)->ExecuteNoArg();
               });
    }
    static std::vector<std::string> Names(const PointerArray<LandControl>& rows)
    {
        std::vector<std::string> names;
        for (LandControl* row : rows)
            names.push_back(row->GetLand()->GetName().CStr());
        return names;
    }
};

const char* const LandsCloseScript = "0 wait @LandsDialog 1000\n+300 key 27\n";
} // namespace

// Names compare as bytes: capitals before small letters.
TEST_F(LandsDialogTest, TheListIsSortedByteWise)
{
    Start(
        {.files = {
             {"Data/LandsTest.dat",
              "LandsTest : Records { Bb { Name(\"Bb\"); } aa { Name(\"aa\"); } Ab { Name(\"Ab\"); } }\n"}}});
    const Node* records = Library::Current()->FindNode("LandsTest");
    ASSERT_NE(records, nullptr);
    std::vector<std::unique_ptr<Land>> made;
    PointerArray<Land> lands;
    for (u16 i = 0; i < records->ChildCount(); ++i)
    {
        made.push_back(std::make_unique<Land>(records->Child(i)));
        (void)lands.Append(made.back().get());
    }
    LandsDialog::SortByName(lands);
    std::vector<std::string> names;
    for (Land* land : lands)
        names.push_back(land->GetName().CStr());
    EXPECT_EQ(names, (std::vector<std::string>{"Ab", "Bb", "aa"}));
}

// All the person's lands on Sixfold: a row each in name order under "LandsCaption", a scroll step
// of one row; the rows go when the dialog closes, and the next showing has fresh ones.
TEST_F(LandsDialogTest, EveryShowingHasFreshRowsOfTheLandsInNameOrder)
{
    Start({.map = "Sixfold", .players = 2});
    std::vector<std::string> expected;
    for (Land* land : person->GetLands())
        expected.push_back(land->GetName().CStr());
    std::sort(expected.begin(), expected.end(),
              [](const std::string& a, const std::string& b)
              { return std::strcmp(a.c_str(), b.c_str()) < 0; });
    ASSERT_FALSE(expected.empty());
    for (int showing = 0; showing < 2; ++showing)
    {
        SCOPED_TRACE(showing);
        std::vector<std::string> shown;
        i16 unit = 0;
        i16 rowHeight = -1;
        std::string caption;
        Run("ShowLands", LandsCloseScript,
            [&]
            {
                LandsDialog* dialog = LandsDialog::Current();
                shown = Names(dialog->Rows());
                unit = dialog->GetScrollFrame()->ScrollUnit();
                rowHeight = dialog->Rows().At(0)->Height();
                caption = dialog->GetCaption();
                for (LandControl* row : dialog->Rows())
                    EXPECT_EQ(row->Parent(), dialog->GetScrollFrame());
            });
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(unit, rowHeight);
        EXPECT_EQ(caption, "Your lands");
        EXPECT_EQ(LandsDialog::Current()->Rows().Count(), 0u);
        EXPECT_EQ(LandsDialog::Current()->GetScrollFrame()->ChildCount(), 0u);
    }
}

// The warnings list holds the lands that may revolt, each with its warning shown; with none the
// dialog opens empty.
TEST_F(LandsDialogTest, TheWarningsListHoldsTheEndangeredLandsOnly)
{
    Start({});
    Land* land = person->GetLands().At(0);
    ASSERT_NE(land, nullptr);
    for (bool endangered : {false, true})
    {
        SCOPED_TRACE(endangered ? "endangered" : "calm");
        for (Land* each : person->GetLands())
            each->GetGuard().Clear();
        if (!endangered)
            for (Land* each : person->GetLands())
                each->GetGuard().Set(0, 60000);
        std::vector<std::string> shown;
        bool warned = false;
        std::string caption;
        Run("ShowWarnings", LandsCloseScript,
            [&]
            {
                LandsDialog* dialog = LandsDialog::Current();
                shown = Names(dialog->Rows());
                caption = dialog->GetCaption();
                if (LandControl* row = dialog->Rows().At(0))
                    warned = row->FindChild("WarningLabel")->IsVisible() &&
                             !row->FindChild("SecuredLabel")->IsVisible();
            });
        std::vector<std::string> expected;
        for (Land* each : person->GetLands())
            if (person->RevoltChance(each) > 0)
                expected.push_back(each->GetName().CStr());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(caption, "Lands in unrest");
        EXPECT_EQ(shown.empty(), !endangered);
        EXPECT_EQ(warned, endangered);
    }
}

// Golden pictures of the person's lands on Sixfold, scrolled down two rows, on the small and the
// large screen.
TEST_F(LandsDialogTest, TheDialogLooksAsCommitted)
{
    for (const auto& [width, height] : {std::pair<i16, i16>{240, 320}, std::pair<i16, i16>{480, 640}})
    {
        Start({.map = "Sixfold", .players = 2, .width = width, .height = height});
        // Eight more lands, so that the list scrolls.
        for (int i = 0; i < 8; ++i)
            person->AddLand(DialogGame::FindLand([](Land* land) { return !land->GetOwner(); }));
        Golden("lands-dialog-scrolled", "LandsDialog",
               [&]
               {
                   After(100,
                         []
                         {
                             LandsDialog::Current()->GetScrollFrame()->ScrollForward();
                             LandsDialog::Current()->GetScrollFrame()->ScrollForward();
                         });
                   MapScreen::Current()->FindAction("ShowLands")->ExecuteNoArg();
               });
    }
}
