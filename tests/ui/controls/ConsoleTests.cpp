/*
 * Tests the console control through a fixture that shows it on a styled host screen, joins it to
 * the screen's focus group, selects it, and then feeds it characters and key presses through the
 * harness, running the loop after each batch. Entered lines are checked against the output list,
 * the history, the prompt and an echo service that a "connect echo" line attaches. The tests then
 * cover history browsing with Up and Down, editing at the cursor, sideways scrolling of a long
 * input, the vertical view following the end, a look without a font, and the caret's blink. Direct
 * KeyDown and Char calls check which keys the console reports as taken.
 */
#include "foundation/console/Service.h"
#include "foundation/console/ServiceSession.h"
#include "tests/ui/controls/ControlFixture.h"
#include "ui/controls/Console.h"
#include "ui/controls/ConsoleClient.h"
#include "ui/controls/ScrollBar.h"
#include "ui/events/CharEvent.h"
#include "ui/events/KeyDownEvent.h"
#include "ui/looks/ConsoleLook.h"

#include <string>

namespace
{
// Lines of the Blocks font (5 high); the console's scroll bars are 6 wide.
const char* const ConsoleStyle = R"(Consoles: Style
{
    Window { .Font(Kit.Blocks); .TextColor(248, 252, 248); .BackColor(0, 0, 0); }
    ScrollBar { .Size(6); .Side(2); }
    Console { }
})";

// Key codes the harness sends as KeyDown and KeyUp pairs, and the values compared against what the
// console's KeyDown returns.
constexpr u32 Up = 38;
constexpr u32 Down = 40;
constexpr u32 Left = 37;
constexpr u32 Right = 39;
constexpr u32 Delete = 46;
constexpr u32 EnterKey = 13;

// Answers every line with "echo: " and the line.
class EchoService : public Service
{
public:
    // Registered under the name "echo" with the prompt "echo>", which the console shows once a
    // "connect echo" line has been entered.
    EchoService() : Service("echo", "echo>") {}
    void HandleLine(ServiceSession& session, const char* line) override
    {
        // The reply goes back over the session; the test waits 50 ms and runs the loop again
        // before reading it.
        SendTo(session, (std::string("echo: ") + line).c_str());
    }
};

class ConsoleTest : public ControlFixture
{
protected:
    // The style must be added and the host screen shown before Make can build the console on it;
    // the console joins the screen's focus group before it is selected, so typed characters reach
    // it.
    void SetUp() override
    {
        UseStyle(ConsoleStyle, "Consoles");
        console = Make<Console>("C: Console(0, 0, 100, 50);");
        console->SetGroup(&screen->FocusGroup());
        console->Select();
    }

    // Queues every character first and runs the loop once, so the whole text is handled in a
    // single pass.
    void Type(const std::string& text)
    {
        for (char c : text)
            ui.system.Char(i8(c));
        ui.Run();
    }
    void Key(u32 key)
    {
        ui.system.KeyDown(key).KeyUp(key);
        ui.Run();
    }
    void Enter(const std::string& text)
    {
        Type(text);
        Key(EnterKey);
    }
    // Reads the newest entry of the output list; an entry with no text comes back as an empty
    // string, which the empty-line check below relies on.
    std::string Last() const
    {
        const StringList& lines = console->Lines();
        return lines.At(u16(lines.Count() - 1))->CStr() ? lines.At(u16(lines.Count() - 1))->CStr() : "";
    }

    Console* console = nullptr;
};
} // namespace

TEST_F(ConsoleTest, EnteredLinesGoToTheOutputTheHistoryAndTheService)
{
    // A fresh console holds a banner of two entries that take three display lines, because
    // TotalLines counts each line of a multi-line entry.
    EXPECT_EQ(console->Lines().Count(), 2) << "the banner";
    EXPECT_EQ(console->TotalLines(), 3u);
    EchoService echo;
    Enter("connect echo");
    EXPECT_STREQ(console->Prompt(), "echo>");
    Enter("hi");
    // The service's reply shows only after time has passed and the loop has run again.
    ui.system.Wait(50);
    ui.Run();
    EXPECT_EQ(Last(), "echo: hi");
    Enter("hi");
    // History holds "connect echo" and one "hi", so the count stays at 2.
    EXPECT_EQ(console->History().Count(), 2) << "a repeated line is kept once";
    const u16 entries = console->Lines().Count();
    // An empty entry adds an output line but no history entry, and it leaves the input empty.
    Enter("");
    EXPECT_EQ(console->Lines().Count(), entries + 1) << "an empty line is still output";
    EXPECT_EQ(Last(), "");
    EXPECT_EQ(console->History().Count(), 2);
    EXPECT_STREQ(console->Input(), "");
    Enter("disconnect");
    EXPECT_STREQ(console->Prompt(), "");
}

// Trace: with "one" and "two" in history and "dra" typed, Down is refused while not browsing; Up
// twice gives "two", then "one"; Up at the oldest is refused; Down twice passes the newest,
// restores "dra" and leaves HistoryIndex at 2, one past the last entry.
TEST_F(ConsoleTest, UpAndDownBrowseTheHistoryAndRestoreWhatWasTyped)
{
    Enter("one");
    Enter("two");
    Type("dra");
    // Called directly rather than through the harness, so the test can read whether the console
    // takes the key.
    KeyDownEvent down(Down);
    EXPECT_FALSE(console->KeyDown(down)) << "not browsing: nothing below";
    Key(Up);
    EXPECT_STREQ(console->Input(), "two");
    Key(Up);
    EXPECT_STREQ(console->Input(), "one");
    KeyDownEvent up(Up);
    EXPECT_FALSE(console->KeyDown(up)) << "the oldest line";
    Key(Down);
    Key(Down);
    EXPECT_STREQ(console->Input(), "dra") << "past the newest, the typed text comes back";
    EXPECT_EQ(console->HistoryIndex(), 2u);
}

// Trace: "abc" leaves the cursor at 3; Left twice moves it to 1; "x" gives "axbc" with the cursor
// at 2. Delete removes the "b" at the cursor, and backspace then removes the "x" before it,
// leaving "ac" with the cursor at 1.
TEST_F(ConsoleTest, EditingKeysWorkAtTheCursorAndLeaveTheEndsToOthers)
{
    Type("abc");
    Key(Left);
    Key(Left);
    Type("x");
    EXPECT_STREQ(console->Input(), "axbc");
    Key(Delete);
    Type("\b");
    EXPECT_STREQ(console->Input(), "ac");
    EXPECT_EQ(console->Cursor(), 1u);
    struct Case
    {
        u32 cursor;
        u32 key;
        bool taken;
    };
    // The cases expect SetInput to leave the cursor at the end: 0 for "" and 2 for "ac". Left at
    // the start and Right and Delete at the end are refused, Enter is taken even on an empty line,
    // and code 27 is refused.
    const Case cases[] = {
        {0, Left, false}, {2, Right, false}, {2, Delete, false}, {0, EnterKey, true}, {0, 27, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.key);
        console->SetInput(c.cursor == 0 ? "" : "ac");
        KeyDownEvent event(c.key);
        EXPECT_EQ(console->KeyDown(event), c.taken);
    }
    console->SetInput("");
    // Backspace on an empty input and a carriage return sent as a character are both refused;
    // Enter is handled only as a key.
    CharEvent backspace(8);
    EXPECT_FALSE(console->Char(backspace));
    CharEvent carriageReturn(13);
    EXPECT_FALSE(console->Char(carriageReturn));
}

// Sixty characters overflow the console's width, so the input offset moves right to keep the
// cursor visible. Sixty Left presses, handled in one run, bring both the cursor and the offset
// back to 0.
TEST_F(ConsoleTest, ALongInputScrollsSidewaysToKeepTheCursorInView)
{
    const std::string text(60, 'w');
    Type(text);
    EXPECT_GT(console->InputOffset(), 0u);
    for (int i = 0; i < 60; ++i)
        ui.system.KeyDown(Left).KeyUp(Left);
    ui.Run();
    EXPECT_EQ(console->Cursor(), 0u);
    EXPECT_EQ(console->InputOffset(), 0u);
}

TEST_F(ConsoleTest, TheViewFollowsTheEndUnlessScrolledUp)
{
    // 50 high, 5 a line: 10 lines, the input line among them.
    EXPECT_EQ(console->PageLines(), 10);
    // Twenty lines plus the banner's three make 23 display lines. The bar's maximum is 23, and at
    // its end the last visible line is 22, the index of the newest.
    for (int i = 0; i < 20; ++i)
        console->Print(("line " + std::to_string(i)).c_str());
    ScrollBar* bar = console->VerticalBar();
    EXPECT_EQ(bar->Maximum(), 23);
    EXPECT_TRUE(bar->IsAtEnd());
    EXPECT_EQ(console->LastVisibleLine(), 22u);
    console->Print("two\nlines");
    EXPECT_EQ(console->TotalLines(), 25u) << "an entry of two lines counts two";
    EXPECT_TRUE(bar->IsAtEnd());

    console->ScrollToLine(12);
    EXPECT_EQ(console->LastVisibleLine(), 12u);
    EXPECT_EQ(console->LinesBelow(), 12);
    console->Print("more");
    EXPECT_EQ(console->LastVisibleLine(), 12u) << "scrolled up, new output leaves the view";
    // Entering a line scrolls the view back to the end.
    Enter("back");
    EXPECT_TRUE(bar->IsAtEnd()) << "entering a line returns to the end";
    EXPECT_EQ(console->LinesBelow(), 0);

    // The horizontal bar stays hidden though its look would show it.
    EXPECT_NE(console->HorizontalBar()->GetLook(), nullptr);
    EXPECT_FALSE(console->HorizontalBar()->IsVisible());
    ui.Update();
}

// With no font in the style, the line height falls back to one pixel, so the 40-pixel console
// pages 40 lines; printing and drawing still run.
TEST_F(ConsoleTest, ALookWithoutFontStillHasLinesOfOnePixel)
{
    kit.AddStyle(ui, "Bare: Style { Window { .BackColor(0, 0, 0); } }");
    Form* bare = ui.ShowForm("Bare: FlatDialog(0, 0, 100, 60) { .Style(Bare); C: Console(0, 0, 100, 40); }");
    auto* other = dynamic_cast<Console*>(bare->FindChild("C"));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->LineHeight(), 1);
    EXPECT_EQ(other->PageLines(), 40);
    other->Print("still drawn");
    ui.Update();
}

// The two states seen 200 ms apart must differ. After the console leaves its group and loses the
// selection, the caret stays off.
TEST_F(ConsoleTest, TheCaretBlinksOnlyWithTheFocus)
{
    ui.system.Wait(200);
    ui.Run();
    const bool first = console->IsCaretOn();
    ui.system.Wait(200);
    ui.Run();
    EXPECT_NE(console->IsCaretOn(), first);
    console->SetGroup(nullptr);
    console->SetSelected(false);
    ui.system.Wait(400);
    ui.Run();
    EXPECT_FALSE(console->IsCaretOn());
}
