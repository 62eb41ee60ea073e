// The console dialog over the whole game: it opens from its form-cache slot with the keyboard
// folded away and the console focused, so typed lines reach the system console; the keyboard
// unfolds keeping the console's last visible line, its keys type as a hardware keyboard does, and
// Escape closes the dialog, which keeps its output and state for the next opening.

#include "app/GameApplication.h"
#include "app/dialogs/ConsoleDialog.h"
#include "app/dialogs/SystemDialog.h"
#include "foundation/text/StringList.h"
#include "media/fonts/TypedText.h"
#include "tests/app/support/GameHarness.h"
#include "tests/media/support/GoldenPicture.h"
#include "ui/app/Application.h"
#include "ui/controls/Console.h"
#include "ui/forms/Form.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
GameHarness::Setup ConsoleScreen(i16 width = 240, i16 height = 320)
{
    GameHarness::Setup setup;
    setup.width = width;
    setup.height = height;
    setup.options.startGame = false;
    setup.files = {{"Data/Forms/Backdrop.dat",
                    "Backdrop : Dialog { .Style(System); .Align(alClient); .Caption(\"Marchfeud\"); }\n"}};
    return setup;
}

// The script lines that type the text and enter it.
std::string Typed(const std::string& text)
{
    std::string script;
    for (char c : text)
        script += "+0 char " + (c == ' ' ? std::string("32") : std::string(1, c)) + "\n";
    return script + "+0 key 13\n";
}

bool Holds(const StringList& lines, const std::string& text)
{
    for (u16 i = 0; i < lines.Count(); ++i)
        if (lines.At(i)->CStr() && text == lines.At(i)->CStr())
            return true;
    return false;
}

ConsoleDialog* OpenConsole(GameHarness& game)
{
    Form* form = game.Game().Forms().ShowForm("ConsoleDialog");
    auto* dialog = dynamic_cast<ConsoleDialog*>(form);
    if (dialog)
        dialog->Open();
    return dialog;
}
} // namespace

TEST(ConsoleDialogTest, TypedLinesReachTheSystemConsoleAndEscapeCloses)
{
    GameHarness game(ConsoleScreen());
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    ConsoleDialog* dialog = OpenConsole(game);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ConsoleDialog::Current(), dialog);
    EXPECT_TRUE(dialog->IsExpanded()) << "it opens with the keyboard folded away";
    EXPECT_FALSE(dialog->FindChild("KeyboardFrame")->IsVisible());
    EXPECT_FALSE(dialog->FindChild("ExpandButton")->IsVisible());
    EXPECT_TRUE(dialog->FindChild("ShrinkButton")->IsVisible());
    Console* console = dialog->GetConsole();
    ASSERT_NE(console, nullptr);

    std::string error;
    ASSERT_TRUE(game.Play(
        "0 wait @ConsoleDialog\n" + Typed("connect system") + Typed("memory") + "+50 keyup 135\n", error))
        << error;
    EXPECT_STREQ(console->Prompt(), "system>") << "connected to the system console";
    EXPECT_EQ(console->History().Count(), 2);
    ASSERT_NE(SystemDialog::Current(), nullptr);
    EXPECT_TRUE(SystemDialog::Current()->IsOpen()) << "\"memory\" opens the statistics";
    EXPECT_EQ(game.App().ActiveForm(), dialog) << "the statistics float without the activation";

    ASSERT_TRUE(game.Play("+0 key 27\n+50 keyup 135\n", error)) << error;
    EXPECT_FALSE(dialog->IsOpen()) << "Escape closes it";
    const u32 lines = console->TotalLines();

    // Kept in its slot: the output, the history and the state are there again.
    EXPECT_EQ(OpenConsole(game), dialog);
    EXPECT_EQ(console->TotalLines(), lines);
    EXPECT_EQ(console->History().Count(), 2);
    ASSERT_TRUE(game.Play("+0 wait @ConsoleDialog\n+0 key 38\n+50 keyup 135\n", error)) << error;
    EXPECT_STREQ(console->Input(), "memory") << "Up brings the last line back";
}

// The console's greeting is drawn whole on every screen: its lines are not wrapped, and one wider
// than the console is cut at its right edge.
TEST(ConsoleDialogTest, TheGreetingFitsTheConsole)
{
    const i16 screens[][2] = {{240, 320}, {240, 240}, {480, 640}};
    for (const auto& screen : screens)
    {
        SCOPED_TRACE(std::to_string(screen[0]) + "x" + std::to_string(screen[1]));
        GameHarness game(ConsoleScreen(screen[0], screen[1]));
        ASSERT_TRUE(game.IsRunning()) << game.Failure();
        ConsoleDialog* dialog = OpenConsole(game);
        ASSERT_NE(dialog, nullptr);
        game.App().Update();
        Console* console = dialog->GetConsole();
        const StringList& lines = console->Lines();
        ASSERT_GE(lines.Count(), 2);
        for (u16 i = 0; i < 2; ++i)
        {
            const char* line = lines.At(i)->CStr();
            ASSERT_NE(line, nullptr);
            EXPECT_LE(TypedWidth(console->TextFont(), line, u32(std::strlen(line))),
                      console->ClientRect().Width())
                << line;
        }
    }
}

TEST(ConsoleDialogTest, TheKeyboardUnfoldsKeepingTheLastLineAndTypesIntoTheConsole)
{
    GameHarness game(ConsoleScreen());
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    ConsoleDialog* dialog = OpenConsole(game);
    ASSERT_NE(dialog, nullptr);
    Console* console = dialog->GetConsole();
    for (int i = 0; i < 60; ++i)
        console->Print(("line " + std::to_string(i)).c_str());
    std::string error;
    ASSERT_TRUE(game.Play("0 wait @ConsoleDialog\n+50 keyup 135\n", error)) << error;
    const i32 wholePage = console->PageLines();
    // Scrolled up from the end, so that lines show below the last one kept.
    console->ScrollToLine(40);
    ASSERT_EQ(console->LastVisibleLine(), 40u);

    ASSERT_TRUE(game.Play("+0 tap @ConsoleDialog.BottomBar.ShrinkButton\n+300 keyup 135\n", error)) << error;
    EXPECT_FALSE(dialog->IsExpanded());
    EXPECT_TRUE(dialog->FindChild("KeyboardFrame")->IsVisible());
    EXPECT_TRUE(dialog->FindChild("ExpandButton")->IsVisible());
    EXPECT_LT(console->PageLines(), wholePage) << "the keyboard takes its room";
    EXPECT_EQ(console->LastVisibleLine(), 40u) << "the last line shown stays the last";

    // The keyboard's keys type as a hardware keyboard does, into the focused console.
    ASSERT_TRUE(game.Play("+0 tap @ConsoleDialog.KeyboardFrame.Keyboard.Middle.A\n+300 keyup 135\n"
                          "+0 tap @ConsoleDialog.KeyboardFrame.Keyboard.Lower.LShift\n+300 keyup 135\n"
                          "+0 tap @ConsoleDialog.KeyboardFrame.Keyboard.Lower.B\n+300 keyup 135\n",
                          error))
        << error;
    EXPECT_STREQ(console->Input(), "aB");
    ASSERT_TRUE(
        game.Play("+0 tap @ConsoleDialog.KeyboardFrame.Keyboard.Middle.Return\n+300 keyup 135\n", error))
        << error;
    EXPECT_TRUE(Holds(console->Lines(), "aB")) << "Enter on screen enters the line";

    // Folding it away gives the console its room again.
    ASSERT_TRUE(game.Play("+0 tap @ConsoleDialog.BottomBar.ExpandButton\n+300 keyup 135\n", error)) << error;
    EXPECT_TRUE(dialog->IsExpanded());
    EXPECT_FALSE(dialog->FindChild("KeyboardFrame")->IsVisible());
    EXPECT_EQ(console->PageLines(), wholePage);
}
