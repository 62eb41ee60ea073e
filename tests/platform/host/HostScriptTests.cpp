#include "platform/host/HostOptions.h"
#include "platform/host/HostScript.h"
#include "platform/host/WinWindows.h"
#include "tests/platform/support/HeadlessHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
LRESULT QuietProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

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
    ASSERT_TRUE(script.Parse("# comment\r\n\n  100\ttap 0 0\n100 down 239 319\n150 move 1 2\n150 up 1 2\n"
                             "200 key 0x0D\n200 key 27\n900 close",
                             240, 320, error))
        << error;
    ASSERT_EQ(script.Steps().size(), 7u);
    EXPECT_EQ(script.Steps()[1].x, 239);
    EXPECT_EQ(script.Steps()[4].key, 13);
    EXPECT_EQ(script.Steps()[6].time, 900u);
    EXPECT_EQ(script.Steps()[6].verb, HostScript::Verb::Close);

    struct Case
    {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"10 tap 1 1\nsoon tap 1 1\n", "line 2: expected a time in milliseconds, found \"soon\""},
        {"-5 tap 1 1\n", "line 1: expected a time in milliseconds, found \"-5\""},
        {"99999999999 close\n", "line 1: expected a time in milliseconds, found \"99999999999\""},
        {"10\n", "line 1: the time is not followed by an input"},
        {"10 tap 1\n", "line 1: tap needs a point: X and Y"},
        {"10 move x 1\n", "line 1: move needs a point: X and Y"},
        {"10 down 240 0\n", "line 1: the point (240, 0) lies outside the 240 x 320 screen"},
        {"10 up 0 320\n", "line 1: the point (0, 320) lies outside the 240 x 320 screen"},
        {"10 key 0\n", "line 1: key needs a virtual-key code from 1 to 255"},
        {"10 key 0x100\n", "line 1: key needs a virtual-key code from 1 to 255"},
        {"10 key\n", "line 1: key needs a virtual-key code from 1 to 255"},
        {"10 close 5\n", "line 1: unexpected \"5\" after the close"},
        {"10 tap 1 1 1\n", "line 1: unexpected \"1\" after the tap"},
        {"10 swipe 1 1\n", "line 1: unknown input \"swipe\" (tap, down, move, up, key or close)"},
        {"20 close\n\n#\n10 close\n", "line 4: the time goes back (10 after 20)"},
    };
    for (const Case& test : cases)
    {
        EXPECT_FALSE(script.Parse(test.text, 240, 320, error)) << test.text;
        EXPECT_EQ(error, test.error) << test.text;
        EXPECT_TRUE(script.Steps().empty());
    }
    EXPECT_FALSE(script.Parse(std::string(HostScript::MaxBytes + 1, '#'), 240, 320, error));
}

TEST_F(HostScriptTest, EachInputIsPostedWhenItsTimeComes)
{
    HostScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("10 tap 5 6\n30 key 13\n30 key 65\n50 close\n", 240, 320, error));
    script.Start(host, host.Now());
    host.AddService(&script);
    std::vector<std::string> seen;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0))
        seen.push_back(std::to_string(GetTickCount()) + ":" + std::to_string(message.message) + "," +
                       std::to_string(message.wParam) + "," + std::to_string(message.lParam & 0xFFFFFFFF));
    host.RemoveService(&script);
    const std::vector<std::string> expected = {
        "10:513,1,393221", "10:514,0,393221",                              // down and up at (5, 6)
        "30:256,13,1",     "30:258,13,1",          "30:257,13,3221225473", // Return with its character
        "30:256,65,1",     "30:257,65,3221225473", "50:16,0,0",            // A without one, then the close
    };
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(script.Done());
}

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
                          "sound.wav"};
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

    HostOptions defaults;
    const char* bare[] = {"marchfeud"};
    ASSERT_TRUE(defaults.Parse(1, bare, error));
    EXPECT_EQ(defaults.width, 240);
    EXPECT_EQ(defaults.height, 320);
    EXPECT_EQ(defaults.zoom, 0);
    EXPECT_FALSE(defaults.headless || defaults.quitAfter);

    const char* quick[] = {"marchfeud", "--quit-after", "0.5"};
    ASSERT_TRUE(defaults.Parse(3, quick, error));
    EXPECT_EQ(defaults.quitAfterMilliseconds, 500u);
    const char* tooFine[] = {"marchfeud", "--quit-after", "0.0005"};
    EXPECT_FALSE(defaults.Parse(3, tooFine, error));
    const char* bareDot[] = {"marchfeud", "--quit-after", "2."};
    EXPECT_FALSE(defaults.Parse(3, bareDot, error));
    const char* smallest[] = {"marchfeud", "--screen", "96x1024"};
    EXPECT_TRUE(defaults.Parse(3, smallest, error)) << error;
}
