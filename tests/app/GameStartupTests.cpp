#include "app/GameData.h"
#include "app/GameStartup.h"
#include "app/StartupLog.h"
#include "foundation/ProgramName.h"
#include "foundation/RunLog.h"
#include "foundation/files/Directory.h"
#include "foundation/files/MemoryFileSystem.h"
#include "foundation/files/UnionFileSystem.h"
#include "platform/host/files/HostFileSystem.h"
#include "tests/app/RecordingRunLog.h"
#include "tests/app/RecordingStartupLog.h"
#include "tests/media/support/MemoryScreen.h"
#include "tests/world/support/StagedWorld.h"
#include "world/rules/World.h"
#include "world/startup/GameLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Every step of the start-up, in the program's order.
const std::vector<std::string> AllSteps = {
    "MountArchives", "LoadDocuments", "ApplyPreferences", "Square",         "Scale",       "SystemPictures",
    "SystemStyle",   "PictureSets",   "CollectWorlds",    "WorldDocuments", "WorldSounds", "WorldPictures",
    "ClassAliases",  "WorldStyles",   "BuildWorld",       "Localize",
};
} // namespace

// The build's staged tree (the shared documents beside the world), merged as the archives merge
// it, goes through every step in order and builds the world without a problem.
TEST(GameStartupTest, TheStagedTreeStartsUpStepByStepInOrder)
{
    std::filesystem::path world = StagedWorldFolder();
    if (!IsStagedWorld(world))
        GTEST_SKIP() << "the world data is not staged";
    // .../stage/Thornmarch/Worlds/Thornmarch beside .../stage/common.
    std::filesystem::path stage = world.parent_path().parent_path();
    HostFileSystem common((stage.parent_path() / "common").string().c_str());
    HostFileSystem worlds(stage.string().c_str());
    ASSERT_NE(common.Root(), nullptr);
    ASSERT_NE(worlds.Root(), nullptr);
    UnionFileSystem tree;
    tree.BeginUpdate();
    tree.AddMember(&common);
    tree.AddMember(&worlds);
    tree.EndUpdate();

    RecordingStartupLog log;
    {
        GameData data(&log);
        ASSERT_TRUE(data.Startup().RunOver(tree.Root(), nullptr));
        EXPECT_EQ(data.Loader().WorldCount(), 1);
        EXPECT_TRUE(data.GetWorld().IsUsable());
        EXPECT_GT(data.GetWorld().GetMaps().Count(), 0);
        EXPECT_NE(data.Startup().WorldFolder(), nullptr);
    }
    tree.ClearMembers();
    std::vector<std::string> wanted(AllSteps.begin() + 1, AllSteps.end());
    EXPECT_EQ(log.steps, wanted) << "a tree of the caller's mounts nothing";
    EXPECT_EQ(log.warnings, std::vector<std::string>());
}

// Problems with the data reach the log as "file: what" or "file:line: what", each once, whatever
// step finds them; without a log of its own they go to stderr and to the run's log.
TEST(GameStartupTest, ProblemsReachTheLogWithFileAndLineOnce)
{
    MemoryFileSystem program;
    const std::string damaged = "LumWAD";
    ASSERT_NE(program.AddFile("Damaged.wad", damaged.data(), static_cast<u32>(damaged.size())), nullptr);
    MemoryFileSystem tree;
    const std::string broken = "Fine { A (1); }\nOpen { B (1, 2;\n}\n";
    ASSERT_NE(tree.AddFile("Data/Broken.dat", broken.data(), static_cast<u32>(broken.size())), nullptr);

    for (bool logged : {true, false})
    {
        SCOPED_TRACE(logged ? "with a log" : "to stderr");
        RecordingStartupLog log;
        RecordingRunLog runLog;
        testing::internal::CaptureStderr();
        std::string printed;
        {
            GameData data(logged ? &log : nullptr);
            Directory* folder = program.Root();
            EXPECT_FALSE(data.Startup().MountArchives(&folder, 1));
            EXPECT_FALSE(data.Startup().RunOver(tree.Root(), nullptr)) << "the tree has no world";
        }
        printed = testing::internal::GetCapturedStderr();
        std::vector<std::string> lines = log.warnings;
        if (!logged)
        {
            lines.clear();
            // Each after the program's name, as every line the programs and tools print.
            const std::string name = std::string(ProgramName::Get()) + ": ";
            for (size_t start = 0, end; (end = printed.find('\n', start)) != std::string::npos;
                 start = end + 1)
            {
                EXPECT_EQ(printed.compare(start, name.size(), name), 0) << printed.substr(start, end - start);
                lines.push_back(printed.substr(start + name.size(), end - start - name.size()));
            }
        }
        ASSERT_GE(lines.size(), 2u) << printed;
        EXPECT_EQ(lines.front(), "/Damaged.wad: not a readable archive; it is left out");
        for (size_t i = 1; i < lines.size(); i++)
            EXPECT_EQ(lines[i].rfind("/Data/Broken.dat:", 0), 0u) << lines[i];
        EXPECT_EQ(lines[1].rfind("/Data/Broken.dat:2: ", 0), 0u) << lines[1];
        if (logged)
        {
            EXPECT_TRUE(printed.empty()) << printed;
            EXPECT_TRUE(runLog.lines.empty());
            EXPECT_EQ(log.steps.front(), "MountArchives");
        }
        else
            EXPECT_EQ(runLog.lines, lines);
    }
}

// The wide archive's records follow the surface the program draws on: a surface 480 pixels or more
// on its shorter side, whichever way it is turned, is wide; a smaller one is not (marchfeud-ce3's
// half-size surface on a 480 x 640 screen is 240 x 320), nor is a start without a screen, unless
// its caller says it stands for one.
TEST(GameStartupTest, TheSurfaceIsWideFrom480PixelsOnItsShorterSide)
{
    {
        GameData data;
        EXPECT_FALSE(data.Startup().Wide()) << "no screen";
        data.Startup().SetWide(true);
        EXPECT_TRUE(data.Startup().Wide());
    }
    const struct
    {
        i16 width, height;
        bool wide;
    } cases[] = {{240, 320, false}, {320, 240, false}, {240, 240, false}, {480, 640, true},
                 {640, 480, true},  {480, 480, true},  {400, 640, false}};
    for (const auto& test : cases)
    {
        MemoryScreen screen(test.width, test.height);
        GameData data;
        EXPECT_EQ(data.Startup().Wide(), test.wide) << test.width << "x" << test.height;
    }
}
