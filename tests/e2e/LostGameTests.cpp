// The game lost end to end: the person against three computer rulers on Fenreach, played through
// the program's screens and dialogs one human turn per run (WholeGameDriver): the realm looked at
// through its dialogs, the console opened from the preferences and used to cheat, the neighbours
// dealt with by each act of diplomacy, and the game given up by "Surrender". Each run's script is
// written from the state the run before logged at the turn's start; two plays of the game give the
// same logs, pictures and saves.

#include "tests/e2e/PlayOutputs.h"
#include "tests/e2e/WholeGameDriver.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace
{
// The longest the computers' turns between two of the person's may take, in the run's own time.
constexpr int Rounds = 120000;
const std::string Buttons = "MapScreen.SummaryBar.ButtonsFrame.";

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

// The diplomacy dialog for the ruler of the land, from the map.
void Envoys(TurnScript& turn, const std::string& land)
{
    turn.Tap("land:" + land).Tap(Buttons + "DiplomacyButton").Wait("DiplomacyDialog", 3000);
}

// A question of the message box (pictured unless `shot` is empty) answered yes (Return) and the
// next human turn waited for: the act asked about ends the turn.
void YesEndsTurn(TurnScript& turn, const std::string& shot)
{
    turn.Wait("MessageBox", 3000);
    if (!shot.empty())
        turn.Shot(shot);
    turn.Key(13).Wait("TurnDialog", Rounds);
}

// Runs the turn's script, closing the program after it.
bool Play(WholeGameDriver& driver, TurnScript& turn)
{
    std::string error;
    turn.Close();
    EXPECT_TRUE(driver.Run(turn, error)) << error;
    return error.empty();
}

std::string Logs(const PlayOutputs::Files& outputs)
{
    std::string logs;
    for (const auto& [name, contents] : outputs)
        if (name.rfind("run-", 0) == 0)
            logs += contents;
    return logs;
}

// The first land of the map that the player holds; "" when there is none.
std::string LandOf(const WholeGameLog::TurnState& state, const std::string& player)
{
    for (const WholeGameLog::LandState& land : state.lands)
        if (land.owner == player)
            return land.id;
    return "";
}

// The diplomacy dialog for the first rival, from the relations dialog that a free land's envoys
// open (in a game of more than two) and the rival's row.
void FirstRival(TurnScript& turn, const WholeGameLog::TurnState& state, const std::string& person,
                const std::string& shot)
{
    turn.Tap("land:" + BorderLand(state, person, "free", false))
        .Tap(Buttons + "DiplomacyButton")
        .Wait("RelationsDialog", 3000);
    if (!shot.empty())
        turn.Shot(shot);
    turn.Tap("RelationsDialog.*.PlayerInfo").Wait("DiplomacyDialog", 3000);
}

// The first of the cards named that the report holds, and its page (from 0); "" when it holds none.
std::string Card(const std::vector<std::vector<std::string>>& report,
                 std::initializer_list<const char*> names, size_t& page)
{
    for (page = 0; page < report.size(); ++page)
        for (const std::string& card : report[page])
            for (const char* name : names)
                if (card == name)
                    return card;
    return "";
}

// The report opened again from the map screen, turned to the card's page and the card tapped.
void TapCard(TurnScript& turn, const std::string& card, size_t page)
{
    turn.Tap("MapScreen.SideBar.ReportButton").Wait("ReportDialog", 3000);
    for (size_t next = 0; next < page; ++next)
        turn.Tap("ReportDialog.PageButtons.RightButton");
    turn.Tap("ReportDialog." + card);
}

// The lost game by the program at the screen size. Returns what the game left behind.
PlayOutputs::Files PlayLostGame(const std::string& program, const std::string& screen)
{
    WholeGameDriver driver(program, screen);

    // Turn 1: the person's sheet from the new-game menu; the realm's status and the production of
    // the home land, selected at start; the console allowed by the preferences and opened from the
    // game menu, a command typed on the hardware keys and one on the on-screen keyboard (the
    // statistics), then the treasury set by a command, which marks the person as a cheat.
    WholeGameDriver::Choice choice{"Galdhaven", "Teodor", "", 0};
    choice.sheet = true;
    TurnScript turn = driver.NewGame(choice);
    turn.Menu("Status").Glance("", "StatusDialog", "status");
    turn.Glance(Buttons + "ProductionButton", "ProductionDialog", "production");
    turn.Menu("Prefs")
        .Wait("PrefsDialog", 3000)
        .Tap("PrefsDialog.PageCombo")
        .Tap("PageCombo.*.Tools")
        .Tap("PrefsDialog.Tools.ConsoleCheck")
        .Shot("prefs-console")
        .Tap("PrefsDialog.BottomFrame.ButtonsFrame.AcceptButton")
        .Wait("MapScreen", 3000);
    const std::string keys = "ConsoleDialog.KeyboardFrame.Keyboard.";
    turn.Menu("Console")
        .Wait("ConsoleDialog", 3000)
        .Tap("ConsoleDialog.BottomBar.ShrinkButton")
        .Type("connect system")
        .Key(13);
    for (const char* key :
         {"Lower.M", "Upper.E", "Lower.M", "Upper.O", "Upper.R", "Upper.Y", "Middle.Return"})
        turn.Tap(keys + key, 150);
    turn.Shot("statistics")
        .Type("disconnect")
        .Key(13)
        .Type("connect Teodor")
        .Key(13)
        .Type("stock Crowns 20000");
    turn.Key(13).Shot("console").Key(27).Wait("MapScreen", 3000);
    turn.EndTurn(Rounds);
    if (!Play(driver, turn))
        return PlayOutputs::Keep(driver.Outputs());
    const std::vector<std::string> players = driver.LastLog().Players();
    EXPECT_EQ(players.size(), 4u);
    if (players.size() < 3)
        return PlayOutputs::Keep(driver.Outputs());
    const std::string person = players.front();
    // The first rival in the relations dialog is courted with gifts and offered an alliance (ended
    // when it is accepted); the next rival not at war with the person is sent a declaration of war
    // and then offered peace.
    const std::string rival = players[1];
    std::string enemy = players[2];

    // Each later turn: its report pictured, a card that asks a question answered yes on the card,
    // then what the step does, which ends the turn with an act of diplomacy (or "End turn").
    enum class Step
    {
        Explore,
        Court,
        Ally,
        Breakup,
        War,
        Peace,
        Demand,
        Surrender
    };
    Step step = Step::Explore;
    WholeGameLog::TurnState before;
    int gifts = 0;
    bool surrendered = false;
    bool gifted = false;
    for (;;)
    {
        const WholeGameLog log = driver.LastLog();
        const WholeGameLog::TurnState state = log.LastStart(person);
        EXPECT_EQ(state.turn, driver.Runs() + 1);
        const WholeGameLog::PlayerState* me = state.Player(person);
        const WholeGameLog::RelationState* withRival = state.Relation(person, rival);
        // Of the other two rivals, the one to declare war on (chosen when the war is declared).
        const WholeGameLog::RelationState* withEnemy = state.Relation(person, enemy);
        if (!me || !withRival || !withEnemy || me->gone)
        {
            ADD_FAILURE() << "turn " << state.turn << " lacks the person's state";
            break;
        }
        // The report of the turn's start, which answers the act of the turn before, comes only once
        // the turn dialog closes: a rehearsal of the turn's start reads it.
        std::vector<std::vector<std::string>> report;
        if (step == Step::Breakup || step == Step::Demand || step == Step::Surrender)
        {
            TurnScript look = driver.Resume();
            report = driver.Rehearse(look.Close()).LastReport(person);
        }
        size_t page = 0;
        // What the act of the turn before did, as the turn's start shows it.
        if (gifted)
        {
            EXPECT_GT(withRival->rating, before.Relation(person, rival)->rating)
                << "a gift raises the esteem";
            gifted = false;
        }
        if (step == Step::Court)
        {
            if (withRival->rating >= 80 || gifts >= 12)
            {
                EXPECT_GE(withRival->rating, 80) << "twelve gifts win the rival's esteem";
                step = Step::Ally;
            }
        }
        else if (step == Step::War && before.Relation(person, rival)->level == "Alliance")
        {
            EXPECT_EQ(withRival->level, "Friendly") << "an ended alliance falls to friendship";
        }
        else if (step == Step::Peace)
        {
            EXPECT_EQ(withEnemy->level, "War") << "the declaration of war";
        }
        else if (step == Step::Demand)
        {
            EXPECT_NE(Card(report, {"AcceptPeaceCard", "RejectPeaceCard"}, page), "")
                << "the answer to peace";
        }
        else if (step == Step::Surrender)
        {
            EXPECT_NE(Card(report, {"AcceptDemandCard", "RejectDemandCard"}, page), "")
                << "the answer to the demand";
        }
        turn = driver.Resume();
        switch (step)
        {
        case Step::Explore:
            // The lands, the help, the preferences, the field army's transfer at home, a scout to
            // an unfortified neighbour (sent nowhere); the relations, a declaration of war asked
            // and refused, and the first gift.
            EXPECT_TRUE(me->cheat) << "the console's command marks the person";
            EXPECT_GT(me->money, 15000) << "the treasury set by the console";
            turn.Glance("MapScreen.SideBar.ExpandButton", "LandsDialog", "lands");
            turn.Glance("MapScreen.TitleBar.HelpButton", "HelpDialog", "help");
            turn.Menu("Prefs").Glance("", "PrefsDialog", "prefs");
            turn.Tap("land:" + me->location).Glance(Buttons + "TransferButton", "TransferDialog", "transfer");
            if (const std::string open = BorderLand(state, person, "*", true); !open.empty())
                turn.Tap("land:" + open).Glance(Buttons + "ScoutButton", "ScoutDialog", "scout");
            else
                ADD_FAILURE() << "no unfortified land borders the person's";
            FirstRival(turn, state, person, "relations");
            turn.Shot("diplomacy")
                .Tap("DiplomacyDialog.WarButton")
                .Wait("MessageBox", 3000)
                .Shot("war-asked")
                .Key(27)
                .Wait("DiplomacyDialog", 3000)
                .Tap("DiplomacyDialog.GiftButton")
                .Wait("GiftDialog", 3000)
                .Shot("gift")
                .Tap("GiftDialog.BottomFrame.ButtonsFrame.AcceptButton");
            YesEndsTurn(turn, "gift-asked");
            ++gifts;
            gifted = true;
            step = Step::Court;
            break;
        case Step::Court:
            // A gift a turn until the rival's esteem allows an alliance.
            FirstRival(turn, state, person, "");
            turn.Tap("DiplomacyDialog.GiftButton")
                .Wait("GiftDialog", 3000)
                .Tap("GiftDialog.BottomFrame.ButtonsFrame.AcceptButton");
            YesEndsTurn(turn, "gift-" + std::to_string(++gifts));
            gifted = true;
            break;
        case Step::Ally:
            FirstRival(turn, state, person, "");
            turn.Shot("esteemed").Tap("DiplomacyDialog.AllianceButton");
            YesEndsTurn(turn, "alliance");
            step = Step::Breakup;
            break;
        case Step::Breakup:
        {
            // The rival's answer, whose card opens the diplomacy dialog; an alliance is ended at once,
            // a refusal leaves the turn to the war.
            const std::string answer = Card(report, {"AcceptAllianceCard", "RejectAllianceCard"}, page);
            EXPECT_NE(answer, "") << "the answer to the alliance";
            if (!answer.empty())
            {
                TapCard(turn, answer, page);
                turn.Wait("DiplomacyDialog", 3000).Shot("alliance-answered");
            }
            step = Step::War;
            if (withRival->level == "Alliance")
            {
                turn.Tap("DiplomacyDialog.BreakupButton");
                YesEndsTurn(turn, "breakup");
                break;
            }
            if (!answer.empty())
                turn.Key(27).Wait("ReportDialog", 3000).Key(27).Wait("MapScreen", 3000);
        }
            [[fallthrough]];
        case Step::War:
            for (size_t other = players.size(); other-- > 2;)
                if (const WholeGameLog::RelationState* relation = state.Relation(person, players[other]);
                    relation && relation->level != "War")
                    enemy = players[other];
            withEnemy = state.Relation(person, enemy);
            EXPECT_NE(withEnemy->level, "War") << "a rival not at war with the person";
            Envoys(turn, LandOf(state, enemy));
            turn.Tap("DiplomacyDialog.WarButton");
            YesEndsTurn(turn, "war");
            step = Step::Peace;
            break;
        case Step::Peace:
            Envoys(turn, LandOf(state, enemy));
            turn.Shot("at-war").Tap("DiplomacyDialog.PeaceButton");
            YesEndsTurn(turn, "peace");
            step = Step::Demand;
            break;
        case Step::Demand:
            // The enemy's answer to the peace offer is on the report's cards.
            Envoys(turn, LandOf(state, enemy));
            turn.Tap("DiplomacyDialog.DemandButton")
                .Wait("DemandDialog", 3000)
                .Shot("demand")
                .Tap("DemandDialog.BottomFrame.ButtonsFrame.AcceptButton");
            YesEndsTurn(turn, "demand-asked");
            step = Step::Surrender;
            break;
        case Step::Surrender:
            turn.Menu("Surrender").Wait("MessageBox", 2000).Tap("MessageBox.ButtonsFrame.YesButton");
            turn.Wait("MainScreen", 5000).Shot("defeat");
            surrendered = true;
            break;
        }
        before = state;
        if (!Play(driver, turn) || surrendered)
            break;
    }
    const WholeGameLog log = driver.LastLog();
    EXPECT_TRUE(log.Has("session: the game ends in defeat"));
    EXPECT_TRUE(log.Has("session: heap peak "));

    PlayOutputs::Files outputs = driver.Outputs();
    EXPECT_EQ(outputs.count("Thornmarch.sav"), 0u) << "the defeat deletes the save";
    EXPECT_EQ(outputs.count("Thornmarch.hsc"), 0u) << "the lost game enters no hall of fame";
    const std::string logs = Logs(outputs);
    for (const char* form : {"MainScreen", "CharacterDialog", "TurnDialog", "GameMenu", "StatusDialog",
                             "ProductionDialog", "MessageBox", "ReportDialog", "LandsDialog", "HelpDialog",
                             "RelationsDialog", "DiplomacyDialog", "PrefsDialog", "ConsoleDialog",
                             "SystemDialog", "TransferDialog", "ScoutDialog", "GiftDialog", "DemandDialog"})
        EXPECT_NE(logs.find(std::string("form shown ") + form + "\n"), std::string::npos) << form;
    return PlayOutputs::Keep(outputs);
}
// The lost game by each program at each size it is played at, each a suite of its own so that
// they may run side by side.
void PlaysTheSameTwice(const std::string& program, const std::string& screen)
{
    const auto first = PlayLostGame(program, screen);
    if (!::testing::Test::HasFailure())
        PlayOutputs::ExpectSame(first, PlayLostGame(program, screen));
}
} // namespace

TEST(LostGameTest, PlaysTheSameTwiceWithEveryActOfDiplomacy)
{
    PlaysTheSameTwice("marchfeud", "240x320");
}

TEST(LostGameWideTest, PlaysTheSameTwiceAt480x640)
{
    PlaysTheSameTwice("marchfeud", "480x640");
}

TEST(LostGameCe3Test, PlaysTheSameTwiceByTheCe3Program)
{
    PlaysTheSameTwice("marchfeud-ce3", "240x320");
}
