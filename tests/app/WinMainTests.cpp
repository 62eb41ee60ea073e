// The entry point in-process, on the headless backend: the paths that end the program early.

#include "app/WinMain.h"
#include "platform/host/WinWindows.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/platform/support/HeadlessHost.h"
#include "tests/support/HeapCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Each test drives the real entry point against HeadlessHost's fake window, heap, display and
// audio. On teardown, the test heap is made current again so that the framework's later
// allocations use it.
class WinMainTest : public HeadlessHost
{
protected:
    // The entry point's heap was the current one while it ran.
    ~WinMainTest() override { HeapCheck::TestHeap().MakeCurrent(); }
};
} // namespace

TEST_F(WinMainTest, WithoutItsHeapTheProgramSaysHowMuchMemoryItNeedsAndEnds)
{
    struct Case
    {
        std::uint64_t available;
        const char* megabytes;
    };
    // However much the device reports: without the heap not a single buffer can be had.
    const Case cases[] = {{5767168, "5"}, {0, "0"}, {64u << 20, "64"}};
    // The heap failure stays on for every case. Because the host is not reset between runs, its
    // message list grows by one per run, and shown tracks that growth.
    host.FailHeap(true);
    std::size_t shown = 0;
    for (const Case& test : cases)
    {
        host.SetAvailableMemory(test.available);
        EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, SW_SHOW), 0);
        ASSERT_EQ(host.Messages().size(), ++shown);
        EXPECT_EQ(
            host.Messages().back(),
            std::string(
                "Insufficient Memory: Marchfeud requires at least 8 Mb of free program memory. However, "
                "only ") +
                test.megabytes +
                " Mb are currently available.\n\nPlease allocate more program memory and try again.");
        EXPECT_EQ(host.Queue().TimerCount(), 0u) << "no window was made";
    }
}

TEST_F(WinMainTest, ASecondStartBringsTheRunningOneForwardAndEnds)
{
    // Another instance holding the window class sends WinMain down its early exit. It asks the
    // running one to come forward once, returns 0, prints nothing, shows no message and makes no
    // main window.
    host.HoldClassElsewhere(true);
    testing::internal::CaptureStdout();
    EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, SW_SHOW), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(host.RaisesRequested(), 1);
    EXPECT_EQ(host.MainWindow(), nullptr);
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(WinMainTest, WithoutArchivesTheGameEndsSilentlyAfterItsFirstEvent)
{
    TempFolder folder;
    host.SetModulePath(folder / "marchfeud");
    host.InjectAt(50, WM_CLOSE);
    // An empty command line and --new-game must end the same way. Each returns 0 with no output,
    // no message box, no main window and the display closed.
    for (const char16_t* words : {u"", u"--new-game"})
    {
        std::u16string line = words;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_EQ(WinMain(nullptr, nullptr, line.data(), SW_SHOW), 0);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_TRUE(host.Messages().empty());
        EXPECT_EQ(host.MainWindow(), nullptr);
        EXPECT_FALSE(host.Display().IsOpen());
    }
}

TEST_F(WinMainTest, WithoutArchivesThePlatformCheckShowsItsWindowAndFails)
{
    TempFolder folder;
    host.SetModulePath(folder / "marchfeud");
    host.InjectAt(50, WM_CLOSE);
    // With --platform-check, the missing archives turn the exit code into 1. The report on stdout
    // names the archive failure, while the drawing step still reports its test pattern.
    std::u16string line = u"--new-game --platform-check";
    testing::internal::CaptureStdout();
    EXPECT_EQ(WinMain(nullptr, nullptr, line.data(), SW_SHOW), 1);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("platform check failed: archives: there is none in the program's folder"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("drawing: the test pattern is on the screen"), std::string::npos) << out;
    EXPECT_EQ(host.MainWindow(), nullptr);
    EXPECT_FALSE(host.Display().IsOpen());
    // The audio devices must be closed again as well as the window and display.
    EXPECT_EQ(host.WaveOut().OpenDevices(), 0);
}
