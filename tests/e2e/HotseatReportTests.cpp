// Both people of a hotseat game read their own news by the real program: marchfeud in a program
// folder of its own, a fresh configuration whose registry holds a new hotseat game on Fenreach of
// Mattock Greave against Odile Sarn (no computers), run headless with an input script and --log.
// A first run starts the game (--new-game) and is closed at once; its log tells where the two live.
// The second run restores the save and plays several turns: each person sends the other a gift (by
// the map's envoys, or from the diplomacy dialog that the gift card of the turn start's report
// opens), and each turn start's report is read (a card tapped). Then the game menu's "Undo" and
// "Switch" (both answered yes, the switched-away game brought back from the start screen), each
// followed by the restored turn's report, and a last gift that hands the turn on.
//
// Every "report: built for NAME" line of the log names the person whose turn started last, and
// both people, the undo and the switch all have theirs.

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
const std::string Buttons = "MapScreen.SummaryBar.ButtonsFrame.";

// The rival's diplomacy dialog from the rival's land on the map.
void Envoys(TurnScript& turn, const std::string& land)
{
    turn.Tap("land:" + land).Tap(Buttons + "DiplomacyButton").Wait("DiplomacyDialog", 3000);
}

// From the diplomacy dialog: the gift sent, the question answered yes, the next turn's dialog
// waited for and closed.
void Gift(TurnScript& turn, const std::string& shot)
{
    turn.Tap("DiplomacyDialog.GiftButton")
        .Wait("GiftDialog", 3000)
        .Tap("GiftDialog.BottomFrame.ButtonsFrame.AcceptButton")
        .Wait("MessageBox", 3000)
        .Key(13)
        .Wait("TurnDialog", 5000)
        .Shot(shot)
        .Key(13);
}

// The report of the turn start pictured, its gift card (on the page `pages` turns reach) tapped,
// the giver's diplomacy dialog and the report closed.
void ReadReport(TurnScript& turn, const std::string& shot, int pages)
{
    turn.Wait("ReportDialog", 3000).Shot(shot);
    for (int page = 0; page < pages; ++page)
        turn.Tap("ReportDialog.PageButtons.RightButton");
    turn.Tap("ReportDialog.GiftCard")
        .Wait("DiplomacyDialog", 3000)
        .Key(27)
        .Wait("ReportDialog", 3000)
        .Key(27)
        .Wait("MapScreen", 3000);
}

// The land the log's "session: player NAME, colour ..., at LAND" line gives the player.
std::string HomeOf(const WholeGameLog& log, const std::string& player)
{
    const std::string start = "session: player " + player + ", ";
    for (const std::string& line : log.Lines())
        if (line.rfind(start, 0) == 0)
            if (const size_t at = line.rfind(", at "); at != std::string::npos)
                return line.substr(at + 5);
    return "";
}

bool RunProgram(TempFolder& scratch, const std::filesystem::path& program, const TurnScript& script,
                const std::string& name, bool newGame)
{
    scratch.Write(name + ".txt", script.Text());
    std::vector<std::string> arguments = {"--headless",
                                          "--screen",
                                          "240x320",
                                          "--script",
                                          scratch / (name + ".txt"),
                                          "--log",
                                          scratch / (name + ".log")};
    if (newGame)
        arguments.insert(arguments.begin() + 1, "--new-game");
    const ToolOutcome outcome = RunTool((program / "marchfeud").string().c_str(), scratch, arguments);
    EXPECT_EQ(outcome.exitCode, 0) << name << ": " << outcome.error;
    return outcome.exitCode == 0;
}
} // namespace

TEST(HotseatReportTest, EachPersonReadsOwnReportsAcrossTurnsUndoAndSwitch)
{
    TempFolder scratch;
    const std::filesystem::path program = scratch.Path() / "program";
    std::string error;
    ASSERT_TRUE(BuiltProgram::Stage(program, "marchfeud", error)) << error;
    scratch.Write("config/marchfeud/registry", ProgramFolder::TextValue("Map", "Fenreach") +
                                                   ProgramFolder::TextValue("GameType", "Hotseat") +
                                                   ProgramFolder::TextValue("Player1", "Corvel.Mattock") +
                                                   ProgramFolder::TextValue("Player2", "Corvel.Odile") +
                                                   ProgramFolder::NumberValue("FastMoves", 1) +
                                                   ProgramFolder::NumberValue("EnableMusic", 0));
    ScopedEnvironment environment;
    environment.Set("XDG_CONFIG_HOME", scratch / "config");

    TurnScript start(scratch.Path().string(), "");
    start.Wait("MapScreen", 10000, 0).Close();
    ASSERT_TRUE(RunProgram(scratch, program, start, "start", true));
    const WholeGameLog started(scratch / "start.log");
    const std::vector<std::string> players = started.Players();
    ASSERT_EQ(players.size(), 2u);
    const std::string& mattock = players[0];
    const std::string& odile = players[1];
    const std::string mattockHome = HomeOf(started, mattock);
    const std::string odileHome = HomeOf(started, odile);
    ASSERT_FALSE(mattockHome.empty());
    ASSERT_FALSE(odileHome.empty());

    // The restored first turn (no news yet): Mattock's gift by the envoys.
    TurnScript play(scratch.Path().string(), "");
    play.Wait("MapScreen", 10000, 0).Wait("TurnDialog", 5000).Shot("01-turn").Key(13).Wait("MapScreen", 3000);
    Envoys(play, odileHome);
    play.Shot("02-envoys");
    Gift(play, "03-odile-turn");
    // Odile answers from the gift's card: the act ends her turn from within the report.
    play.Wait("ReportDialog", 3000)
        .Shot("04-odile-report")
        .Tap("ReportDialog.GiftCard")
        .Wait("DiplomacyDialog", 3000)
        .Shot("05-card-envoys");
    Gift(play, "06-mattock-turn");
    // Mattock's second turn: the stock's news, then the gift's on the next page.
    ReadReport(play, "07-mattock-report", 1);
    Envoys(play, odileHome);
    Gift(play, "08-odile-turn");
    // Odile's second turn ends from her report's card again.
    play.Wait("ReportDialog", 3000)
        .Shot("09-odile-report")
        .Tap("ReportDialog.PageButtons.RightButton")
        .Tap("ReportDialog.GiftCard")
        .Wait("DiplomacyDialog", 3000);
    Gift(play, "10-mattock-turn");
    ReadReport(play, "11-mattock-report", 1);
    // Undo: the turn saved before, Mattock's second (Odile's ended from within its start and was
    // not saved as a start), with his report.
    play.Menu("Undo")
        .Wait("MessageBox", 3000)
        .Shot("12-undo")
        .Key(13)
        .Wait("TurnDialog", 5000)
        .Shot("13-undone");
    play.Key(13);
    ReadReport(play, "14-undone-report", 1);
    // Switch: the game parked, the start screen, the game brought back with Mattock's report.
    play.Menu("Switch")
        .Wait("MessageBox", 3000)
        .Shot("15-switch")
        .Key(13)
        .Wait("MainScreen", 5000)
        .Shot("16-main");
    play.Tap("MainScreen.MainMenu.Buttons.SwitchButton").Wait("TurnDialog", 5000).Key(13);
    ReadReport(play, "17-switched-report", 1);
    Envoys(play, odileHome);
    Gift(play, "18-odile-turn");
    ReadReport(play, "19-odile-report", 1);
    play.Shot("20-end").Close();
    ASSERT_TRUE(RunProgram(scratch, program, play, "play", false));

    const WholeGameLog log(scratch / "play.log");
    // Each report names the person whose turn started last.
    std::string current;
    std::vector<std::string> readers;
    for (const std::string& line : log.Lines())
    {
        if (line.rfind("turn ", 0) == 0 && line.size() > 7 &&
            line.compare(line.size() - 7, 7, " starts") == 0)
            if (const size_t colon = line.find(": "); colon != std::string::npos)
                current = line.substr(colon + 2, line.size() - 7 - colon - 2);
        const std::string built = "report: built for ";
        if (line.rfind(built, 0) != 0)
            continue;
        const std::string reader = line.substr(built.size(), line.find(", ", built.size()) - built.size());
        EXPECT_EQ(reader, current) << line;
        readers.push_back(reader);
    }
    const std::vector<std::string> expected = {odile, mattock, odile, mattock, mattock, mattock, odile};
    EXPECT_EQ(readers, expected);
    EXPECT_EQ(log.Count("session: restored"), 3) << "the run's start, the undo and the switch";
    EXPECT_EQ(log.Count("action GiftDialog.Accept"), 5);
    // Every report of the run holds the gift the other person sent.
    for (const std::string& player : {mattock, odile})
    {
        bool gift = false;
        for (const std::vector<std::string>& page : log.LastReport(player))
            for (const std::string& card : page)
                gift = gift || card == "GiftCard";
        EXPECT_TRUE(gift) << player;
    }
    EXPECT_FALSE(log.Has("script stopped"));
}
