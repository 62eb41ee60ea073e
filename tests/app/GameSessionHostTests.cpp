// The session's host over the whole game: as a game ends, its screens and dialogs are hidden and
// stay hidden, whatever a form record connects to their Hide.

#include "app/GameSessionHost.h"
#include "app/dialogs/CommonDialog.h"
#include "app/screens/GameScreen.h"
#include "app/screens/MapScreen.h"
#include "foundation/datatree/Library.h"
#include "tests/app/support/DialogGame.h"
#include "tests/support/HeapCheck.h"
#include "ui/actions/Event.h"
#include "ui/app/Application.h"
#include "ui/forms/FormClass.h"
#include "world/session/Session.h"
#include "world/session/SessionHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A game dialog of the test's own records.
class HideTestDialog : public CommonDialog
{
public:
    explicit HideTestDialog(const Node& node) : CommonDialog(node) {}
};

// Lines read into the map screen after its own record, and dialogs shown over it without a modal
// loop, each connecting its Hide to what shows a game form again: itself, the other, or a modal
// dialog. A form's path to another form goes through a child that is no frame ("Core." from a
// frame names nothing): the map screen's flag, a dialog's accept button.
const char* const HideRecords =
    "ShowsItself { .Connect(Hide, Show); }\n"
    "ShowsTheEcho { .Connect(Hide, TitleBar.FlagImage.Core.Echo.Show); }\n"
    "Again : HideTestDialog (200, 100, \"Again\") { .Modal(false); .Connect(Hide, Show); }\n"
    "Echo : HideTestDialog (200, 100, \"Echo\")\n"
    "{ .Modal(false); .Connect(Hide, BottomFrame.ButtonsFrame.AcceptButton.Core.MapScreen.Show); }\n"
    "Asked : HideTestDialog (200, 100, \"Asked\");\n"
    "Asking : HideTestDialog (200, 100, \"Asking\")\n"
    "{ .Modal(false); .Connect(Hide, BottomFrame.ButtonsFrame.AcceptButton.Core.Asked.Open); }\n";

bool IsGameForm(Form* form)
{
    return dynamic_cast<GameScreen*>(form) || dynamic_cast<CommonDialog*>(form);
}
} // namespace

// The game ends as an undo or a switch ends it (the map screen closed, which its record may undo,
// and the session deleted), also with the heap refusing every block while the session goes.
// Against a loop that lets the records' actions run, each case hides a form that comes back, for
// ever, or runs a modal dialog that nothing answers.
TEST(GameSessionHostTest, AGamesEndReturnsWhateverARecordConnectsToHide)
{
    struct Case
    {
        const char* name;
        // The records made in this order (a modal one stays hidden, the others are shown).
        std::vector<const char*> dialogs;
        // Lines read into the map screen once the dialogs are made; null: none.
        const char* mapScreenLines;
    };
    const Case cases[] = {
        {"the map screen shows itself again", {}, "ShowsItself"},
        {"a dialog shows itself again", {"Again"}, nullptr},
        {"the map screen and a dialog show each other again", {"Echo"}, "ShowsTheEcho"},
        {"a dialog opens a modal dialog", {"Asked", "Asking"}, nullptr},
    };
    for (const Case& c : cases)
        for (const bool starved : {false, true})
        {
            SCOPED_TRACE(std::string(c.name) + (starved ? ", without memory" : ""));
            DialogGame game({.files = {{"Data/Forms/HideTest.dat", HideRecords}}});
            ASSERT_TRUE(game.IsRunning()) << game.Failure();
            Application& application = game.Harness().App();
            application.RegisterFormClass(new FormClassOf<HideTestDialog>("HideTestDialog"));
            for (const char* name : c.dialogs)
            {
                Form* dialog = application.CreateForm(*Library::Current()->FindNode(name));
                ASSERT_NE(dialog, nullptr);
                if (dialog->IsModal())
                    continue;
                ASSERT_TRUE(dialog->FindEvent("Hide")->IsConnected());
                dialog->Open();
                ASSERT_TRUE(dialog->IsOpen());
            }
            MapScreen* screen = MapScreen::Current();
            ASSERT_NE(screen, nullptr);
            if (c.mapScreenLines)
            {
                screen->LoadDefinition(c.mapScreenLines);
                ASSERT_TRUE(screen->FindEvent("Hide")->IsConnected());
            }
            ASSERT_TRUE(screen->IsOpen());

            SessionHost::Current()->CloseMapScreen();
            if (starved)
                HeapCheck::TestHeap().FailAfter(0);
            delete Session::Current();
            HeapCheck::TestHeap().FailAfter(-1);
            EXPECT_EQ(Session::Current(), nullptr);
            for (Form* form : application.Forms())
                EXPECT_FALSE(IsGameForm(form) && form->IsOpen())
                    << form->Name() << " is open over the freed game";
            application.Update();
        }
}
