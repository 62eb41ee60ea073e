// The entry point in-process, on the headless backend: the paths that end the program early.

#include "app/main/WinMain.h"
#include "foundation/RunLog.h"
#include "foundation/cache/ResourceCache.h"
#include "foundation/persistence/ApplicationHook.h"
#include "foundation/persistence/ObjectStore.h"
#include "platform/host/WinWindows.h"
#include "tests/foundation/support/BuiltProgram.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/platform/support/HeadlessHost.h"
#include "tests/support/HeapCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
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
    host.HoldClassElsewhere(true);
    testing::internal::CaptureStdout();
    EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, SW_SHOW), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(host.RaisesRequested(), 1);
    EXPECT_EQ(host.MainWindow(), nullptr);
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(WinMainTest, WithoutArchivesTheGameEndsAfterItsFirstEventNamingItsArchive)
{
    TempFolder folder;
    host.SetModulePath(folder / "marchfeud");
    host.InjectAt(50, WM_CLOSE);
    for (const char16_t* words : {u"", u"--new-game"})
    {
        std::u16string line = words;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        // One line names the program's own archive, and the exit code tells the caller nothing
        // was played.
        EXPECT_EQ(WinMain(nullptr, nullptr, line.data(), SW_SHOW), 1);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        const std::string error = testing::internal::GetCapturedStderr();
        EXPECT_EQ(error.find('\n'), error.size() - 1) << error;
        EXPECT_NE(error.find("Marchfeud.wad is missing"), std::string::npos) << error;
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
    EXPECT_EQ(host.WaveOut().OpenDevices(), 0);
}

// Over the game's archives the game runs its main loop on the resource cache's budget of its
// surface: 3 MB, and 1 MB on the wide surface of a 480-wide screen (marchfeud draws it at full
// size). The application's hooks are made before the object store and gone after it: the quit's
// save, made inside the loop, sees both; after the run neither is left.
TEST_F(WinMainTest, TheGameRunsOnTheResourceBudgetWithItsHooksAroundTheStore)
{
    struct Case
    {
        int width;
        int height;
        const char* budget;
    };
    const Case cases[] = {{240, 320, "3145728"}, {480, 640, "1048576"}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(std::to_string(test.width) + "x" + std::to_string(test.height));
        TempFolder folder;
        std::string error;
        ASSERT_TRUE(BuiltProgram::Stage(folder.Path(), "", error)) << error;
        host.SetModulePath(folder / "marchfeud");
        host.SetScreen(test.width, test.height);
        // Enter closes the turn dialog of the game's first turn (shown after the turn start's
        // pause), so that the program reaches its main loop before it is closed.
        const DWORD start = host.Now();
        host.InjectAt(start + 1000, WM_KEYDOWN, 13);
        host.InjectAt(start + 1010, WM_CHAR, 13);
        host.InjectAt(start + 1020, WM_KEYUP, 13);
        host.InjectAt(start + 1100, WM_CLOSE);
        struct Watch : RunLog
        {
            Watch() { RunLog::Install(this); }
            void Write(const char* what) override
            {
                const ResourceCache* cache = ResourceCache::Current();
                lines.push_back(std::string(what) + " [budget " +
                                std::to_string(cache ? cache->Budget() : 0) +
                                (ApplicationHook::Current() ? ", hooks" : "") +
                                (ObjectStore::Current() ? ", store" : "") + "]");
            }
            std::vector<std::string> lines;
        } watch;
        std::u16string line = u"--new-game";
        testing::internal::CaptureStderr();
        EXPECT_EQ(WinMain(nullptr, nullptr, line.data(), SW_SHOW), 0);
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_EQ(ApplicationHook::Current(), nullptr);
        EXPECT_EQ(ObjectStore::Current(), nullptr);
        std::string all;
        for (const std::string& written : watch.lines)
            all += written + "\n";
        EXPECT_NE(all.find("session: a new game starts [budget"), std::string::npos) << all << printed;
        // The last save is the quit's, inside the main loop.
        const std::string quitSave =
            std::string("session file: rename Thornmarch.rdy Thornmarch.sav: done [budget ") + test.budget +
            ", hooks, store]";
        ASSERT_FALSE(watch.lines.empty()) << printed;
        const std::string last = all.substr(all.rfind("session file: rename Thornmarch.rdy"));
        EXPECT_EQ(last.substr(0, last.find('\n') + 1), quitSave + "\n") << all;
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Thornmarch.sav"));
    }
}
