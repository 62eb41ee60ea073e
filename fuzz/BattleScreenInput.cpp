// Taps, drags, keys, the screen's actions and the waits between them, over the battle screen of a
// new game of two people on Fenreach in the whole game application on the headless host over the
// build's archives: the second byte picks the fortress view of the current person's land, opened
// from the map screen, or an attack of the current player, playing as a computer, on a land of the
// other person, shown to the defender on the screen (the defence accepted, the battle waiting for
// its start). Taps fall anywhere, more of them on the title bar and the buttons; key presses answer
// questions (Enter, Escape) or scroll (arrows); the screen's own actions ("TurnLeft", "Start",
// "Retreat", "QuickBattle", ...) run at their times among the taps and keys, as a person runs them
// by the screen's buttons (none while a modal window is open over the screen); the battle ticks on
// its timer as the waits let the clock run. Half a second after the input's last step any window
// left open closes and a battle still going on ends, the defending person's side giving up (as the
// harness ends a battle that outlasts its grace), and the fortress view is left for the map as its
// button leaves it. Nothing may crash or read freed memory, no screen may show a battle after it
// ended, the game ends without persistent objects left (it is started once and restored for every
// input, RunningGame.h; the turn dialog the restored game opens closes at once), and once an
// application is gone the framework heap is back where it started.
//
// Bytes: the first chooses the screen (ScreenShapes.h), the second the view or the attack; then
// four a step: the kind, two coordinates or choices, and the wait before the step (up to 510 ms;
// the waits of an input together at most MaxWaits, after which the steps come at once, so that an
// input of long waits over a redrawing view cannot take a pass's time).

#include "app/dialogs/BattleDialog.h"
#include "app/screens/BattleScreen.h"
#include "app/screens/MapScreen.h"
#include "battle/core/Battle.h"
#include "battle/units/BattleSide.h"
#include "foundation/memory/MallocHeap.h"
#include "fuzz/RunningGame.h"
#include "fuzz/ScreenMutator.h"
#include "fuzz/WholeGameSchedule.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/NewGamePreferences.h"
#include "ui/actions/Action.h"
#include "ui/app/Application.h"
#include "ui/timers/Timer.h"
#include "world/diplomacy/Relation.h"
#include "world/fortress/Fortress.h"
#include "world/map/Land.h"
#include "world/military/Army.h"
#include "world/people/Character.h"
#include "world/players/Player.h"
#include "world/rules/World.h"
#include "world/session/Session.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The virtual milliseconds an input's waits may add up to.
constexpr DWORD MaxWaits = 10000;

const char* const Actions[] = {"TurnLeft", "TurnRight",   "TurnRound",   "Allocate",    "ShowMap", "Options",
                               "Start",    "TogglePause", "QuickBattle", "ToggleWalls", "Retreat"};
constexpr std::size_t ActionCount = sizeof(Actions) / sizeof(Actions[0]);

// Runs the screen's actions at their times, then, once the input is over, ends the battle: any
// window left open closes and the defending person's side gives up, as the harness ends a battle
// left after its grace. The times count from the driver's start, or, for a battle, from the tick
// that first finds the battle screen open, as the script's steps after its opening do, so that an
// action keeps its place among the taps and keys.
class Driver : public Timer
{
public:
    Driver(GameHarness& game, std::vector<std::pair<DWORD, const char*>> actions, DWORD end, bool fromScreen)
        : Timer(10, true), game(game), actions(std::move(actions)), end(end), fromScreen(fromScreen),
          start(game.Clock())
    {
    }

protected:
    void OnTimer() override
    {
        if (BattleScreen* screen = BattleScreen::Current(); screen && screen->IsOpen() && !screenSeen)
        {
            screenSeen = true;
            if (fromScreen)
                start = game.Clock();
        }
        if (fromScreen && !screenSeen)
            return;
        const DWORD now = game.Clock() - start;
        Application* application = Application::Current();
        while (next < actions.size() && actions[next].first <= now)
        {
            const char* name = actions[next++].second;
            // A person reaches the screen's buttons only while no modal window is open over it (the
            // retreat's question, the battle's result): an action due meanwhile falls on that
            // window, as a tap would, and is lost.
            if (application && application->ModalCount() > 0)
                continue;
            if (BattleScreen* screen = BattleScreen::Current(); screen && screen->IsOpen())
                if (Action* action = screen->FindAction(name))
                    action->ExecuteNoArg();
        }
        if (now < end)
            return;
        if (application && application->ModalCount() > 0)
            application->CloseModalForms();
        if (Battle* battle = Battle::Current(); battle && battle->GetInvaderSide() && !battle->HasEnded())
            if (BattleSide* side = battle->GetDefenderSide(); side && !side->HasGivenUp())
                side->GiveUp();
    }

public:
    // The battle screen was open at one of the timer's ticks.
    bool screenSeen = false;

private:
    GameHarness& game;
    std::vector<std::pair<DWORD, const char*>> actions;
    std::size_t next = 0;
    DWORD end;
    bool fromScreen;
    DWORD start;
};

// A free neighbour of the attacker's location without a fortress, of another nation than the
// attacker's (which could join without a fight): the land attacked, given to the defender.
Land* Target(Player& attacker)
{
    Land* home = attacker.GetLocation();
    if (!home || !attacker.GetCharacter())
        return nullptr;
    for (Land* land : home->GetNeighbors())
        if (land && !land->GetOwner() && !land->GetFortress() &&
            land->GetNation() != attacker.GetCharacter()->GetNation())
            return land;
    return nullptr;
}

// The player's human flag, reached as its own class's code reaches it: the attacker of a game of
// two people plays as a computer, so that the attack runs at once and the other person defends.
class HumanFlag : public Player
{
public:
    static constexpr u8 Player::*Flag = &HumanFlag::human;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2 || size > 513)
        return 0;
    const std::size_t shape = ShapeOf(data[0]);
    // The framework's containers allocate from the current heap, as on the device.
    static MallocHeap heap;
    static RunningGame running(
        []
        {
            GameHarness::Setup setup;
            setup.options.newGame = true;
            NewGamePreferences preferences;
            preferences.hotseat = true;
            preferences.landscape = std::nullopt;
            setup.files = {{"Data/BattleScreenInput.dat", preferences.Record("BattleScreenInput")}};
            setup.grace = GameHarness::FuzzGrace;
            setup.idleGrace = GameHarness::FuzzIdleGrace;
            setup.bound = GameHarness::FuzzBound;
            return setup;
        }());
    {
        GameHarness& game = running.Start(shape);
        Session* session = Session::Current();
        Player* person = session ? session->GetCurrentPlayer() : nullptr;
        if (!person)
            std::abort();
        person->GetOptions().SetBoolean(Player::AutoReportOption, false);
        person->GetOptions().SetBoolean(Player::QuickBattleOption, false);
        const bool battle = data[1] % 2 != 0;
        // The screen as the map screen shows it, as the battle screen will.
        const ScreenPoints screen(shape);

        // The steps after the opening, each after its wait.
        std::string script =
            battle ? "0 wait @DefendDialog 2000\n+100 key 13\n+0 wait @BattleScreen 2000\n" : "";
        std::vector<std::pair<DWORD, const char*>> actions;
        // The actions' times, from the steps' start.
        DWORD at = 0;
        DWORD waited = 0;
        for (std::size_t i = 2; i + 4 <= size; i += 4)
        {
            const std::uint8_t kind = data[i];
            const std::uint8_t a = data[i + 1];
            const std::uint8_t b = data[i + 2];
            const DWORD wait = std::min(DWORD(data[i + 3]) * 2, MaxWaits - waited);
            waited += wait;
            at += wait;
            const int x = screen.X(a * 240 / 256);
            // Half the points fall on the title bar or the buttons, top and bottom 30 pixels.
            const int y = screen.Y(b < 128 ? b * 320 / 128 : b % 2 ? (b / 2) % 30 : 320 - 1 - (b / 2) % 30);
            const std::string point = std::to_string(x) + " " + std::to_string(y);
            std::string line = "+" + std::to_string(wait) + " ";
            switch (kind % 8)
            {
            case 0:
            case 1:
                line += "tap " + point;
                break;
            case 2:
                line += "down " + point;
                break;
            case 3:
                line += "move " + point;
                break;
            case 4:
                line += "up " + point;
                break;
            case 5:
                line += "key " + std::to_string(a % 2 ? 13 : 27);
                break;
            case 6:
                line += "key " + std::to_string(37 + a % 4);
                break;
            default:
                actions.emplace_back(at, Actions[a % ActionCount]);
                // The script only waits.
                line += "key 16";
                break;
            }
            script += line + "\n";
        }
        auto* driver = new Driver(game, std::move(actions), at + 500, battle);
        std::string error;
        if (battle)
        {
            Player* attacker = person;
            Player* defender = nullptr;
            for (Player* player : session->GetPlayers())
                if (player != attacker)
                    defender = player;
            Land* target = Target(*attacker);
            if (defender && target)
            {
                defender->AddLand(target);
                Player::GetRelation(attacker, defender)->SetLevel(World::Current()->GetWarLevel());
                target->GetGuard().ClearToWorld();
                attacker->GetCampaign().ClearToWorld();
                if (ArmyEntry* militia = target->GetGuard().FindByName("Militia"))
                    militia->SetCount(3);
                if (ArmyEntry* knights = attacker->GetCampaign().FindByName("Knight"))
                    knights->SetCount(12);
                defender->GetOptions().SetBoolean(Player::QuickBattleOption, false);
                defender->GetOptions().SetBoolean(Player::AutoReportOption, false);
                (*attacker).*HumanFlag::Flag = 0;
                (void)game.PlayDuring(
                    script, [&] { (void)attacker->Attack(target); }, error);
                // The defence was accepted on the screen, and the battle is over: neither a screen
                // nor the battle dialog shows it. The battle screen may show the fortress view,
                // which the steps after the battle may open from the map screen again (at 320x240 a
                // tap on its fortress button did).
                if (!driver->screenSeen)
                    std::abort();
                if (Battle::Current() && Battle::Current()->GetInvaderSide())
                    std::abort();
                if (const BattleDialog* dialog = BattleDialog::Current(); dialog && dialog->IsOpen())
                    std::abort();
            }
        }
        else
        {
            Land* home = person->GetLocation();
            if (home && !home->GetFortress() && World::Current()->GetBlueprints().Count() > 0)
                (void)home->BuildFortress(World::Current()->GetBlueprints().At(0), false, true);
            Session::SetSelectedLand(home);
            if (MapScreen* map = MapScreen::Current())
                if (Action* show = map->FindAction("ShowFortress"))
                    show->ExecuteNoArg();
            (void)game.Play(script, error);
        }
        // The person goes back to the map as the screen's map button does, a window left open
        // closed first, so that the game ends as the next input expects it; left on the fortress
        // view, every such input ended the application and the next one started the whole game
        // again.
        Application* application = Application::Current();
        if (game.IsRunning() && application->RunDepth() == 0)
        {
            application->CloseModalForms();
            if (BattleScreen* screen = BattleScreen::Current(); screen && screen->IsOpen())
                if (Action* back = screen->FindAction("ShowMap"))
                    back->ExecuteNoArg();
        }
        driver->Release();
        running.Finish();
    }
    return 0;
}
