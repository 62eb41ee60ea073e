// A person's attack by the real program: marchfeud in a program folder of its own, a fresh
// configuration whose registry holds a new game's preferences (a single game on Fenreach of a person
// against three computers, without the turn dialog, at the quick pace), run headless with
// --new-game, an input script and --log. The script selects the free neighbour Ingdale, attacks it
// by the map screen's button, ticks the quick battle in the attack dialog, starts the battle in the
// battle dialog, watches it on the battle screen and goes back to the dialog, closes the victory
// dialog, and waits for the map screen. The log shows each step in its order, and the state the
// next ruler's turn starts with shows the land taken and the person's army moved into it.

#include "tests/e2e/ProgramFolder.h"
#include "tests/e2e/support/TurnScript.h"
#include "tests/e2e/support/WholeGameLog.h"
#include "tests/foundation/support/BuiltProgram.h"
#include "tests/foundation/support/ScopedEnvironment.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/foundation/support/ToolRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The neighbour of the person's home that the new game leaves free, without a fortress, and with a
// garrison the person's field army beats.
constexpr const char* Target = "Ingdale";
} // namespace

TEST(BattlePlayTest, AFreeNeighbourIsTakenThroughTheBattleDialogAndTheBattleScreen)
{
    TempFolder scratch;
    const std::filesystem::path program = scratch.Path() / "program";
    std::string error;
    ASSERT_TRUE(BuiltProgram::Stage(program, "marchfeud", error)) << error;
    scratch.Write(
        "config/marchfeud/registry",
        ProgramFolder::TextValue("Map", "Fenreach") + ProgramFolder::TextValue("GameType", "Single") +
            ProgramFolder::NumberValue("PlayersNumber", 4) + ProgramFolder::NumberValue("ShowTurnInfo", 0) +
            ProgramFolder::NumberValue("FastMoves", 1) + ProgramFolder::NumberValue("EnableMusic", 0));
    ScopedEnvironment environment;
    environment.Set("XDG_CONFIG_HOME", scratch / "config");

    // The map settles on the person's home before the land is tapped.
    TurnScript script(scratch.Path().string(), "");
    script.Wait("MapScreen", 10000, 0)
        .Tap(std::string("land:") + Target, 1000)
        .Tap("MapScreen.SummaryBar.ButtonsFrame.AttackButton")
        .Wait("AttackDialog", 3000)
        .Tap("AttackDialog.QuickCheck")
        .Tap("AttackDialog.BottomFrame.ButtonsFrame.AcceptButton")
        .Wait("BattleDialog", 3000)
        .Tap("BattleDialog.BottomFrame.ButtonsFrame.StartButton")
        .Tap("BattleDialog.BottomFrame.ButtonsFrame.ViewButton")
        .Wait("BattleScreen", 3000)
        .Tap("BattleScreen.ButtonsFrame.QuickButton", 1000)
        .Wait("BattleDialog", 3000)
        .Wait("VictoryDialog", 60000)
        .Key(13)
        .Wait("MapScreen", 5000)
        .Close();
    scratch.Write("script.txt", script.Text());
    ToolOutcome outcome = RunTool((program / "marchfeud").string().c_str(), scratch,
                                  {"--headless", "--new-game", "--screen", "240x320", "--script",
                                   scratch / "script.txt", "--log", scratch / "run.log"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.error;

    const WholeGameLog log(scratch / "run.log");
    const std::vector<std::string> players = log.Players();
    ASSERT_EQ(players.size(), 4u);
    const std::string& person = players.front();
    const WholeGameLog::TurnState before = log.LastStart(person);
    ASSERT_EQ(before.turn, 1);
    const WholeGameLog::LandState* target = before.Land(Target);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->owner, "free");
    EXPECT_FALSE(target->fortress);
    const WholeGameLog::PlayerState* attacker = before.Player(person);
    ASSERT_NE(attacker, nullptr);
    bool borders = false;
    for (const WholeGameLog::LandState* land : before.Borders(person))
        borders = borders || land->id == Target;
    EXPECT_TRUE(borders) << Target << " borders the person's home";

    // Each step in its order: the dialog over the map, the screen in the map screen's place, the
    // dialog again over the map, the victory, and the map screen as the next turn starts.
    const std::vector<std::string> steps = {
        "action MapScreen.Attack",         "form shown AttackDialog",
        "action AttackDialog.Accept",      "form shown BattleDialog",
        "action BattleDialog.StartBattle", "action BattleDialog.ShowBattle",
        "form closed BattleDialog",        "form closed MapScreen",
        "form shown BattleScreen",         "action BattleScreen.QuickBattle",
        "form closed BattleScreen",        "form shown MapScreen",
        "form shown BattleDialog",         "form closed BattleDialog",
        "form shown VictoryDialog",        "form closed VictoryDialog",
        "turn 1: " + person + " ends",     "wait @MapScreen: active",
    };
    size_t at = 0;
    for (const std::string& step : steps)
    {
        while (at < log.Lines().size() && log.Lines()[at].rfind(step, 0) != 0)
            ++at;
        EXPECT_LT(at, log.Lines().size()) << "no \"" << step << "\" in its place";
    }
    EXPECT_EQ(log.Count("form shown BattleScreen"), 1);
    EXPECT_FALSE(log.Has("form shown DefeatDialog"));

    // The next ruler's turn starts with the land the person's, held by the person's field army.
    ASSERT_GT(players.size(), 1u);
    const WholeGameLog::TurnState after = log.LastStart(players[1]);
    EXPECT_EQ(after.turn, 1);
    const WholeGameLog::LandState* taken = after.Land(Target);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->owner, person);
    const WholeGameLog::PlayerState* winner = after.Player(person);
    ASSERT_NE(winner, nullptr);
    EXPECT_EQ(winner->location, Target);
    EXPECT_EQ(winner->lands, attacker->lands + 1);
    EXPECT_GT(taken->garrison, 0);
}
