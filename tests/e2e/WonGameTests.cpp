// The game won end to end: the person against one computer ruler at "Squire" on Fenreach, played
// through the program's screens and dialogs one human turn per run (WholeGameDriver). Each run's
// script is written from the state the run before logged at the turn's start; two plays of the
// game give the same logs, pictures and saves.

#include "tests/e2e/PlayOutputs.h"
#include "tests/e2e/WholeGameDriver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{
// The longest the computers' turns between two of the person's may take, in the run's own time.
constexpr int Rounds = 120000;

// The land to attack: of the lands bordering the player's that another holds and no fortress
// guards, the one with the smallest garrison (an empty one is handed over without a battle), when
// the field army is more than twice as strong; "" when there is none.
std::string Target(const WholeGameLog::TurnState& state, const std::string& player)
{
    const WholeGameLog::PlayerState* me = state.Player(player);
    const WholeGameLog::LandState* best = nullptr;
    for (const WholeGameLog::LandState* land : state.Borders(player))
        if (!land->fortress && land->garrison > 0 && (!best || land->garrison < best->garrison))
            best = land;
    return me && best && best->garrison * 2 < me->field ? best->id : "";
}

// The attack on the land in the quick battle of the battle dialog, started at once; its result
// dialog (victory or defeat: the script cannot tell, so it waits long enough for either) closed by
// Return, which ends the turn; then the person's next turn waited for. The attack dialog's quick
// check is the person's own option, kept from one attack to the next: `check` ticks it.
void Attack(TurnScript& turn, const std::string& land, bool check, int most)
{
    turn.Tap("land:" + land)
        .Tap("MapScreen.SummaryBar.ButtonsFrame.AttackButton")
        .Wait("AttackDialog", 3000)
        .Shot("attack");
    if (check)
        turn.Tap("AttackDialog.QuickCheck");
    turn.Tap("AttackDialog.BottomFrame.ButtonsFrame.AcceptButton")
        .Wait("BattleDialog", 3000)
        .Tap("BattleDialog.BottomFrame.ButtonsFrame.StartButton")
        .Shot("result", 30000)
        .Key(13)
        .Wait("TurnDialog", most);
}

// Plays for at most `turns` turns or until the victory. Returns what the game left and the turn it
// reached.
PlayOutputs::Files PlayWonGame(const std::string& program, const std::string& screen, int turns, int& reached)
{
    WholeGameDriver driver(program, screen);
    std::string error;
    // Two taps on the players' down button leave the person and one computer.
    TurnScript first = driver.NewGame({"Brannock", "Ferra", "", 2});
    first.Shot("start");
    reached = 1;
    WholeGameLog::TurnState state;
    std::string person;
    bool quick = false;
    TurnScript turn = first;
    for (;;)
    {
        const std::string target = person.empty() ? "Ingdale" : Target(state, person);
        if (!target.empty())
        {
            Attack(turn, target, !quick, Rounds);
            quick = true;
        }
        else
            turn.EndTurn(Rounds);
        turn.Close();
        EXPECT_TRUE(driver.Run(turn, error)) << error;
        const WholeGameLog log = driver.LastLog();
        if (!error.empty() || log.Has("session: the game ends in victory") || reached == turns)
            break;
        if (person.empty())
        {
            const std::vector<std::string> players = log.Players();
            EXPECT_EQ(players.size(), 2u);
            if (players.empty())
                break;
            person = players.front();
        }
        state = log.LastStart(person);
        EXPECT_EQ(state.turn, reached + 1);
        reached = state.turn;
        turn = driver.Resume();
    }
    return PlayOutputs::Keep(driver.Outputs());
}
} // namespace

// The game against one computer, as far as the person gets in a few turns, the same twice.
TEST(WonGameTest, TheGameAgainstOneComputerPlaysTheSameTwice)
{
    int reached = 0;
    const auto first = PlayWonGame("marchfeud", "240x320", 6, reached);
    if (HasFailure())
        return;
    int again = 0;
    PlayOutputs::ExpectSame(first, PlayWonGame("marchfeud", "240x320", 6, again));
    EXPECT_EQ(again, reached);
    std::printf("the game against one computer reached turn %d\n", reached);
}
