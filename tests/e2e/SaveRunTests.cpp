// A game's save through starts that do not go as planned, in a whole game (WholeGameDriver) by
// marchfeud at the screens the start screen is drawn for (240x320, the landscape device's 320x240
// where it stands upright, and 480x640):
//
// 1. The first turn, from the start screen's new-game menu to its end.
// 2. A start after a stop inside a restore (the preference "RestoreSuccess" left 0, as a kill or a
//    power loss inside the load leaves it): the save is skipped and the start screen says so,
//    naming the files kept (the fit check sees the message); every file stays byte for byte, and
//    the guard is set back.
// 3. The next start restores that save, its seal cut off as saves were written before there was
//    one: the turn goes on, and the quit saves the same game, sealed again.

#include "tests/e2e/ProgramFolder.h"
#include "tests/e2e/support/WholeGameDriver.h"
#include "tests/foundation/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace
{
// The longest the computers' turns between two of the person's may take, in the run's own time.
constexpr int SaveRunRounds = 120000;
// The seal after a save's image.
constexpr std::size_t SaveRunSealSize = 8;

// The save files of the game's folder, by name.
std::map<std::string, std::string> SaveFiles(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        const std::string name = entry.path().filename().string();
        if (name.rfind("Thornmarch.", 0) == 0 && entry.path().extension() != ".wad")
            files[name] = TempFolder::Read(entry.path().string());
    }
    return files;
}

void PlaysOnThroughASkippedRestoreAndAnUnsealedSave(const std::string& screen)
{
    SCOPED_TRACE(screen);
    WholeGameDriver driver("marchfeud", screen);
    std::string error;
    TurnScript first = driver.NewGame({"Wendmere", "Nim", "", 2});
    first.EndTurn(SaveRunRounds).Close();
    ASSERT_TRUE(driver.Run(first, error)) << error;
    const auto files = SaveFiles(driver.Folder());
    ASSERT_EQ(files.size(), 2u) << "the save and its undo";

    // The later line of a name wins.
    const std::string registry = driver.Registry();
    driver.WriteRegistry(registry + ProgramFolder::NumberValue("RestoreSuccess", 0));
    TurnScript skipped = driver.Blank();
    skipped.Wait("MessageBox", 10000, 0)
        .Shot("skipped")
        .Tap("MessageBox.ButtonsFrame.CloseButton")
        .Wait("MainScreen", 3000)
        .Close();
    ASSERT_TRUE(driver.Run(skipped, error)) << error;
    const WholeGameLog told = driver.LastLog();
    EXPECT_TRUE(told.Has("session: the last restore did not finish; this start skips it"));
    EXPECT_TRUE(told.Has("wait @MessageBox: active"));
    EXPECT_FALSE(told.Has("session: restored"));
    EXPECT_EQ(SaveFiles(driver.Folder()), files) << "the save and its undo are kept byte for byte";
    EXPECT_NE(driver.Registry().find("\tRestoreSuccess\t4\t01000000\n"), std::string::npos)
        << "the guard set back: " << driver.Registry();

    const std::filesystem::path saved = driver.Folder() / "Thornmarch.sav";
    const std::string sealed = files.at("Thornmarch.sav");
    ASSERT_GT(sealed.size(), SaveRunSealSize);
    std::ofstream(saved, std::ios::binary | std::ios::trunc)
        << sealed.substr(0, sealed.size() - SaveRunSealSize);
    TurnScript second = driver.Resume();
    second.Close();
    ASSERT_TRUE(driver.Run(second, error)) << error;
    const WholeGameLog restored = driver.LastLog();
    EXPECT_TRUE(restored.Has("session: restored Thornmarch.sav"));
    EXPECT_FALSE(restored.Has("is damaged"));
    const auto after = SaveFiles(driver.Folder());
    ASSERT_EQ(after.count("Thornmarch.sav"), 1u);
    EXPECT_EQ(after.at("Thornmarch.sav"), sealed) << "the game the quit saved, sealed again";
}
} // namespace

TEST(SaveRunTest, ASkippedRestoreIsToldAndASaveWithoutItsSealPlaysOn)
{
    for (const char* screen : {"240x320", "320x240", "480x640"})
        PlaysOnThroughASkippedRestoreAndAnUnsealedSave(screen);
}
