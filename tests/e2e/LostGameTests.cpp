// The game lost end to end: the person against three computer rulers on Fenreach, played through
// the program's screens and dialogs one human turn per run (WholeGameDriver): the realm looked at
// through its dialogs, the console opened from the preferences and used to cheat, the neighbours
// dealt with by each act of diplomacy, a computer's offer of alliance accepted on its report card
// and the alliance ended, and the game given up by "Surrender" (an attack a ruler at war brings is
// met by defending the land). Each run's script is written from the state the run before logged at the turn's
// start (and from rehearsals of the turn, for what the computers' turns bring); two plays of the
// game give the same logs, pictures and saves. Before the last turn, the game's save with one byte
// flipped is refused on the start screen, kept, and set aside with its undo by a new game.

#include "tests/e2e/support/PlayOutputs.h"
#include "tests/e2e/support/WholeGameDriver.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/media/support/GoldenPicture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace
{
// The longest the computers' turns between two of the person's may take, in the run's own time.
constexpr int LostRounds = 120000;
// How often the realm's status is looked at in the turn before the rival offers its alliance.
constexpr int FirstLooks = 6;
const std::string LostButtons = "MapScreen.SummaryBar.ButtonsFrame.";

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
void LostEnvoys(TurnScript& turn, const std::string& land)
{
    turn.Tap("land:" + land).Tap(LostButtons + "DiplomacyButton").Wait("DiplomacyDialog", 3000);
}

// A question of the message box (pictured unless `shot` is empty) answered yes (Return): the act
// asked about ends the turn.
void YesEnds(TurnScript& turn, const std::string& shot)
{
    turn.Wait("MessageBox", 3000);
    if (!shot.empty())
        turn.Shot(shot);
    turn.Key(13);
}

// "End turn" and its question answered yes.
void Ends(TurnScript& turn)
{
    turn.Tap("MapScreen.SideBar.TurnButton")
        .Wait("MessageBox", 2000)
        .Tap("MessageBox.ButtonsFrame.YesButton");
}

// A turn's script up to the act that ends it, finished: the forms the computers' turns open
// answered and the next human turn waited for.
struct Ending
{
    TurnScript script;
    // The cards of the next turn's report, page by page, when the turn was rehearsed.
    std::vector<std::vector<std::string>> report;
};

// The turn finished by the driver (WholeGameDriver::Finish), rehearsed when asked.
Ending Finish(WholeGameDriver& driver, const TurnScript& body, const std::string& person, bool rehearse)
{
    Ending ending{body, {}};
    ending.script = driver.Finish(body, person, rehearse, &ending.report);
    return ending;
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

// Whether a land of the other player touches one of the player's.
bool Touches(const WholeGameLog::TurnState& state, const std::string& player, const std::string& other)
{
    for (const WholeGameLog::LandState* land : state.Borders(player))
        if (land->owner == other)
            return true;
    return false;
}

// The level of the two players' relation in the first state the log notes after the player's turn
// ended ("state: relation A, with B, level ID, rating R" at the next ruler's turn start); "" when
// it notes none.
std::string LevelAfter(const WholeGameLog& log, const std::string& player, const std::string& other)
{
    bool ended = false;
    for (const std::string& line : log.Lines())
    {
        ended =
            ended || (line.rfind("turn ", 0) == 0 && line.find(": " + player + " ends") != std::string::npos);
        if (!ended || line.rfind("state: relation ", 0) != 0 || line.find(player) == std::string::npos ||
            line.find(other) == std::string::npos)
            continue;
        const size_t level = line.find(", level ");
        return level == std::string::npos ? ""
                                          : line.substr(level + 8, line.find(',', level + 8) - level - 8);
    }
    return "";
}

// The diplomacy dialog for the first rival, from the relations dialog that a free land's envoys
// open (in a game of more than two) and the rival's row.
void FirstRival(TurnScript& turn, const WholeGameLog::TurnState& state, const std::string& person,
                const std::string& shot)
{
    turn.Tap("land:" + BorderLand(state, person, "free", false))
        .Tap(LostButtons + "DiplomacyButton")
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

// The game's real save, one byte of a computer's object id flipped (that ruler would vanish, and the
// game end in a victory that deletes both saves): a start refuses it and says so over the start
// screen (the golden "damaged-save-lost-game-SCREEN", which both programs draw alike), the save and
// its undo stay byte for byte, and a new game from the start screen sets both aside. Both runs are
// rehearsals: the game goes on from its own save.
void RefusesItsSaveDamaged(WholeGameDriver& driver, const std::string& program, const std::string& screen)
{
    using Files = std::map<std::string, std::string>;
    const std::filesystem::path saved = driver.Folder() / "Thornmarch.sav";
    const std::string good = TempFolder::Read(saved.string());
    const std::string undo = TempFolder::Read((driver.Folder() / "Thornmarch.und").string());
    ASSERT_FALSE(good.empty());
    ASSERT_FALSE(undo.empty()) << "the game has its undo";
    const std::size_t cpu = good.find(std::string("CPUPlayer\0", 10));
    ASSERT_NE(cpu, std::string::npos);
    std::string damaged = good;
    damaged[cpu + 13] = char(damaged[cpu + 13] ^ 0x80);
    std::ofstream(saved, std::ios::binary | std::ios::trunc) << damaged;

    const std::string golden = "damaged-save-lost-game-" + screen;
    const std::filesystem::path shot = GoldenPicture::ShotPath(golden, program);
    TurnScript told(shot.parent_path().string(), "");
    told.Wait("MessageBox", 10000, 0).Shot(shot.stem().string()).Close();
    Files left;
    const WholeGameLog refused = driver.Rehearse(told, &left);
    EXPECT_TRUE(refused.Has("session: Thornmarch.sav is damaged: "));
    EXPECT_TRUE(refused.Has("wait @MessageBox: active"));
    EXPECT_FALSE(refused.Has("session: restored"));
    EXPECT_EQ(GoldenPicture::Compare(golden, program), "");
    EXPECT_EQ(left, (Files{{"Thornmarch.sav", damaged}, {"Thornmarch.und", undo}}))
        << "the save and its undo are kept byte for byte";

    TurnScript fresh = driver.Blank();
    fresh.Wait("MessageBox", 10000, 0)
        .Tap("MessageBox.ButtonsFrame.CloseButton")
        .Tap("MainScreen.MainMenu.Buttons.NewGameButton")
        .Tap("MainScreen.NewGameMenu.FooterFrame.StartButton")
        .Wait("TurnDialog", 10000)
        .Close();
    (void)driver.Rehearse(fresh, &left);
    EXPECT_EQ(left["Thornmarch.old"], damaged) << "the damaged save set aside";
    EXPECT_EQ(left["Thornmarch.old.und"], undo) << "the good game before it set aside too";
    EXPECT_EQ(left.count("Thornmarch.sav"), 1u) << "the new game saved";
    std::ofstream(saved, std::ios::binary | std::ios::trunc) << good;
}

// The lost game by the program at the screen size, played turn by turn: the first turn, then each
// later one by the step it takes, the state that passes from turn to turn kept here.
class LostGame
{
public:
    LostGame(const std::string& program, const std::string& screen)
        : program(program), screen(screen), driver(program, screen)
    {
    }

    // Plays the game to its defeat; returns what the game left behind.
    PlayOutputs::Files PlayThrough()
    {
        if (!FirstTurn())
            return PlayOutputs::Keep(driver.Outputs());
        while (NextTurn())
        {
        }
        return Lost();
    }

private:
    // Each later turn: its report pictured, then what the step does, up to the act of diplomacy
    // (or "End turn") that ends the turn; a turn whose next report is read, or which a ruler at war
    // with the person may interrupt with an attack, is rehearsed first.
    enum class Step
    {
        Explore,
        Court,
        Wait,
        Accept,
        Ally,
        Answered,
        War,
        Peace,
        Demand,
        Surrender
    };

    // Turn 1: the person's sheet from the new-game menu; the realm's status and the production of
    // the home land, selected at start; the console allowed by the preferences and opened from the
    // game menu, a command typed on the hardware keys and one on the on-screen keyboard (the
    // statistics), then the treasury and the field army set by commands, which mark the person as
    // a cheat. The person serves the realm of two of the computers, and the army makes the person
    // stronger than either: the two things a computer's council likes in a neighbour it would ally
    // with. False when the game cannot go on.
    bool FirstTurn()
    {
        WholeGameDriver::Choice choice{"Wendmere", "Nim", "", 0};
        choice.sheet = true;
        TurnScript turn = driver.NewGame(choice);
        turn.Menu("Status").Glance("", "StatusDialog", "status");
        turn.Glance(LostButtons + "ProductionButton", "ProductionDialog", "production");
        WholeGameDriver::AllowConsole(turn, "prefs-console");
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
            .Type("connect Nim")
            .Key(13)
            .Type("stock Crowns 20000")
            .Key(13)
            .Type("campaign Elite 100");
        turn.Key(13).Shot("console").Key(27).Wait("MapScreen", 3000);
        turn.EndTurn(LostRounds);
        if (!Play(driver, turn))
            return false;
        players = driver.LastLog().Players();
        EXPECT_EQ(players.size(), 4u);
        if (players.size() < 3)
            return false;
        person = players.front();
        // The rival courted with gifts: the first ruler of the person's realm (who starts on
        // friendly terms) whose land touches the person's. Once its esteem allows, it offers an
        // alliance on a report card, where the person accepts and, from the card's diplomacy
        // dialog, ends it at once; then the person offers it anew. Another ruler not at war with
        // the person is sent a declaration of war, then offered peace, then sent a demand.
        const WholeGameLog::TurnState first = driver.LastLog().LastStart(person);
        for (const WholeGameLog::LandState* land : first.Borders(person))
            if (const WholeGameLog::RelationState* relation = first.Relation(person, land->owner);
                rival.empty() && relation && relation->level == "Friendly")
                rival = land->owner;
        EXPECT_NE(rival, "") << "a friendly ruler next to the person";
        return !rival.empty();
    }

    // One later turn, from the state its start logged; false once the game is over or cannot go on.
    bool NextTurn()
    {
        const WholeGameLog log = driver.LastLog();
        const WholeGameLog::TurnState state = log.LastStart(person);
        EXPECT_EQ(state.turn, driver.Runs() + 1);
        const WholeGameLog::PlayerState* me = state.Player(person);
        if (!me || !state.Relation(person, rival) || me->gone)
        {
            ADD_FAILURE() << "turn " << state.turn << " lacks the person's state";
            return false;
        }
        CheckTheTurnBefore(log, state);
        bool threatened = false;
        for (const WholeGameLog::RelationState& relation : state.relations)
            if ((relation.player == person || relation.with == person) && relation.level == "War")
                threatened = true;
        TurnScript turn = driver.Resume();
        Step next = TakeStep(state, *me, turn);
        before = state;
        if (step == Step::Surrender)
        {
            RefusesItsSaveDamaged(driver, program, screen);
            (void)Play(driver, turn);
            return false;
        }
        Ending ending{turn, {}};
        if (step == Step::Wait)
            ending = AwaitOffer(turn, next);
        else
            ending = Finish(driver, turn, person,
                            threatened || next == Step::Answered || next == Step::Demand ||
                                next == Step::Surrender);
        report = ending.report;
        step = next;
        return Play(driver, ending.script);
    }

    // What the act of the turn before did, as the turn's start shows it; the courting ends when the
    // rival's esteem allows an alliance.
    void CheckTheTurnBefore(const WholeGameLog& log, const WholeGameLog::TurnState& state)
    {
        const WholeGameLog::RelationState* withRival = state.Relation(person, rival);
        size_t page = 0;
        if (gifted)
        {
            EXPECT_GT(withRival->rating, before.Relation(person, rival)->rating)
                << "a gift raises the esteem";
            gifted = false;
        }
        if (step == Step::Court && (withRival->rating >= 80 || gifts >= 6))
        {
            EXPECT_GE(withRival->rating, 80) << "gifts win the rival's esteem";
            step = Step::Wait;
        }
        else if (step == Step::Ally)
        {
            EXPECT_EQ(LevelAfter(log, person, rival), "Alliance") << "the offer accepted on its card";
            EXPECT_EQ(withRival->level, "Friendly") << "an ended alliance falls to friendship";
            EXPECT_GE(withRival->rating, 80) << "the esteem outlasts the alliance";
        }
        else if (step == Step::Peace)
        {
            const WholeGameLog::RelationState* withEnemy = state.Relation(person, enemy);
            EXPECT_TRUE(withEnemy && withEnemy->level == "War") << "the declaration of war";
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
    }

    // The turn's script up to the act that ends it, by the step; the step the next turn takes.
    Step TakeStep(const WholeGameLog::TurnState& state, const WholeGameLog::PlayerState& me, TurnScript& turn)
    {
        switch (step)
        {
        case Step::Explore:
            return Explore(state, me, turn);
        case Step::Court:
            // A gift a turn to the rival until its esteem allows an alliance.
            LostEnvoys(turn, LandOf(state, rival));
            turn.Tap("DiplomacyDialog.GiftButton")
                .Wait("GiftDialog", 3000)
                .Tap("GiftDialog.BottomFrame.ButtonsFrame.AcceptButton");
            YesEnds(turn, "gift-" + std::to_string(++gifts));
            gifted = true;
            return Step::Court;
        case Step::Wait:
            return Step::Wait;
        case Step::Accept:
            return Accept(turn);
        case Step::Ally:
            LostEnvoys(turn, LandOf(state, rival));
            turn.Shot("esteemed").Tap("DiplomacyDialog.AllianceButton");
            YesEnds(turn, "alliance");
            return Step::Answered;
        case Step::Answered:
            Answered(state, turn);
            return War(state, turn);
        case Step::War:
            return War(state, turn);
        case Step::Peace:
            LostEnvoys(turn, LandOf(state, enemy));
            turn.Shot("at-war").Tap("DiplomacyDialog.PeaceButton");
            YesEnds(turn, "peace");
            return Step::Demand;
        case Step::Demand:
            // The enemy's answer to the peace offer is on the report's cards.
            LostEnvoys(turn, LandOf(state, enemy));
            turn.Tap("DiplomacyDialog.DemandButton")
                .Wait("DemandDialog", 3000)
                .Shot("demand")
                .Tap("DemandDialog.BottomFrame.ButtonsFrame.AcceptButton");
            YesEnds(turn, "demand-asked");
            return Step::Surrender;
        case Step::Surrender:
            turn.Menu("Surrender").Wait("MessageBox", 2000).Tap("MessageBox.ButtonsFrame.YesButton");
            turn.Wait("MainScreen", 5000).Shot("defeat");
            return Step::Surrender;
        }
        return step;
    }

    // The lands, the help, the preferences, the field army's transfer at home, a scout to an
    // unfortified neighbour (sent nowhere); the relations, a declaration of war on the first ruler
    // listed asked and refused, and a gift sent to that ruler instead (which keeps a hostile
    // neighbour from sinking into war for a while).
    Step Explore(const WholeGameLog::TurnState& state, const WholeGameLog::PlayerState& me, TurnScript& turn)
    {
        EXPECT_TRUE(me.cheat) << "the console's command marks the person";
        EXPECT_GT(me.money, 15000) << "the treasury set by the console";
        turn.Glance("MapScreen.SideBar.ExpandButton", "LandsDialog", "lands");
        turn.Glance("MapScreen.TitleBar.HelpButton", "HelpDialog", "help");
        turn.Menu("Prefs").Glance("", "PrefsDialog", "prefs");
        turn.Tap("land:" + me.location).Glance(LostButtons + "TransferButton", "TransferDialog", "transfer");
        if (const std::string open = BorderLand(state, person, "*", true); !open.empty())
            turn.Tap("land:" + open).Glance(LostButtons + "ScoutButton", "ScoutDialog", "scout");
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
        YesEnds(turn, "gift-asked");
        return Step::Court;
    }

    // The rival's offer is accepted on its card, which leaves the turn running; tapped again, the
    // card opens the diplomacy dialog, where the new alliance is ended.
    Step Accept(TurnScript& turn)
    {
        size_t page = 0;
        const std::string offer = Card(report, {"ProposeAllianceCard"}, page);
        EXPECT_NE(offer, "") << "the rival's offer";
        TapCard(turn, offer, page);
        turn.Wait("MessageBox", 3000)
            .Shot("offer-asked")
            .Key(13)
            .Wait("ReportDialog", 3000)
            .Shot("offer-accepted")
            .Tap("ReportDialog." + offer)
            .Wait("DiplomacyDialog", 3000)
            .Shot("allied")
            .Tap("DiplomacyDialog.BreakupButton");
        YesEnds(turn, "breakup");
        return Step::Ally;
    }

    // The rival's answer, whose card opens the diplomacy dialog; the turn goes on to the war.
    void Answered(const WholeGameLog::TurnState& state, TurnScript& turn)
    {
        size_t page = 0;
        const std::string answer = Card(report, {"AcceptAllianceCard", "RejectAllianceCard"}, page);
        EXPECT_NE(answer, "") << "the answer to the alliance";
        if (answer == "AcceptAllianceCard")
        {
            EXPECT_EQ(state.Relation(person, rival)->level, "Alliance") << "the alliance accepted";
        }
        if (!answer.empty())
        {
            TapCard(turn, answer, page);
            turn.Wait("DiplomacyDialog", 3000)
                .Shot("alliance-answered")
                .Key(27)
                .Wait("ReportDialog", 3000)
                .Key(27)
                .Wait("MapScreen", 3000);
        }
    }

    // The enemy: a ruler not at war with the person, best one whose lands keep away from the
    // person's (its troops cannot reach them), sent a declaration of war.
    Step War(const WholeGameLog::TurnState& state, TurnScript& turn)
    {
        for (bool away : {false, true})
            for (size_t other = players.size(); other-- > 1;)
                if (const WholeGameLog::RelationState* relation = state.Relation(person, players[other]);
                    players[other] != rival && relation && relation->level != "War" &&
                    (!away || !Touches(state, person, players[other])))
                    enemy = players[other];
        EXPECT_NE(enemy, "") << "a ruler not at war with the person";
        if (enemy.empty())
            enemy = players[1] == rival ? players[2] : players[1];
        LostEnvoys(turn, LandOf(state, enemy));
        turn.Tap("DiplomacyDialog.WarButton");
        YesEnds(turn, "war");
        return Step::Peace;
    }

    // The rival's council draws its choices from the clock at its turn's start, so how long the
    // person's turn lasts decides whether it offers the alliance now: rehearsals of the turn, with
    // the realm's status looked at a number of times before it ends, find a length after which the
    // next turn's report brings the offer (the search starts with the number that served when this
    // game was written). Without one the turn ends at once and the next turn tries again.
    Ending AwaitOffer(const TurnScript& turn, Step& next)
    {
        Ending ending{turn, {}};
        size_t page = 0;
        for (int looks : {FirstLooks, 0, 1, 2, 3, 4, 5})
        {
            TurnScript body = turn;
            for (int look = 0; look < looks; ++look)
                body.Menu("Status").Wait("StatusDialog", 3000).Key(27).Wait("MapScreen", 3000);
            Ends(body);
            Ending tried = Finish(driver, body, person, true);
            const bool offered = Card(tried.report, {"ProposeAllianceCard"}, page) != "";
            if (looks == 0 || offered)
                ending = tried;
            if (offered)
            {
                next = Step::Accept;
                break;
            }
        }
        if (next == Step::Wait && ++waits >= 4)
        {
            ADD_FAILURE() << "the rival offers no alliance";
            next = Step::Ally;
        }
        return ending;
    }

    // The defeat: the save deleted, no hall of fame, and every form the game was to show shown.
    PlayOutputs::Files Lost()
    {
        const WholeGameLog log = driver.LastLog();
        EXPECT_TRUE(log.Has("session: the game ends in defeat"));
        EXPECT_TRUE(log.Has("session: memory peak "));

        PlayOutputs::Files outputs = driver.Outputs();
        EXPECT_EQ(outputs.count("Thornmarch.sav"), 0u) << "the defeat deletes the save";
        EXPECT_EQ(outputs.count("Thornmarch.hsc"), 0u) << "the lost game enters no hall of fame";
        const std::string logs = Logs(outputs);
        for (const char* form :
             {"MainScreen", "CharacterDialog", "TurnDialog", "GameMenu", "StatusDialog", "ProductionDialog",
              "MessageBox", "ReportDialog", "LandsDialog", "HelpDialog", "RelationsDialog", "DiplomacyDialog",
              "PrefsDialog", "ConsoleDialog", "SystemDialog", "TransferDialog", "ScoutDialog", "GiftDialog",
              "DemandDialog"})
            EXPECT_NE(logs.find(std::string("form shown ") + form + "\n"), std::string::npos) << form;
        return PlayOutputs::Keep(outputs);
    }

    const std::string program;
    const std::string screen;
    WholeGameDriver driver;
    std::vector<std::string> players;
    std::string person;
    std::string rival;
    std::string enemy;
    Step step = Step::Explore;
    WholeGameLog::TurnState before;
    int gifts = 0;
    int waits = 0;
    bool gifted = false;
    // The report of the turn's start, as the rehearsal of the turn before showed it.
    std::vector<std::vector<std::string>> report;
};
// The lost game by each program at each size it is played at, each a suite of its own so that
// they may run side by side.
void PlaysTheSameTwice(const std::string& program, const std::string& screen)
{
    const auto first = LostGame(program, screen).PlayThrough();
    if (::testing::Test::HasFailure())
        return;
    const auto second = LostGame(program, screen).PlayThrough();
    PlayOutputs::ExpectSame(first, second);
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
