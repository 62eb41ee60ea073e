// The common dialog base over the whole game, with a test dialog that counts its accepts: the
// shared layout and the dialog's own record, the keys and taps that close it or accept it, with
// and without the bottom bar, its help, and a shared layout that lacks a child.

#include "app/FormSlot.h"
#include "app/GameApplication.h"
#include "app/dialogs/CommonDialog.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/memory/Heap.h"
#include "tests/app/support/GameHarness.h"
#include "ui/app/Application.h"
#include "ui/app/LoadWarnings.h"
#include "ui/controls/Button.h"
#include "ui/forms/FormClass.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// A common dialog whose work is counting: Accept counts and closes it.
class CountingDialog : public CommonDialog
{
public:
    explicit CountingDialog(const Node& node) : CommonDialog(node) {}
    void Accept() override
    {
        ++accepted;
        Close();
    }
    static int accepted;
};
int CountingDialog::accepted = 0;

const char* const Dialogs =
    "Plain : CountingDialog (400, 300, \"Plain\");\n"
    "Bare : CountingDialog (400, 300, \"Bare\") { .NoBottom(false); }\n"
    "Custom : CountingDialog (440, 300, \"Custom\")\n"
    "{\n"
    "    .Accept(\"Go\");\n"
    "    .Cancel(\"Stop\");\n"
    "    .NoAccept;\n"
    "    .Sound(Ui.Click);\n"
    "    .Help(CustomHelp);\n"
    "    Buttons { Extra : Button (80, 40, alLeft) { .Caption(\"Extra\"); } }\n"
    "}\n"
    "Silent : CountingDialog (400, 300, \"Silent\") { .Sound(Silence); .NoCancel; .Help(Nowhere); }\n"
    "CustomHelp : HelpTopic (\"Custom\") { Only : Page { Text : Label (0, 0, \"How to use it.\"); } }\n";

class CommonDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GameHarness::Setup setup;
        setup.options.startGame = false;
        setup.files = {{"Data/Forms/CommonDialogTest.dat", Dialogs}};
        game = std::make_unique<GameHarness>(setup);
        ASSERT_TRUE(game->IsRunning()) << game->Failure();
        game->App().RegisterFormClass(new FormClassOf<CountingDialog>("CountingDialog"));
        CountingDialog::accepted = 0;
    }
    void TearDown() override { game.reset(); }

    CommonDialog* Make(const char* name)
    {
        Form* form = game->App().CreateForm(*Library::Current()->FindNode(name));
        return dynamic_cast<CommonDialog*>(form);
    }

    // Opens the dialog and plays the input into its loop (after it became active); false when the
    // script failed or the dialog stayed open.
    bool Play(CommonDialog& dialog, const std::string& input)
    {
        std::string script = "0 wait @";
        script += dialog.Name();
        script += " 1000\n" + input;
        std::string error;
        const bool played = game->PlayDuring(
            script, [&] { dialog.Open(); }, error);
        EXPECT_EQ(error, "");
        return played && !dialog.IsOpen();
    }

    std::unique_ptr<GameHarness> game;
};
} // namespace

// The shared layout under the dialog: the five children found below the bottom bar, its type as
// the look class, modal; the dialog's own record relabels and hides the standard buttons, adds its
// own beside them, finds its sound and help topic; the flags count by presence alone.
TEST_F(CommonDialogTest, TheSharedLayoutAndTheDialogsOwnRecordMeet)
{
    CommonDialog* plain = Make("Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->IsModal());
    EXPECT_STREQ(plain->ClassName(), Library::Current()->FindNode("CommonDialog")->GetType());
    ASSERT_TRUE(plain->BottomFrame() && plain->ButtonsFrame() && plain->HelpButton() &&
                plain->AcceptButton() && plain->CancelButton());
    EXPECT_TRUE(plain->BottomFrame()->IsVisible());
    EXPECT_TRUE(plain->AcceptButton()->IsVisible());
    EXPECT_FALSE(plain->HelpButton()->IsVisible()) << "no help topic";
    EXPECT_EQ(plain->GetSound(), nullptr);
    EXPECT_EQ(plain->Width(), 200) << "the dialog's own size";

    CommonDialog* bare = Make("Bare");
    ASSERT_NE(bare, nullptr);
    EXPECT_FALSE(bare->BottomFrame()->IsVisible()) << "NoBottom(false) hides it too";

    CommonDialog* custom = Make("Custom");
    ASSERT_NE(custom, nullptr);
    EXPECT_STREQ(custom->AcceptButton()->GetCaption(), "Go");
    EXPECT_STREQ(custom->CancelButton()->GetCaption(), "Stop");
    EXPECT_FALSE(custom->AcceptButton()->IsVisible());
    EXPECT_TRUE(custom->CancelButton()->IsDefault());
    EXPECT_NE(custom->GetSound(), nullptr);
    EXPECT_EQ(custom->HelpTopic(), Library::Current()->FindNode("CustomHelp"));
    EXPECT_TRUE(custom->HelpButton()->IsVisible());
    const Component* extra = custom->ButtonsFrame()->FindChild("Extra");
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->Parent(), custom->ButtonsFrame());

    CommonDialog* silent = Make("Silent");
    ASSERT_NE(silent, nullptr);
    EXPECT_EQ(silent->GetSound(), nullptr);
    EXPECT_FALSE(silent->CancelButton()->IsVisible());
    EXPECT_EQ(silent->HelpTopic(), nullptr);
    EXPECT_FALSE(silent->HelpButton()->IsVisible());
    for (CommonDialog* dialog : {plain, bare, custom, silent})
        delete dialog;
}

// What closes the dialog and whether its work runs: without the bottom bar Enter, Escape and a tap
// inside or outside close it and nothing is accepted; with it, Enter presses the accept button and
// Escape the cancel button, and a tap outside is swallowed, the dialog staying open; with the accept
// button hidden Enter presses the cancel button.
TEST_F(CommonDialogTest, KeysAndTapsCloseOrAccept)
{
    struct Case
    {
        const char* dialog;
        const char* input;
        int accepted;
    };
    const Case cases[] = {
        {"Bare", "+0 key 13\n", 0},
        {"Bare", "+0 key 27\n", 0},
        {"Bare", "+0 tap 120 160\n", 0},
        {"Bare", "+0 tap 2 2\n", 0},
        {"Plain", "+0 key 13\n", 1},
        {"Plain", "+0 tap @Plain.BottomFrame.ButtonsFrame.AcceptButton\n", 1},
        {"Plain", "+0 key 27\n", 0},
        {"Plain", "+0 tap 2 2\n+300 wait @Plain 10\n+0 tap @Plain.BottomFrame.ButtonsFrame.CancelButton\n",
         0},
        {"Custom", "+0 key 13\n", 0},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(std::string(test.dialog) + ": " + test.input);
        CommonDialog* dialog = Make(test.dialog);
        ASSERT_NE(dialog, nullptr);
        CountingDialog::accepted = 0;
        EXPECT_TRUE(Play(*dialog, test.input));
        EXPECT_EQ(CountingDialog::accepted, test.accepted);
        delete dialog;
    }
}

// Help: the help button of a dialog with a topic opens the help dialog on it; when the heap is then
// short of a fifth of its capacity the help dialog is let go again and the world's notice
// "NotEnoughMemory" shows instead. A dialog without a topic does nothing.
TEST_F(CommonDialogTest, HelpWithoutMemoryShowsTheNotice)
{
    CommonDialog* custom = Make("Custom");
    ASSERT_NE(custom, nullptr);
    Heap& heap = *Heap::Current();
    // Leaves a little less than a fifth of the capacity free.
    const u32 ballastSize = heap.FreeBytes() - heap.LowMemoryLimit() + 65536;
    void* ballast = FrameworkAlloc(ballastSize);
    ASSERT_NE(ballast, nullptr);
    std::string error;
    EXPECT_TRUE(game->PlayDuring(
        "0 wait @Custom 1000\n+0 tap @Custom.BottomFrame.ButtonsFrame.HelpButton\n"
        "+300 wait @MessageBox 1000\n+0 key 13\n+300 wait @Custom 1000\n+0 key 27\n",
        [&] { custom->Open(); }, error))
        << error;
    FrameworkFree(ballast);
    EXPECT_FALSE(custom->IsOpen());
    const FormSlot* help = game->Game().Forms().FindFormSlot("HelpDialog");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->CachedForm(), nullptr);

    // With memory to spare the help dialog shows the topic; closing it leaves the dialog the active
    // form.
    EXPECT_TRUE(game->PlayDuring(
        "0 wait @Custom 1000\n+0 tap @Custom.BottomFrame.ButtonsFrame.HelpButton\n"
        "+300 wait @HelpDialog 1000\n+0 key 27\n+300 wait @Custom 10\n+0 key 27\n",
        [&] { custom->Open(); }, error))
        << error;
    delete custom;
}

// A shared layout that lacks one of the five children makes every common dialog incomplete: the
// record makes no form, and the warning names the child. The folder holds only a world, the broken
// layout and the dialog.
TEST(CommonDialogRecordTest, ALayoutLackingAChildMakesNoDialog)
{
    GameHarness::Setup setup;
    setup.buildData = false;
    setup.options.startGame = false;
    setup.files = {
        {"Worlds/Vale/World.dat", "Vale { Name (\"The Vale\"); }\n"},
        {"Data/Forms/Dialogs.dat",
         "CommonDialog : Dialog\n"
         "{\n"
         "    BottomFrame : Frame (0, 64, alBottom)\n"
         "    {\n"
         "        ButtonsFrame : Frame { AcceptButton : Button (100, 40, alLeft); }\n"
         "        CancelButton : Button (100, 40, alRight);\n"
         "    }\n"
         "}\n"
         "Plain : CountingDialog (400, 300, \"Plain\");\n"},
    };
    GameHarness game(setup);
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    game.App().RegisterFormClass(new FormClassOf<CountingDialog>("CountingDialog"));
    LoadWarnings warnings;
    game.App().SetLoadWarnings(&warnings);
    EXPECT_EQ(game.App().CreateForm(*Library::Current()->FindNode("Plain")), nullptr);
    game.App().SetLoadWarnings(nullptr);
    ASSERT_EQ(warnings.Count(), 1u);
    EXPECT_EQ(warnings.Problem(0), LoadProblem::MissingChild);
    EXPECT_STREQ(warnings.Text(0), "HelpButton");
    EXPECT_EQ(game.App().FormCount(), 0u);
}
