// The game's dialogs that hold a combo box, each opened as the game opens it, with a list dropped:
// Escape and Return close the open list and leave the dialog open under it, a tap then reaches the
// dialog, and Escape with the list closed closes the dialog. The table covers every combo box of
// the shipped form records.

#include "app/screens/MapScreen.h"
#include "foundation/datatree/Document.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "tests/app/dialogs/SessionFixture.h"
#include "tests/app/support/DialogGame.h"
#include "ui/actions/Action.h"
#include "ui/app/Application.h"
#include "world/map/Land.h"
#include "world/players/Player.h"
#include "world/records/WarRecord.h"
#include "world/session/Session.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{
struct DropDownCase
{
    // The form record and the combo box's path from the form, as scripts name it.
    const char* form;
    const char* combo;
    // The screen's action that opens the dialog, after the person's turn is prepared for it.
    const char* action;
    void (*prepare)(Player& person);
};

void SelectPersonsLocation(Player& person)
{
    Session::SetSelectedLand(person.GetLocation());
}

// A free fortress site becomes the person's, selected.
void SelectFortressSite(Player& person)
{
    Land* site = DialogGame::FindLand(
        [](Land* land) { return !land->GetOwner() && land->HasFortressSite() && !land->GetFortress(); });
    ASSERT_NE(site, nullptr);
    person.AddLand(site);
    Session::SetSelectedLand(site);
}

// News for the report to show.
void PostWarNews(Player&)
{
    DialogGame::Current()->PostRecord(new WarRecord(DialogGame::Others()[0]));
}

const DropDownCase DropDownCases[] = {
    {"PrefsDialog", "PrefsDialog.PageRoom.PageCombo", "ShowPreferences", &SelectPersonsLocation},
    {"PrefsDialog", "PrefsDialog.Display.Orientation", "ShowPreferences", &SelectPersonsLocation},
    {"FortressDialog", "FortressDialog.Blueprints", "BuildFortress", &SelectFortressSite},
    {"ProductionDialog", "ProductionDialog.Source", "Production", &SelectPersonsLocation},
    {"ReportDialog", "ReportDialog.FilterFrame.FilterCombo", "Report", &PostWarNews},
};

// "FORM.COMBO" for every combo box in the form record.
void CollectShippedComboBoxes(const Node& node, const std::string& form, std::set<std::string>& found)
{
    for (u16 i = 0; i < node.ChildCount(); ++i)
    {
        const Node& child = *node.Child(i);
        if (child.IsType("ComboBox") && child.GetName())
            found.insert(form + "." + child.GetName());
        CollectShippedComboBoxes(child, form, found);
    }
}

class DropDownDialogsTest : public SessionFixture
{
protected:
    // The lines of the run's log that tell a form shown or closed.
    std::vector<std::string> FormLines() const
    {
        std::vector<std::string> lines;
        for (const std::string& line : log.lines)
            if (line.rfind("form ", 0) == 0)
                lines.push_back(line);
        return lines;
    }
};
} // namespace

TEST_F(DropDownDialogsTest, KeysCloseTheOpenListAndLeaveTheDialogOpen)
{
    Start({});
    std::set<std::string> shipped;
    const Library& library = *Library::Current();
    const Application& application = game->Harness().App();
    for (u16 i = 0; i < library.DocumentCount(); ++i)
    {
        const Node& document = *library.GetDocument(i);
        for (u16 j = 0; j < document.ChildCount(); ++j)
            if (const Node& record = *document.Child(j);
                record.GetName() && application.FindFormClass(record.GetType()))
                CollectShippedComboBoxes(record, record.GetName(), shipped);
    }
    std::set<std::string> covered;
    for (const DropDownCase& c : DropDownCases)
    {
        const std::string combo = c.combo;
        covered.insert(std::string(c.form) + combo.substr(combo.rfind('.')));
    }
    EXPECT_EQ(covered, shipped) << "a combo box of the shipped records without its row here";

    for (const DropDownCase& c : DropDownCases)
    {
        SCOPED_TRACE(c.combo);
        const std::string form = c.form;
        const std::string combo = c.combo;
        const std::string list = combo.substr(combo.rfind('.') + 1);
        c.prepare(*person);
        log.lines.clear();
        During("0 wait @" + form +
                   " 1000\n"
                   "+300 tap @" +
                   combo +
                   "\n"
                   "+300 key 27\n"
                   "+300 wait @" +
                   form +
                   " 1000\n"
                   "+0 tap @" +
                   combo +
                   "\n"
                   "+300 key 13\n"
                   "+300 wait @" +
                   form +
                   " 1000\n"
                   "+0 key 27\n",
               [&] { MapScreen::Current()->FindAction(c.action)->ExecuteNoArg(); });
        // The tap after Escape reached the dialog and dropped the list again; the last Escape,
        // with the list closed, is the dialog's.
        const std::vector<std::string> expected = {
            "form shown " + form, "form shown " + list,  "form closed " + list,
            "form shown " + list, "form closed " + list, "form closed " + form,
        };
        EXPECT_EQ(FormLines(), expected);
        EXPECT_EQ(DialogGame::Current(), person);
    }
}
