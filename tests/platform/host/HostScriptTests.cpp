/*
 * Tests the desktop host's input scripts and its command-line options. HostScript parses "time
 * input arguments" lines against a screen size, refusing a bad text with a message that names its
 * line and leaving no steps. Once started, it posts mouse, key, character and close messages at
 * each step's time on the headless host's clock, and the tests read them back through GetMessageW.
 * ReadFile fills the text only when the whole file is read. HostOptions parses argv in both
 * "--name value" and "--name=value" forms, with defaults for anything not given and a refusal for
 * any option given twice.
 */
#include "platform/host/HostOptions.h"
#include "platform/host/HostScript.h"
#include "platform/host/WinWindows.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/platform/support/HeadlessHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Hands every message to DefWindowProcW; the tests read messages with GetMessageW and never
// dispatch them.
LRESULT QuietProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

// Fixture on the headless host that registers a class and creates one 240 x 320 window before each
// test, the same size the scripts are parsed against, so a window exists while the script runs.
class HostScriptTest : public HeadlessHost
{
protected:
    HostScriptTest()
    {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = QuietProc;
        windowClass.lpszClassName = u"Script";
        RegisterClassW(&windowClass);
        CreateWindowExW(0, u"Script", u"Script", 0, 0, 0, 240, 320, nullptr, nullptr, nullptr, nullptr);
    }
};
} // namespace

TEST(HostScript, ReadsInputsAndRefusesBadLinesByNumber)
{
    HostScript script;
    std::string error;
    // The text mixes a comment line, a blank line, a CRLF ending, and leading blanks and a tab;
    // only the seven input lines become steps. A key code may be hex (0x0D reads as 13) or
    // decimal, and (239, 319) is the last pixel inside 240 x 320.
    ASSERT_TRUE(script.Parse("# comment\r\n\n  100\ttap 0 0\n100 down 239 319\n150 move 1 2\n150 up 1 2\n"
                             "200 key 0x0D\n200 key 27\n900 close",
                             240, 320, error))
        << error;
    ASSERT_EQ(script.Steps().size(), 7u);
    // Steps[1] is the down line, Steps[4] the first key and Steps[6] the close, so a tap is one
    // step.
    EXPECT_EQ(script.Steps()[1].x, 239);
    EXPECT_EQ(script.Steps()[4].key, 13);
    EXPECT_EQ(script.Steps()[6].time, 900u);
    EXPECT_EQ(script.Steps()[6].verb, HostScript::Verb::Close);

    // Relative times, targets, the new inputs; each step written back as the script gives it.
    ASSERT_TRUE(script.Parse("+100 tap @Menu.Ok\n+0 down @A.B.C\n250 keyup 0x1B\n+5 char a\n+5 char 0x41\n"
                             "+0 shot out/after.png\n+20 wait @Menu\n+0 wait @Menu 0\n+0 up 3 4\n",
                             240, 320, error))
        << error;
    // A relative time adds to the step before: +100 from 0 gives 100, and +5 after the absolute
    // 250 gives 255. Describe writes keyup's 0x1B back as 27, char a as its code 0x61, and a wait
    // with no time as 5000.
    const struct
    {
        DWORD time;
        bool relative;
        const char* words;
    } steps[] = {
        {100, true, "tap @Menu.Ok"},    {100, true, "down @A.B.C"},  {250, false, "keyup 27"},
        {255, true, "char 0x61"},       {260, true, "char 0x41"},    {260, true, "shot out/after.png"},
        {280, true, "wait @Menu 5000"}, {280, true, "wait @Menu 0"}, {280, true, "up 3 4"}};
    // The second Parse replaces the seven steps of the first rather than adding to them.
    ASSERT_EQ(script.Steps().size(), std::size(steps));
    for (std::size_t i = 0; i < std::size(steps); ++i)
    {
        EXPECT_EQ(script.Steps()[i].time, steps[i].time) << i;
        EXPECT_EQ(script.Steps()[i].relative, steps[i].relative) << i;
        EXPECT_EQ(HostScript::Describe(script.Steps()[i]), steps[i].words) << i;
    }

    struct Case
    {
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {"10 tap 1 1\nsoon tap 1 1\n", "line 2: expected a time in milliseconds or +MS, found \"soon\""},
        {"-5 tap 1 1\n", "line 1: expected a time in milliseconds or +MS, found \"-5\""},
        {"+ tap 1 1\n", "line 1: expected a time in milliseconds or +MS, found \"+\""},
        {"++5 tap 1 1\n", "line 1: expected a time in milliseconds or +MS, found \"++5\""},
        {"99999999999 close\n", "line 1: expected a time in milliseconds or +MS, found \"99999999999\""},
        {"2147483647 close\n+1 close\n", "line 2: the time passes 2147483647 ms"},
        {"10\n", "line 1: the time is not followed by an input"},
        {"+10\n", "line 1: the time is not followed by an input"},
        {"10 tap 1\n", "line 1: tap needs a point: X and Y, or @PATH"},
        {"10 move x 1\n", "line 1: move needs a point: X and Y, or @PATH"},
        {"10 tap @\n", "line 1: tap needs a point: X and Y, or @PATH"},
        {"10 tap @A 1\n", "line 1: unexpected \"1\" after the tap"},
        {"10 keyup 256\n", "line 1: keyup needs a virtual-key code from 1 to 255"},
        {"10 char\n", "line 1: char needs one printable character or a code from 1 to 255"},
        {"10 char ab\n", "line 1: char needs one printable character or a code from 1 to 255"},
        {"10 char 0x00\n", "line 1: char needs one printable character or a code from 1 to 255"},
        {"10 shot\n", "line 1: shot needs a file name without control characters"},
        {std::string("10 shot a\0b.png\n", 16), "line 1: shot needs a file name without control characters"},
        {"10 tap @A\x01\n", "line 1: tap needs a point: X and Y, or @PATH"},
        {"10 shot a.png b.png\n", "line 1: unexpected \"b.png\" after the shot"},
        {"10 wait\n", "line 1: wait needs a form: @NAME, then at most a time in milliseconds"},
        {"10 wait Menu\n", "line 1: wait needs a form: @NAME, then at most a time in milliseconds"},
        {"10 wait @Menu soon\n", "line 1: wait's time is milliseconds, not \"soon\""},
        {"10 wait @Menu 5 6\n", "line 1: unexpected \"6\" after the wait"},
        {"20 close\n+5 close\n24 close\n", "line 3: the time goes back (24 after 25)"},
        {"10 down 240 0\n", "line 1: the point (240, 0) lies outside the 240 x 320 screen"},
        {"10 up 0 320\n", "line 1: the point (0, 320) lies outside the 240 x 320 screen"},
        {"10 key 0\n", "line 1: key needs a virtual-key code from 1 to 255"},
        {"10 key 0x100\n", "line 1: key needs a virtual-key code from 1 to 255"},
        {"10 key\n", "line 1: key needs a virtual-key code from 1 to 255"},
        {"10 close 5\n", "line 1: unexpected \"5\" after the close"},
        {"10 tap 1 1 1\n", "line 1: unexpected \"1\" after the tap"},
        {"10 swipe 1 1\n",
         "line 1: unknown input \"swipe\" (tap, down, move, up, key, keyup, char, shot, wait or close)"},
        {"20 close\n\n#\n10 close\n", "line 4: the time goes back (10 after 20)"},
        // Bytes that are no text are named, never echoed as they are.
        {std::string("\x7f"
                     "ELF\x02\x01 tap 1 1\n"),
         "line 1: expected a time in milliseconds or +MS, found "
         "\"\\x7FELF\\x02\\x01\""},
        {std::string("10 \x1b[2Jwipe 1 1\n"),
         "line 1: unknown input \"\\x1B[2Jwipe\" (tap, down, move, up, key, "
         "keyup, char, shot, wait or close)"},
    };
    // The same script object is reused, so each refusal must also clear the nine steps left by the
    // last good parse.
    for (const Case& test : cases)
    {
        EXPECT_FALSE(script.Parse(test.text, 240, 320, error)) << test.text;
        EXPECT_EQ(error, test.error) << test.text;
        EXPECT_TRUE(script.Steps().empty());
    }
    // One byte over MaxBytes is refused even though every line is only a comment.
    EXPECT_FALSE(script.Parse(std::string(HostScript::MaxBytes + 1, '#'), 240, 320, error));

    // A screen the program may turn takes points of either way round, and no others.
    EXPECT_TRUE(script.Parse("10 tap 319 0\n+10 tap 0 319\n", 240, 320, error, true)) << error;
    // With the last argument true, a point need only fit one orientation. (319, 0) fits 320 x 240,
    // while (319, 300) fits neither: 319 is past 239 across in one orientation, and 300 is past
    // 239 down in the other.
    EXPECT_FALSE(script.Parse("10 tap 319 300\n", 240, 320, error, true));
    EXPECT_EQ(error, "line 1: the point (319, 300) lies outside the 240 x 320 screen either way round");
}

// A script file is read whole, NUL bytes and all; one that cannot be opened or read, a folder among
// them, is refused and leaves the text as it was.
TEST(HostScript, ReadsTheFileWholeOrNotAtAll)
{
    TempFolder scratch;
    // Built with an explicit length so the string keeps its NUL and the bytes after it.
    const std::string bytes("a\0b\r\n", 5);
    scratch.Write("script.txt", bytes);
    std::string text = "old";
    ASSERT_TRUE(HostScript::ReadFile(scratch / "script.txt", text));
    EXPECT_EQ(text, bytes);
    text = "old";
    EXPECT_FALSE(HostScript::ReadFile(scratch / "missing.txt", text));
    EXPECT_EQ(text, "old");
    // The folder's own path cannot be read as a file, and the text keeps "old".
    EXPECT_FALSE(HostScript::ReadFile(scratch.Path().string(), text));
    EXPECT_EQ(text, "old");
}

TEST_F(HostScriptTest, EachInputIsPostedWhenItsTimeComes)
{
    HostScript script;
    std::string error;
    // A tap at 10 ms, two keys at 30 ms and the close at 50 ms.
    ASSERT_TRUE(script.Parse("10 tap 5 6\n30 key 13\n30 key 65\n50 close\n", 240, 320, error));
    // The absolute times count from the time given here, so the GetTickCount values printed below
    // equal the script's times.
    script.Start(host, host.Now());
    host.AddService(&script);
    std::vector<std::string> seen;
    MSG message;
    // Records every message with its time until GetMessageW returns false. lParam is masked so it
    // prints as an unsigned 32-bit value whatever the width of LPARAM.
    while (GetMessageW(&message, nullptr, 0, 0))
        seen.push_back(std::to_string(GetTickCount()) + ":" + std::to_string(message.message) + "," +
                       std::to_string(message.wParam) + "," + std::to_string(message.lParam & 0xFFFFFFFF));
    host.RemoveService(&script);
    // 513, 514, 256, 258, 257 and 16 are WM_LBUTTONDOWN, WM_LBUTTONUP, WM_KEYDOWN, WM_CHAR,
    // WM_KEYUP and WM_CLOSE. 393221 is 6 * 65536 + 5, with Y over X, and the down carries
    // MK_LBUTTON (1). A key down has repeat count 1; its up, 3221225473 = 0xC0000001, adds the
    // previous-state and transition bits.
    const std::vector<std::string> expected = {
        "10:513,1,393221", "10:514,0,393221",                              // down and up at (5, 6)
        "30:256,13,1",     "30:258,13,1",          "30:257,13,3221225473", // Return with its character
        "30:256,65,1",     "30:257,65,3221225473", "50:16,0,0",            // A without one, then the close
    };
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(script.Done());
}

// Relative times follow the line before; a key released alone and a character come as such. With
// no resolver installed a target resolves to nothing and no form is ever active: the script stops
// at that line and asks the window to close.
TEST_F(HostScriptTest, RelativeStepsFollowTheLineBeforeAndAFailedStepEndsTheRun)
{
    HostScript script;
    std::string error;
    // keyup 13 at 10 ms, char a 15 ms later at 25 ms, and the tap 5 ms later at 30 ms. The char
    // posts WM_CHAR 97 alone, with no key down or up around it.
    ASSERT_TRUE(script.Parse("10 keyup 13\n+15 char a\n+5 tap 1 2\n", 240, 320, error));
    script.Start(host, host.Now());
    std::vector<std::string> seen;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0))
        seen.push_back(std::to_string(GetTickCount()) + ":" + std::to_string(message.message) + "," +
                       std::to_string(message.wParam));
    const std::vector<std::string> expected = {"10:257,13", "25:258,97", "30:513,1", "30:514,0"};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(script.Done());
    // A run that reached its last line leaves Failure empty.
    EXPECT_EQ(script.Failure(), "");

    // Each text parses, but its run fails when the step is carried out, because this test installs
    // no resolver.
    const struct
    {
        const char* text;
        const char* failure;
    } cases[] = {
        {"10 tap 1 1\n+10 tap @Menu.Ok\n", "line 2: nothing in this program shows components"},
        {"10 wait @Menu 100\n", "line 1: the form Menu was not active within 100 ms"},
    };
    for (const auto& test : cases)
    {
        // Parse and Start on the same object begin a new run each time.
        ASSERT_TRUE(script.Parse(test.text, 240, 320, error)) << error;
        const DWORD start = host.Now();
        script.Start(host, start);
        std::vector<UINT> messages;
        // Reads until the WM_CLOSE the failed run posts; the messages before it, such as the first
        // case's tap, are collected but not checked.
        while (GetMessageW(&message, nullptr, 0, 0) && message.message != WM_CLOSE)
            messages.push_back(message.message);
        EXPECT_EQ(script.Failure(), test.failure);
        // A failed run reports code 2 and counts as done.
        EXPECT_EQ(script.FailureCode(), 2);
        EXPECT_TRUE(script.Done());
        // The loop ended on WM_CLOSE, not on GetMessageW returning false.
        EXPECT_EQ(message.message, static_cast<UINT>(WM_CLOSE)) << test.text;
    }
    script.Stop();
}

// Options come both as --name=value and as --name followed by its value, plus bare flags.
// --quit-after takes seconds and keeps milliseconds, so 2.25 gives 2250.
TEST(HostOptions, ReadsEveryOptionInBothForms)
{
    const char* argv[] = {"marchfeud",
                          "--screen=480x640",
                          "--zoom",
                          "3",
                          "--memory-layout",
                          "landscape-reversed",
                          "--display-rotated",
                          "--minimize-on-deactivate",
                          "--headless",
                          "--quit-after=2.25",
                          "--script",
                          "input.txt",
                          "--screenshot=shot.ppm",
                          "--audio-capture",
                          "sound.wav",
                          "--log=run.log",
                          "--kill-at-file-call",
                          "12",
                          "--platform-check",
                          "--new-game"};
    HostOptions options;
    std::string error;
    ASSERT_TRUE(options.Parse(static_cast<int>(std::size(argv)), argv, error)) << error;
    EXPECT_EQ(options.width, 480);
    EXPECT_EQ(options.height, 640);
    EXPECT_EQ(options.zoom, 3);
    EXPECT_EQ(options.layout, HostDisplay::Layout::LandscapeReversed);
    EXPECT_TRUE(options.displayRotated && options.minimizeOnDeactivate && options.headless &&
                options.quitAfter);
    EXPECT_EQ(options.quitAfterMilliseconds, 2250u);
    EXPECT_EQ(options.script, "input.txt");
    EXPECT_EQ(options.screenshot, "shot.ppm");
    EXPECT_EQ(options.audioCapture, "sound.wav");
    EXPECT_EQ(options.log, "run.log");
    EXPECT_EQ(options.killAtFileCall, 12u);
    EXPECT_TRUE(options.platformCheck && options.newGame);

    // A bare argv gives a 240 x 320 portrait screen, zoom 0, no kill count, no log and every flag
    // off.
    HostOptions defaults;
    const char* bare[] = {"marchfeud"};
    ASSERT_TRUE(defaults.Parse(1, bare, error));
    EXPECT_EQ(defaults.width, 240);
    EXPECT_EQ(defaults.height, 320);
    EXPECT_FALSE(defaults.Sideways());
    EXPECT_EQ(defaults.Layout(), HostDisplay::Layout::Portrait);
    EXPECT_EQ(defaults.zoom, 0);
    EXPECT_FALSE(defaults.headless || defaults.quitAfter || defaults.platformCheck || defaults.newGame);
    EXPECT_EQ(defaults.killAtFileCall, 0u);
    EXPECT_EQ(defaults.log, "");

    const char* quick[] = {"marchfeud", "--quit-after", "0.5"};
    ASSERT_TRUE(defaults.Parse(3, quick, error));
    EXPECT_EQ(defaults.quitAfterMilliseconds, 500u);
    // Half a millisecond and a number ending in a point are refused. 96 x 1024 is the least
    // program screen.
    const char* tooFine[] = {"marchfeud", "--quit-after", "0.0005"};
    EXPECT_FALSE(defaults.Parse(3, tooFine, error));
    const char* bareDot[] = {"marchfeud", "--quit-after", "2."};
    EXPECT_FALSE(defaults.Parse(3, bareDot, error));
    const char* smallest[] = {"marchfeud", "--screen", "96x1024"};
    EXPECT_TRUE(defaults.Parse(3, smallest, error)) << error;

    // A screen wider than high is a landscape device: its frame buffer is landscape unless the
    // layout is given.
    HostOptions landscape;
    const char* wide[] = {"marchfeud", "--screen", "320x240"};
    ASSERT_TRUE(landscape.Parse(3, wide, error)) << error;
    EXPECT_TRUE(landscape.Sideways());
    EXPECT_EQ(landscape.Layout(), HostDisplay::Layout::Landscape);
    HostOptions given;
    const char* portrait[] = {"marchfeud", "--screen", "640x480", "--memory-layout", "portrait"};
    ASSERT_TRUE(given.Parse(5, portrait, error)) << error;
    // Sideways follows the shape alone (640 x 480 is wider than high), while the given portrait
    // layout overrides the landscape default.
    EXPECT_TRUE(given.Sideways());
    EXPECT_EQ(given.Layout(), HostDisplay::Layout::Portrait);
    // The first parse gave landscape-reversed on a 480 x 640 screen, so a given layout holds
    // whatever the shape.
    EXPECT_EQ(options.Layout(), HostDisplay::Layout::LandscapeReversed);
    // Each argv is refused with this exact error. The cases are a missing or empty value, a value
    // given to a flag, an unknown name (--platform-checks matches no prefix), and a kill count
    // that is 0, not a number, or lacks --headless. The last group is an option given twice, in
    // either form, even with the same value.
    const struct
    {
        std::vector<const char*> argv;
        const char* error;
    } refused[] = {
        {{"marchfeud", "--headless", "--kill-at-file-call", "0"},
         "--kill-at-file-call needs a whole number from 1, not \"0\""},
        {{"marchfeud", "--headless", "--kill-at-file-call", "x"},
         "--kill-at-file-call needs a whole number from 1, not \"x\""},
        {{"marchfeud", "--kill-at-file-call", "3"}, "--kill-at-file-call needs --headless"},
        {{"marchfeud", "--log"}, "--log needs a value"},
        {{"marchfeud", "--log="}, "--log needs a file name"},
        {{"marchfeud", "--new-game=yes"}, "--new-game takes no value"},
        {{"marchfeud", "--platform-checks"}, "unknown option \"--platform-checks\""},
        {{"marchfeud", "--screen", "240x320", "--screen=480x640"}, "--screen is given twice"},
        {{"marchfeud", "--zoom=2", "--headless", "--zoom", "2"}, "--zoom is given twice"},
        {{"marchfeud", "--quit-after", "1", "--quit-after", "2"}, "--quit-after is given twice"},
        {{"marchfeud", "--memory-layout", "portrait", "--memory-layout=landscape"},
         "--memory-layout is given twice"},
        {{"marchfeud", "--log", "a.log", "--log", "a.log"}, "--log is given twice"},
        {{"marchfeud", "--screenshot=a.png", "--screenshot=b.png"}, "--screenshot is given twice"},
        {{"marchfeud", "--script", "a.txt", "--headless", "--script", "b.txt"}, "--script is given twice"},
    };
    for (const auto& test : refused)
    {
        // A fresh HostOptions for each case, so no earlier parse counts toward "given twice".
        HostOptions bad;
        EXPECT_FALSE(bad.Parse(static_cast<int>(test.argv.size()), test.argv.data(), error)) << test.error;
        EXPECT_EQ(error, test.error);
    }
}
