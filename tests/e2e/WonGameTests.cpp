// The game won end to end (WonGame) at each size, twice: upright, on the 480-wide screen and on a
// landscape device (320x240, held on its side), whose map and battle screens use the landscape
// layout.

#include "tests/e2e/support/WonGame.h"
#include "tests/media/support/GoldenPicture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace
{
// The game against one computer won on the screen, the same twice; the hall of fame it ends on, its
// new entry highlighted, looks as committed.
void ExpectWonTheSameTwice(const std::string& screen)
{
    int reached = 0;
    const auto first = WonGame::Play("marchfeud", screen, 16, reached);
    if (::testing::Test::HasFailure())
        return;
    int again = 0;
    PlayOutputs::ExpectSame(first, WonGame::Play("marchfeud", screen, 16, again));
    EXPECT_EQ(again, reached);
    EXPECT_EQ(first.count("Thornmarch.sav"), 0u) << "the victory deletes the save";
    EXPECT_EQ(first.count("Thornmarch.hsc"), 1u) << "the hall of fame is written";
    const std::string fame = "shots/run-" + std::to_string(reached) + "-fame.png";
    ASSERT_EQ(first.count(fame), 1u) << fame;
    const std::string golden = "won-game-fame-" + screen;
    std::ofstream(GoldenPicture::ShotPath(golden), std::ios::binary) << first.at(fame);
    EXPECT_EQ(GoldenPicture::Compare(golden), "");
}
} // namespace

TEST(WonGameTest, TheGameAgainstOneComputerIsWonTheSameTwice)
{
    ExpectWonTheSameTwice("240x320");
}

TEST(WonGameWideTest, TheGameIsWonTheSameTwiceAt480x640)
{
    ExpectWonTheSameTwice("480x640");
}

TEST(WonGameLandscapeTest, TheGameIsWonTheSameTwiceOnALandscapeDevice)
{
    ExpectWonTheSameTwice("320x240");
}
