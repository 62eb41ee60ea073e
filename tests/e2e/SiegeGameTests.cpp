// A fortress defended end to end at 480x640: the person (Nim of Wendmere, whose home Glenridge on
// Fenreach stands behind a ringfort) against three computer rulers, played through the program's
// screens one human turn per run (WholeGameDriver). On the first turn the console gives the home a
// garrison of six troop types and the neighbour Corrin Fenwhistle at Eldmouth the largest army
// the computers field in soak games of the shipped maps, and the person declares war on Corrin;
// every later turn ends at once. Each turn is rehearsed to learn which forms the computers' turns
// open: the siege of the home is accepted in the defend dialog, started on the battle screen and
// watched to its result dialog. The run of the siege prints its memory figure's peak (the
// program's log has it, as every run's does) beside the device's 8 MB, and fails when it passes
// three quarters of them; below that line a growth only shows in the printed figure, which is the
// same to the byte from run to run.

#include "tests/e2e/support/PlayOutputs.h"
#include "tests/e2e/support/WholeGameDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The share of the device's 8 MB that the siege may take at its peak.
constexpr double DeviceMemory = 0x800000;
constexpr double PeakLimit = DeviceMemory * 3 / 4;
const std::string Person = "Nim Reedwater";
const std::string Home = "Glenridge";
const std::string Enemy = "Corrin Fenwhistle";
const std::string EnemyId = "Corrin";
const std::string EnemyHome = "Eldmouth";
// The turns the siege may take to come.
constexpr int SiegeTurns = 8;

// The largest army of the soak games of the shipped maps, and a garrison of six troop types.
constexpr std::pair<const char*, int> SiegeArmy[] = {{"Militia", 4}, {"Archer", 170}, {"Pikeman", 89},
                                                     {"Knight", 85}, {"Sapper", 99},  {"Ram", 108},
                                                     {"Elite", 1}};
constexpr std::pair<const char*, int> HomeGuard[] = {{"Militia", 13}, {"Archer", 9}, {"Pikeman", 15},
                                                     {"Knight", 2},   {"Sapper", 9}, {"Ram", 8}};

// The console's commands typed, the console opened from the game menu and closed again.
void Console(TurnScript& turn, const std::vector<std::string>& lines)
{
    turn.Menu("Console").Wait("ConsoleDialog", 3000).Tap("ConsoleDialog.BottomBar.ShrinkButton");
    for (const std::string& line : lines)
        turn.Type(line).Key(13);
    turn.Shot("console").Key(27).Wait("MapScreen", 3000);
}

// The memory figure's peak of a run's log ("session: memory peak B bytes, ..."); 0 without one.
double PeakOf(const WholeGameLog& log)
{
    const std::string key = "session: memory peak ";
    for (const std::string& line : log.Lines())
        if (const size_t at = line.find(key); at != std::string::npos)
            return std::atof(line.c_str() + at + key.size());
    return 0;
}
} // namespace

TEST(SiegeGameWideTest, TheHomeFortressIsDefendedOnTheBattleScreenAt480x640)
{
    WholeGameDriver driver("marchfeud", "480x640");
    TurnScript turn = driver.NewGame({"Wendmere", "Nim", "", 0});
    WholeGameDriver::AllowConsole(turn, "");
    std::vector<std::string> lines = {"connect map"};
    for (const auto& [branch, count] : HomeGuard)
        lines.push_back("guard " + Home + " " + branch + " " + std::to_string(count));
    lines.push_back("disconnect");
    lines.push_back("connect " + EnemyId);
    for (const auto& [branch, count] : SiegeArmy)
        lines.push_back(std::string("campaign ") + branch + " " + std::to_string(count));
    Console(turn, lines);
    turn.Tap("land:" + EnemyHome)
        .Tap("MapScreen.SummaryBar.ButtonsFrame.DiplomacyButton")
        .Wait("DiplomacyDialog", 3000)
        .Tap("DiplomacyDialog.WarButton")
        .Wait("MessageBox", 3000)
        .Shot("war")
        .Key(13);
    int siege = 0;
    for (int run = 1; run <= SiegeTurns && !siege; ++run)
    {
        TurnScript finished = driver.Finish(turn, Person, true);
        std::string error;
        ASSERT_TRUE(driver.Run(finished.Close(), error)) << error;
        const WholeGameLog log = driver.LastLog();
        if (run == 1)
        {
            const WholeGameLog::TurnState start = log.LastStart(Person);
            const WholeGameLog::LandState* home = start.Land(Home);
            ASSERT_NE(home, nullptr);
            ASSERT_TRUE(home->fortress) << "the person's home is fortified";
            ASSERT_NE(start.Player(Enemy), nullptr) << Enemy << " plays";
        }
        if (log.Has("form shown BattleScreen"))
            siege = run;
        else
        {
            turn = driver.Resume();
            turn.Tap("MapScreen.SideBar.TurnButton")
                .Wait("MessageBox", 2000)
                .Tap("MessageBox.ButtonsFrame.YesButton");
        }
    }
    (void)PlayOutputs::Keep(driver.Outputs());
    ASSERT_NE(siege, 0) << Enemy << " besieges the person's home within " << SiegeTurns << " turns";
    const WholeGameLog log = driver.LastLog();
    EXPECT_TRUE(log.Has("form shown DefendDialog"));
    EXPECT_TRUE(log.Has("form shown VictoryDialog") || log.Has("form shown DefeatDialog"));
    const double peak = PeakOf(log);
    EXPECT_GT(peak, 0) << "the run's log prints its memory peak";
    EXPECT_LE(peak, PeakLimit) << "the siege's peak is over three quarters of 8 MB by " << std::fixed
                               << std::setprecision(0) << peak - PeakLimit << " bytes";
    std::cout << "the siege (run " << siege << "): memory peak " << std::fixed << std::setprecision(0) << peak
              << " bytes, " << std::setprecision(1) << 100.0 * peak / DeviceMemory << " % of 8 MB, "
              << std::setprecision(0) << PeakLimit - peak << " bytes under three quarters\n";
}
