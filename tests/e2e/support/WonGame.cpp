#include "tests/e2e/support/WonGame.h"

#include "tests/e2e/support/WholeGameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace
{
// The processor time of the finished processes this one started and waited for (the game's runs),
// in seconds.
double ChildProcessorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// The longest the computers' turns between two of the person's may take, in the run's own time.
constexpr int WonRounds = 120000;
// The fortress the person orders: timber stakes and towers, cheap and quick to raise.
const std::string Blueprint = "Palisade";

// The lands worth an attack: the ruler's lands next to the person's, the field army more than
// twice their garrison, by garrison. Free lands cost troops and money that the war needs.
std::vector<std::string> Targets(const WholeGameLog::TurnState& state, const std::string& player)
{
    const WholeGameLog::PlayerState* me = state.Player(player);
    std::vector<const WholeGameLog::LandState*> lands;
    for (const WholeGameLog::LandState* land : state.Borders(player))
        if (me && land->owner != "free" && land->garrison > 0 && land->garrison * 2 < me->field)
            lands.push_back(land);
    std::stable_sort(lands.begin(), lands.end(),
                     [](const auto* one, const auto* other) { return one->garrison < other->garrison; });
    std::vector<std::string> ids;
    for (const WholeGameLog::LandState* land : lands)
        ids.push_back(land->id);
    return ids;
}

// The attack on the land in the quick battle of the battle dialog, started at once, or with
// `onScreen` watched on the battle screen, switched to from the battle dialog; the result, which
// the script cannot tell, is answered as the rehearsal showed it. The attack dialog's quick check
// is the person's own option, kept from one attack to the next: `check` ticks it.
void Attack(TurnScript& turn, const std::string& land, bool check, bool onScreen)
{
    turn.Tap("land:" + land)
        .Tap("MapScreen.SummaryBar.ButtonsFrame.AttackButton")
        .Wait("AttackDialog", 3000)
        .Shot("attack");
    if (check)
        turn.Tap("AttackDialog.QuickCheck");
    turn.Tap("AttackDialog.BottomFrame.ButtonsFrame.AcceptButton").Wait("BattleDialog", 3000);
    if (onScreen)
        turn.Tap("BattleDialog.BottomFrame.ButtonsFrame.ViewButton")
            .Wait("BattleScreen", 3000)
            .Shot("battle-screen")
            .Tap("BattleScreen.ButtonsFrame.StartButton");
    else
        turn.Tap("BattleDialog.BottomFrame.ButtonsFrame.StartButton");
}

// The person's fortress shown on the battle screen; its works' options changed there (supplied
// before any other fortress), and a unit of the treasury's timber moved into the works' store;
// back to the map.
void VisitFortress(TurnScript& turn, const std::string& land)
{
    turn.Tap("land:" + land)
        .Tap("MapScreen.SummaryBar.ButtonsFrame.ShowCastleButton")
        .Wait("BattleScreen", 3000)
        .Shot("fortress")
        .Tap("BattleScreen.ButtonsFrame.OptionsButton")
        .Wait("OptionsDialog", 3000)
        .Tap("OptionsDialog.PriorityCheck")
        .Shot("options")
        .Tap("OptionsDialog.BottomFrame.ButtonsFrame.AcceptButton")
        .Wait("BattleScreen", 3000)
        .Tap("BattleScreen.ButtonsFrame.AllocateButton")
        .Wait("AllocateDialog", 3000)
        .Tap("AllocateDialog.Timber.AllocSpin")
        .Shot("allocation")
        .Tap("AllocateDialog.BottomFrame.ButtonsFrame.AcceptButton")
        .Wait("BattleScreen", 3000)
        .Tap("BattleScreen.ButtonsFrame.ShowMapButton")
        .Wait("MapScreen", 3000);
}

// A fortress ordered for the person's land that has none: the blueprint chosen from the dialog's
// list, the price paid; the fortress view of its foundation follows, over it the supplies the works
// need, given as the dialog offers them; back to the map.
void OrderFortress(TurnScript& turn, const std::string& land, const std::string& blueprint)
{
    turn.Tap("land:" + land)
        .Tap("MapScreen.SummaryBar.ButtonsFrame.BuildCastleButton")
        .Wait("FortressDialog", 3000)
        .Tap("FortressDialog.Blueprints")
        .Shot("blueprints")
        .Tap("Blueprints.*." + blueprint)
        .Shot("fortress-order")
        .Tap("FortressDialog.BottomFrame.ButtonsFrame.AcceptButton")
        .Wait("AllocateDialog", 3000)
        .Shot("foundation-supplies")
        .Tap("AllocateDialog.BottomFrame.ButtonsFrame.AcceptButton")
        .Wait("BattleScreen", 3000)
        .Shot("foundation")
        .Tap("BattleScreen.ButtonsFrame.ShowMapButton")
        .Wait("MapScreen", 3000);
}

// Militia of the field army moved into the guard of the land it stands on, which unrest threatens
// while nobody guards it.
void GuardLand(TurnScript& turn, const std::string& location)
{
    turn.Tap("land:" + location)
        .Tap("MapScreen.SummaryBar.ButtonsFrame.TransferButton")
        .Wait("TransferDialog", 3000)
        .Hold("TransferDialog.Kinds.Militia.GuardSpin", 500)
        .Shot("transfer")
        .Tap("TransferDialog.BottomFrame.ButtonsFrame.AcceptButton")
        .Wait("MapScreen", 3000);
}

// Troops bought for the field army on the land it stands on, which ends the turn once the question
// is answered: militia while the spin is held (it speeds up: as many as the treasury pays for, within
// the land's limit), and one archer, whose unit sheet is looked
// at first.
void RecruitField(TurnScript& turn, const std::string& location)
{
    const std::string kinds = "RecruitDialog.Kinds.";
    turn.Tap("land:" + location)
        .Tap("MapScreen.SideFrame.RecruitButton")
        .Wait("RecruitDialog", 3000)
        .Hold(kinds + "Militia.RightSpin", 3000)
        .Tap(kinds + "Archer.RightSpin")
        .Tap(kinds + "Archer.BranchButton")
        .Wait("MilitaryDialog", 2000)
        .Shot("unit-sheet")
        .Tap("MilitaryDialog")
        .Wait("RecruitDialog", 2000)
        .Shot("recruit")
        .Tap("RecruitDialog.BottomFrame.ButtonsFrame.AcceptButton")
        .Wait("MessageBox", 2000)
        .Tap("MessageBox.ButtonsFrame.YesButton");
}

// The treasury's care at the first turn: stone sold at the market while the spin is held, and the
// automatic trade's choices (armour sold each turn) from the trade dialog; then the upkeep the
// troops cost, and the question to send the field army home, refused; militia recruited into the
// guard of the home land, which the notice of pending recruits follows.
void Housekeeping(TurnScript& turn)
{
    turn.Tap("MapScreen.SideFrame.TradeButton")
        .Wait("TradeDialog", 3000)
        .Hold("TradeDialog.Goods.Stone.SellSpin", 600)
        .Shot("trade")
        .Tap("TradeDialog.BottomFrame.ButtonsFrame.ChoicesButton")
        .Wait("AutoTradeDialog", 3000)
        .Tap("AutoTradeDialog.SellArmor")
        .Shot("auto-trade")
        .Tap("AutoTradeDialog.BottomFrame.ButtonsFrame.AcceptButton")
        .Wait("TradeDialog", 3000)
        .Tap("TradeDialog.BottomFrame.ButtonsFrame.AcceptButton")
        .Wait("MapScreen", 3000)
        .Tap("MapScreen.SideFrame.UpkeepButton")
        .Wait("UpkeepDialog", 3000)
        .Shot("upkeep")
        .Tap("UpkeepDialog.BottomFrame.ButtonsFrame.DisbandButton")
        .Wait("DisbandDialog", 3000)
        .Shot("disband")
        .Key(27)
        .Wait("UpkeepDialog", 3000)
        .Key(27)
        .Wait("MapScreen", 3000)
        .Tap("MapScreen.SideFrame.RecruitButton")
        .Wait("RecruitDialog", 3000)
        .Tap("RecruitDialog.TopFrame.GuardCheck")
        .Hold("RecruitDialog.Kinds.Militia.RightSpin", 300)
        .Shot("recruit-guard")
        .Tap("RecruitDialog.BottomFrame.ButtonsFrame.AcceptButton")
        .Wait("MessageBox", 3000)
        .Key(13)
        .Wait("MapScreen", 3000);
}

// After the last ruler's last land fell: the victory's turn dialog, the start screen's victory page
// and, a tap on it, the hall of fame opened at the new entry.
void Triumph(TurnScript& turn)
{
    turn.Wait("TurnDialog", 5000)
        .Shot("victory")
        .Key(13)
        .Wait("MainScreen", 5000)
        .Shot("victory-page")
        .Tap("MainScreen.VictoryFrame")
        .Shot("fame", 1000);
}

// The forms the person's battle and the computer's turn open, in the order the rehearsal's log
// shows them after the person's battle started or turn ended: the result of the battle; an attack
// on the person's land asks whether to defend it, the battle may be watched in the battle dialog,
// and its result is told.
std::vector<std::string> Interruptions(const WholeGameLog& log, const std::string& person)
{
    std::vector<std::string> forms;
    bool ended = false;
    for (const std::string& line : log.Lines())
    {
        // What the program opens as it closes, the script given up, is nobody's question.
        if (line.rfind("script stopped", 0) == 0)
            break;
        if ((line.rfind("turn ", 0) == 0 && line.find(": " + person + " ends") != std::string::npos) ||
            line == "action BattleDialog.StartBattle" || line == "action BattleScreen.Start")
            ended = true;
        if (!ended || line.rfind("form shown ", 0) != 0)
            continue;
        const std::string form = line.substr(11);
        if (form == "DefendDialog" || form == "BattleDialog" || form == "VictoryDialog" ||
            form == "DefeatDialog" || form == "MessageBox")
            forms.push_back(form);
    }
    return forms;
}

// Whether the rehearsal's log shows the person's attack won: its battle's first result dialog, or
// a land handed over without a battle.
bool Won(const WholeGameLog& log)
{
    for (const std::string& line : log.Lines())
        if (line == "form shown VictoryDialog" || line == "form shown MessageBox")
            return true;
        else if (line == "form shown DefeatDialog")
            return false;
    return false;
}

// A spy sent to count the garrison of the land, and the scouts' success looked at.
void Spy(TurnScript& turn, const std::string& scout)
{
    turn.Tap("land:" + scout)
        .Tap("MapScreen.SummaryBar.ButtonsFrame.ScoutButton")
        .Wait("ScoutDialog", 3000)
        .Shot("scout")
        .Tap("ScoutDialog.BottomFrame.ButtonsFrame.AcceptButton")
        .Wait("ScoutSuccessDialog", 3000)
        .Shot("scouted")
        .Key(13)
        .Wait("MapScreen", 3000);
}

// The treasury of the ruler of the fortress robbed, which ends the turn once the question is
// answered; the outcome's message looked at and closed.
void Rob(TurnScript& turn, const std::string& fortress)
{
    turn.Tap("land:" + fortress)
        .Tap("MapScreen.SummaryBar.ButtonsFrame.RobberyButton")
        .Wait("RobberyDialog", 3000)
        .Shot("robbery")
        .Tap("RobberyDialog.BottomFrame.ButtonsFrame.AcceptButton")
        .Wait("MessageBox", 3000)
        .Tap("MessageBox.ButtonsFrame.YesButton")
        .Wait("MessageBox", 3000)
        .Shot("robbed")
        .Key(13);
}

// What the driver chose for a turn, from the state at its start and its rehearsals.
struct Plan
{
    // The land the second turn's spy counts ("" sends none).
    std::string scout;
    // The person's land the second turn orders a fortress for ("" none).
    std::string build;
    // The land attacked; "" robs `rob`, or else recruits troops for the field army.
    std::string target;
    // The foreign fortress whose ruler's treasury is robbed ("" none).
    std::string rob;
    // Whether the attack dialog's quick check is ticked.
    bool check = false;
    // Whether the attack leaves the person alone: the hall of fame follows.
    bool last = false;
    // The forms the battle and the computer's turn open, in order.
    std::vector<std::string> answers;
};

// The person's turn: what is looked at and done before the turn ends (in the second, a fortress
// ordered), then its end: the attack on the target, or else the robbery, or else troops recruited
// for the field army; the forms the battle and the computer's turn open answered; the next turn's
// dialog waited for, or after the last ruler's fall, the hall of fame.
TurnScript Turn(WholeGameDriver& driver, const WholeGameLog::TurnState& state, const std::string& person,
                const Plan& plan)
{
    TurnScript turn =
        state.turn <= 1 ? driver.NewGame({"Brannock", "Ferra", "", 2}).Shot("start") : driver.Resume();
    const WholeGameLog::PlayerState* me = state.Player(person);
    // The first turn's start is before any log: the person starts on the home land, a fortress.
    const std::string location = me ? me->location : "Eldmouth";
    if (state.turn <= 1)
    {
        Housekeeping(turn);
        VisitFortress(turn, location);
    }
    else if (state.turn == 2)
    {
        if (!plan.scout.empty())
            Spy(turn, plan.scout);
        GuardLand(turn, location);
    }
    if (!plan.build.empty())
        OrderFortress(turn, plan.build, Blueprint);
    if (!plan.target.empty())
        Attack(turn, plan.target, plan.check, state.turn <= 1);
    else if (!plan.rob.empty())
        Rob(turn, plan.rob);
    else
        RecruitField(turn, location);
    for (size_t index = 0; index < plan.answers.size(); ++index)
        WholeGameDriver::Answer(turn, plan.answers[index], index);
    if (plan.last)
        Triumph(turn);
    else
        turn.Wait("TurnDialog", WonRounds);
    return turn.Close();
}

} // namespace

// In the second turn the spy goes to the first land next to the person's whose
// rehearsal shows the scouts succeed; a fortress is ordered for the person's first land without
// one, and unless an attack is worth it, the ruler of the first fortress next to the person's
// lands is robbed. Each turn attacks the first land whose attack the rehearsal
// shows won, or else recruits; then it is rehearsed again with each form that the battle and the
// computer's turn opened answered, until it plays through to the person's next turn or to the hall
// of fame.
PlayOutputs::Files WonGame::Play(const std::string& program, const std::string& screen, int turns,
                                 int& reached, double* runMilliseconds)
{
    WholeGameDriver driver(program, screen);
    std::string error;
    reached = 1;
    WholeGameLog::TurnState state;
    state.turn = 1;
    const std::string person = "Ferra Oakhand";
    bool quick = false;
    for (;;)
    {
        Plan plan;
        plan.check = !quick;
        if (reached == 2)
        {
            // A fortress for the person's first land without one; the ruler next door robbed.
            for (const WholeGameLog::LandState& land : state.lands)
                if (land.owner == person && !land.fortress && plan.build.empty())
                    plan.build = land.id;
            for (const WholeGameLog::LandState* land : state.Borders(person))
                if (land->owner != "free" && land->fortress && plan.rob.empty())
                    plan.rob = land->id;
        }
        // The scouts go first in the turn: their rehearsal needs nothing after them.
        if (reached == 2)
            for (const WholeGameLog::LandState* land : state.Borders(person))
            {
                TurnScript scouting = driver.Resume();
                Spy(scouting, land->id);
                if (driver.Rehearse(scouting.Close()).Has("form shown ScoutSuccessDialog"))
                {
                    plan.scout = land->id;
                    break;
                }
            }
        const std::vector<std::string> candidates =
            reached == 1 ? std::vector<std::string>{"Ingdale"} : Targets(state, person);
        for (const std::string& land : candidates)
        {
            plan.target = land;
            if (Won(driver.Rehearse(Turn(driver, state, person, plan))))
                break;
            plan.target.clear();
        }
        TurnScript turn = driver.Blank();
        for (int rehearsal = 0; rehearsal < 8; ++rehearsal)
        {
            turn = Turn(driver, state, person, plan);
            const WholeGameLog log = driver.Rehearse(turn);
            if (log.Has("session: the game ends in victory") && !plan.last)
            {
                plan.last = true;
                continue;
            }
            const std::vector<std::string> seen = Interruptions(log, person);
            if (log.Count("wait @TurnDialog: active") >= 2 || seen.size() <= plan.answers.size())
                break;
            plan.answers = seen;
        }
        quick = quick || !plan.target.empty();
        const double start = ChildProcessorSeconds();
        EXPECT_TRUE(driver.Run(turn, error)) << error;
        if (runMilliseconds)
            *runMilliseconds += (ChildProcessorSeconds() - start) * 1000;
        const WholeGameLog log = driver.LastLog();
        if (!error.empty() || plan.last || reached == turns)
            break;
        if (reached == 1)
        {
            const std::vector<std::string> players = log.Players();
            EXPECT_EQ(players.size(), 2u);
            EXPECT_EQ(players.empty() ? "" : players.front(), person);
        }
        if (reached == 2)
        {
            EXPECT_NE(plan.scout, "") << "the scouts succeed somewhere";
            EXPECT_TRUE(log.Has("form shown ScoutSuccessDialog"));
        }
        const WholeGameLog::TurnState before = state;
        state = log.LastStart(person);
        EXPECT_EQ(state.turn, reached + 1);
        // What the turn did shows at the next one's start: the first turn's sales filled the
        // treasury; the militia moved into the second turn's guard stand there, unless the land
        // fell; troops recruited into an army that no battle touched meanwhile joined it.
        const WholeGameLog::PlayerState* then = before.Player(person);
        const WholeGameLog::PlayerState* now = state.Player(person);
        // The home fortress keeps the options and the timber its visit gave it.
        if (reached == 1 && now)
        {
            EXPECT_GT(now->money, 1500);
            const WholeGameLog::LandState* home = state.Land("Eldmouth");
            EXPECT_TRUE(home && home->first && home->supplied);
            EXPECT_NE(home ? home->store.find("Timber=") : std::string::npos, std::string::npos);
        }
        if (reached == 2 && then)
        {
            const WholeGameLog::LandState* guarded = state.Land(then->location);
            EXPECT_TRUE(guarded && (guarded->garrison > 0 || guarded->owner != person)) << then->location;
        }
        // The fortress ordered was paid for and stands on its land, its works raised from the
        // supplies given to them, unless the land fell.
        if (reached == 2 && !plan.build.empty())
        {
            EXPECT_TRUE(log.Has("fortress " + Blueprint + " laid on " + plan.build + ", paid"));
            const WholeGameLog::LandState* built = state.Land(plan.build);
            EXPECT_TRUE(built) << plan.build;
            if (built && built->owner == person)
            {
                EXPECT_EQ(built->blueprint, Blueprint);
                EXPECT_GT(built->integrity, 0);
            }
        }
        // The robbery filled the person's treasury from the ruler's, which the ruler's next turn
        // shows: what the fortress, its supplies, the scouts and the robbers cost is paid with it.
        if (reached == 2 && !plan.rob.empty() && plan.target.empty())
        {
            const WholeGameLog::LandState* robbed = before.Land(plan.rob);
            const std::string victim = robbed ? robbed->owner : "";
            const WholeGameLog::TurnState after = log.LastStart(victim);
            const WholeGameLog::PlayerState* was = before.Player(victim);
            const WholeGameLog::PlayerState* is = after.Player(victim);
            const WholeGameLog::PlayerState* mine = after.Player(person);
            EXPECT_TRUE(then && was && is && mine) << victim;
            if (then && was && is && mine)
            {
                EXPECT_LT(is->money * 3, was->money * 2);
                EXPECT_GT(mine->money, then->money);
            }
        }
        if (plan.target.empty() && plan.rob.empty() && plan.answers.empty() && then && now)
        {
            EXPECT_GT(now->field, then->field);
        }
        reached = state.turn;
    }
    const WholeGameLog log = driver.LastLog();
    EXPECT_TRUE(log.Has("session: the game ends in victory"));
    EXPECT_TRUE(log.Has("session: memory peak "));
    return PlayOutputs::Keep(driver.Outputs());
}
