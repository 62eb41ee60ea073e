// Whole games played by the real programs through their screens and dialogs, one human turn per
// run: each run's script is written from the state the run before logged at the turn's start,
// ends the turn, waits for the person's next turn and closes the program, which saves; the next
// run restores the save. Two plays of one game give the same logs, pictures and saves.

#include "tests/e2e/WholeGameDriver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace
{
// The longest the computers' turns between two of the person's may take, in the run's own time.
constexpr int Rounds = 120000;

// The first land of the list that the player's lands touch and `owner` holds ("free"; any other
// player's when empty; anyone's, free or not, for "*"); "" when there is none.
std::string BorderLand(const WholeGameLog::TurnState& state, const std::string& player,
                       const std::string& owner, bool withoutFortress)
{
    for (const WholeGameLog::LandState* land : state.Borders(player))
        if ((owner == "*" || (owner.empty() ? land->owner != "free" : land->owner == owner)) &&
            !(withoutFortress && land->fortress))
            return land->id;
    return "";
}

// E2E_KEEP=FOLDER keeps the logs and pictures of a play there, to look at.
std::map<std::string, std::string> Keep(std::map<std::string, std::string> outputs)
{
    if (const char* keep = std::getenv("E2E_KEEP"))
    {
        std::filesystem::create_directories(std::filesystem::path(keep) / "shots");
        for (const auto& [name, contents] : outputs)
            std::ofstream(std::filesystem::path(keep) / name, std::ios::binary) << contents;
    }
    return outputs;
}

// The lost game: four rulers on Fenreach; the person looks at the realm through several dialogs for
// three rounds and then surrenders. Returns what the game left behind.
std::map<std::string, std::string> PlayLostGame(const std::string& program, const std::string& screen)
{
    WholeGameDriver driver(program, screen);
    std::string error;
    const std::string buttons = "MapScreen.SummaryBar.ButtonsFrame.";

    // Turn 1: the realm's status and the production of the person's home land, selected at start.
    TurnScript first = driver.NewGame({"Brannock", "Ferra", "", 0});
    first.Menu("Status").Glance("", "StatusDialog", "status");
    first.Glance(buttons + "ProductionButton", "ProductionDialog", "production");
    first.EndTurn(Rounds).Close();
    EXPECT_TRUE(driver.Run(first, error)) << error;
    if (!error.empty())
        return Keep(driver.Outputs());
    const std::vector<std::string> players = driver.LastLog().Players();
    EXPECT_EQ(players.size(), 4u);
    if (players.empty())
        return Keep(driver.Outputs());
    const std::string person = players.front();

    // Turn 2: the lands, the help, and diplomacy with a neighbouring ruler.
    {
        const WholeGameLog::TurnState state = driver.LastLog().LastStart(person);
        EXPECT_EQ(state.turn, 2);
        TurnScript turn = driver.Resume();
        turn.Glance("MapScreen.SideBar.ExpandButton", "LandsDialog", "lands");
        turn.Glance("MapScreen.TitleBar.HelpButton", "HelpDialog", "help");
        const std::string ruler = BorderLand(state, person, "", false);
        EXPECT_NE(ruler, "") << "a ruler's land borders the person's";
        if (!ruler.empty())
            turn.Tap("land:" + ruler)
                .Tap(buttons + "DiplomacyButton")
                .Wait("DiplomacyDialog", 3000)
                .Shot("diplomacy")
                .Tap("DiplomacyDialog.GiftButton")
                .Wait("GiftDialog", 3000)
                .Shot("gift")
                .Key(27)
                .Glance("", "DiplomacyDialog", "diplomacy-again");
        turn.EndTurn(Rounds).Close();
        EXPECT_TRUE(driver.Run(turn, error)) << error;
        if (!error.empty())
            return Keep(driver.Outputs());
    }
    // Turn 3: the preferences, the field army's transfer at home, a scout to an unfortified
    // neighbour (sent nowhere), and a demand that ends the turn.
    {
        const WholeGameLog::TurnState state = driver.LastLog().LastStart(person);
        EXPECT_EQ(state.turn, 3);
        const WholeGameLog::PlayerState* me = state.Player(person);
        EXPECT_NE(me, nullptr);
        TurnScript turn = driver.Resume();
        turn.Menu("Prefs").Glance("", "PrefsDialog", "prefs");
        if (me)
            turn.Tap("land:" + me->location).Glance(buttons + "TransferButton", "TransferDialog", "transfer");
        const std::string open = BorderLand(state, person, "*", true);
        EXPECT_NE(open, "") << "an unfortified land borders the person's";
        if (!open.empty())
            turn.Tap("land:" + open).Glance(buttons + "ScoutButton", "ScoutDialog", "scout");
        // A demand sent to a neighbouring ruler is a diplomatic act, which ends the turn.
        const std::string ruler = BorderLand(state, person, "", false);
        EXPECT_NE(ruler, "") << "a ruler's land borders the person's";
        if (!ruler.empty())
            turn.Tap("land:" + ruler)
                .Tap(buttons + "DiplomacyButton")
                .Wait("DiplomacyDialog", 3000)
                .Tap("DiplomacyDialog.DemandButton")
                .Wait("DemandDialog", 3000)
                .Shot("demand")
                .Tap("DemandDialog.BottomFrame.ButtonsFrame.AcceptButton")
                .Wait("MessageBox", 3000)
                .Shot("demand-sent")
                .Key(13)
                .Wait("TurnDialog", Rounds);
        else
            turn.EndTurn(Rounds);
        turn.Close();
        EXPECT_TRUE(driver.Run(turn, error)) << error;
        if (!error.empty())
            return Keep(driver.Outputs());
    }
    // Turn 4: the surrender, and the defeat on the start screen.
    {
        TurnScript turn = driver.Resume();
        turn.Menu("Surrender").Wait("MessageBox", 2000).Tap("MessageBox.ButtonsFrame.YesButton");
        turn.Wait("MainScreen", 5000).Shot("defeat").Close();
        EXPECT_TRUE(driver.Run(turn, error)) << error;
        const WholeGameLog log = driver.LastLog();
        EXPECT_TRUE(log.Has("session: the game ends in defeat"));
        EXPECT_TRUE(log.Has("session: heap peak "));
    }
    std::map<std::string, std::string> outputs = driver.Outputs();
    EXPECT_EQ(outputs.count("Thornmarch.sav"), 0u) << "the defeat deletes the save";
    std::string logs;
    for (const auto& [name, contents] : outputs)
        if (name.rfind("run-", 0) == 0)
            logs += contents;
    for (const char* form : {"MainScreen", "TurnDialog", "GameMenu", "StatusDialog", "ProductionDialog",
                             "MessageBox", "ReportDialog", "LandsDialog", "HelpDialog", "DiplomacyDialog",
                             "PrefsDialog", "TransferDialog", "ScoutDialog", "GiftDialog", "DemandDialog"})
        EXPECT_NE(logs.find(std::string("form shown ") + form + "\n"), std::string::npos) << form;
    Keep(outputs);
    return outputs;
}

void ExpectSame(const std::map<std::string, std::string>& first,
                const std::map<std::string, std::string>& second)
{
    EXPECT_EQ(first.size(), second.size());
    for (const auto& [name, contents] : first)
    {
        auto other = second.find(name);
        ASSERT_NE(other, second.end()) << name;
        if (other->second == contents)
            continue;
        size_t at = 0;
        while (at < contents.size() && at < other->second.size() && contents[at] == other->second[at])
            ++at;
        ADD_FAILURE() << name << " differs between the two plays from byte " << at << ": "
                      << contents.substr(at, 80) << "\nagainst: " << other->second.substr(at, 80);
    }
}
} // namespace

// The lost game by each program at each size it is played at.
TEST(WholeGameTest, TheLostGamePlaysTheSameTwice)
{
    const struct
    {
        const char* program;
        const char* screen;
    } plays[] = {{"marchfeud", "240x320"}, {"marchfeud", "480x640"}, {"marchfeud-ce3", "240x320"}};
    for (const auto& play : plays)
    {
        SCOPED_TRACE(std::string(play.program) + " at " + play.screen);
        const auto first = PlayLostGame(play.program, play.screen);
        if (HasFailure())
            return;
        ExpectSame(first, PlayLostGame(play.program, play.screen));
    }
}
