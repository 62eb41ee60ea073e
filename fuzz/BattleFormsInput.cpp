// Stylus, key and tick events over a person's attack on a free neighbour, in a new game on Fenreach
// of a person against three computers (the whole game application on the headless host over the
// build's archives): the attack dialog, the battle in the battle dialog or on the battle screen and
// switched between them, the retreat's question answered either way, the victory or defeat dialog.
// The events tap the forms' buttons by name (a button not shown at that moment is passed over) or
// anywhere, press, move and lift the stylus, press keys and let time pass; they play while the
// attack runs. Once they are spent, a bound stops the attack: the person's side gives up, so that a
// battle still going ends on its next tick, and every modal window left open closes. Nothing may
// crash or read freed memory; afterwards the battle and its field are gone (with the program, when
// it quit) and no loop of a window runs; the game ends without persistent objects left (it is
// started once and restored for every input, RunningGame.h), and once an application is gone the
// framework heap is back where it started.
//
// Bytes: the first chooses the screen (ScreenShapes.h), the second the person's "QuickBattle"
// option (the battle dialog or the battle screen first) and the garrison's size; then three an
// event: the kind, then the button, the point across the screen, the key or the pause. Each event
// comes 30 ms after the one before (after its pause), once the program has taken the one before
// from its queue.

#include "app/screens/MapScreen.h"
#include "battle/core/Battle.h"
#include "battle/field/BattleMap.h"
#include "battle/units/BattleSide.h"
#include "foundation/memory/MallocHeap.h"
#include "fuzz/RunningGame.h"
#include "fuzz/ScreenMutator.h"
#include "fuzz/WholeGameSchedule.h"
#include "platform/host/HostService.h"
#include "platform/host/ScriptResolver.h"
#include "platform/host/WinWindows.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/NewGamePreferences.h"
#include "ui/actions/Action.h"
#include "ui/app/Application.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/military/Army.h"
#include "world/people/Character.h"
#include "world/players/Player.h"
#include "world/session/Session.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
constexpr std::size_t MaxEvents = 64;
// The events' spacing, and how long the bound waits after the last before it stops the attack.
constexpr DWORD Spacing = 30;
constexpr DWORD Settle = 1000;

const char* const Targets[] = {
    "AttackDialog.QuickCheck",
    "AttackDialog.BottomFrame.ButtonsFrame.AcceptButton",
    "AttackDialog.BottomFrame.ButtonsFrame.AcceptButton",
    "AttackDialog.BottomFrame.ButtonsFrame.CancelButton",
    "BattleDialog.BottomFrame.ButtonsFrame.StartButton",
    "BattleDialog.BottomFrame.ButtonsFrame.PauseButton",
    "BattleDialog.BottomFrame.ButtonsFrame.ResumeButton",
    "BattleDialog.BottomFrame.ButtonsFrame.ViewButton",
    "BattleDialog.BottomFrame.ButtonsFrame.RetreatButton",
    "BattleScreen.ButtonsFrame.StartButton",
    "BattleScreen.ButtonsFrame.PauseButton",
    "BattleScreen.ButtonsFrame.ResumeButton",
    "BattleScreen.ButtonsFrame.QuickButton",
    "BattleScreen.ButtonsFrame.RetreatButton",
    "BattleScreen.ButtonsFrame.TurnLeftButton",
    "BattleScreen.ButtonsFrame.ToggleFrame.WallsButton",
    "MessageBox.ButtonsFrame.YesButton",
    "MessageBox.ButtonsFrame.NoButton",
    "VictoryDialog.BottomFrame.ButtonsFrame.CancelButton",
    "DefeatDialog.BottomFrame.ButtonsFrame.CancelButton",
};
constexpr std::size_t TargetCount = sizeof(Targets) / sizeof(Targets[0]);

struct Step
{
    std::uint8_t kind;
    std::uint8_t a;
    std::uint8_t b;
};

bool HasCome(DWORD time, DWORD now)
{
    return DWORD(now - time) < 0x80000000u;
}

// Posts the events to the window in front while the attack runs, then stops the attack (see the
// file's top).
class AttackInput : public HostService
{
public:
    AttackInput(HostBackend& backend, std::size_t shape, std::vector<Step> events)
        : backend(backend), shape(shape), events(std::move(events)), due(backend.Now())
    {
        backend.AddService(this);
    }
    ~AttackInput() override { backend.RemoveService(this); }

    DWORD DueIn(DWORD now) override
    {
        if (!running)
            return NoDeadline;
        return HasCome(due, now) ? 0 : due - now;
    }

    void Run(DWORD now) override
    {
        if (!running || !HasCome(due, now) || backend.Queue().PostedCount() > 0)
            return;
        if (next < events.size())
        {
            Post(events[next++]);
            return;
        }
        // The bound: the person gives up, and what stays open closes, once a second.
        if (Battle* battle = Battle::Current(); battle && battle->GetInvaderSide() && !battle->HasEnded())
            battle->GetInvaderSide()->GiveUp();
        if (Application* application = Application::Current())
            application->CloseModalForms();
        due = now + Settle;
    }

    // The attack runs from here to Stop.
    void Start() { running = true; }
    void Stop() { running = false; }

private:
    void Post(const Step& event)
    {
        due += Spacing;
        // The screen as it is drawn now: the battle screen may lie otherwise than the dialogs.
        const ScreenPoints screen(shape);
        int x = screen.X(event.a * 240 / 256);
        int y = screen.Y(event.b * 320 / 256);
        switch (event.kind % 9)
        {
        case 0:
        case 1:
        case 2:
        {
            ScriptResolver* resolver = ScriptResolver::Current();
            std::string why;
            if (!resolver || !resolver->Locate(Targets[event.a % TargetCount], x, y, why))
                return;
            Stylus(WM_LBUTTONDOWN, x, y);
            Stylus(WM_LBUTTONUP, x, y);
            return;
        }
        case 3:
            Stylus(WM_LBUTTONDOWN, x, y);
            Stylus(WM_LBUTTONUP, x, y);
            return;
        case 4:
            Stylus(WM_LBUTTONDOWN, x, y);
            return;
        case 5:
            Stylus(WM_MOUSEMOVE, x, y);
            return;
        case 6:
            Stylus(WM_LBUTTONUP, x, y);
            return;
        case 7:
        {
            // Return, Escape, the arrows, or any key.
            static const std::uint8_t keys[] = {13, 27, 37, 38, 39, 40};
            const WPARAM key = event.a < 192 ? keys[event.a % 6] : event.b;
            backend.PostInput(WM_KEYDOWN, key, 1);
            if (key == 13 || key == 27)
                backend.PostInput(WM_CHAR, key, 1);
            backend.PostInput(WM_KEYUP, key, 1 | (LPARAM(1) << 30) | (LPARAM(1) << 31));
            return;
        }
        default:
            // A pause of up to about two seconds.
            due += DWORD(event.a) * 8;
            return;
        }
    }

    void Stylus(UINT message, int x, int y)
    {
        if (ScriptResolver* resolver = ScriptResolver::Current())
            resolver->ToWindow(x, y);
        backend.PostInput(message, message == WM_LBUTTONUP ? 0 : 1, HeadlessBackend::MakePoint(x, y));
    }

    HostBackend& backend;
    std::size_t shape;
    std::vector<Step> events;
    std::size_t next = 0;
    DWORD due;
    bool running = false;
};

// A free neighbour of the person's location without a fortress, of another nation (which could
// join without a fight); none when there is none.
Land* FreeNeighbour(Player& person)
{
    Land* location = person.GetLocation();
    Map* map = Map::Current();
    if (!location || !map || !person.GetCharacter())
        return nullptr;
    for (Land* land : map->GetLands())
        if (!land->GetOwner() && !land->GetFortress() && location->IsNeighbor(land) &&
            land->GetNation() != person.GetCharacter()->GetNation())
            return land;
    return nullptr;
}

void SetArmy(Army& army, const char* id, u16 count)
{
    if (ArmyEntry* entry = army.FindByName(id))
        entry->SetCount(count);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2 || size > 2 + 3 * MaxEvents)
        return 0;
    const std::size_t shape = ShapeOf(data[0]);
    const std::uint8_t choice = data[1];
    // The framework's containers allocate from the current heap, as on the device.
    static MallocHeap heap;
    static RunningGame running(
        []
        {
            GameHarness::Setup setup;
            setup.options.newGame = true;
            setup.files = {{"Data/BattleFormsInput.dat",
                            NewGamePreferences{.landscape = std::nullopt}.Record("BattleFormsInput")}};
            return setup;
        }());
    {
        GameHarness& game = running.Start(shape);
        Session* session = Session::Current();
        Player* person = session ? session->GetCurrentPlayer() : nullptr;
        Land* target = person ? FreeNeighbour(*person) : nullptr;
        MapScreen* screen = MapScreen::Current();
        Action* attack = screen ? screen->FindAction("Attack") : nullptr;
        if (!target || !attack)
            std::abort();
        // Small armies, so that a battle that runs ends within the events' time.
        person->GetCampaign().ClearToWorld();
        SetArmy(person->GetCampaign(), "Knight", 4);
        SetArmy(person->GetCampaign(), "Archer", 2);
        target->GetGuard().ClearToWorld();
        SetArmy(target->GetGuard(), "Militia", u16(1 + choice % 6));
        person->GetOptions().SetBoolean(Player::QuickBattleOption, (choice & 0x80) != 0);
        Session::SetSelectedLand(target);

        std::vector<Step> events;
        for (std::size_t i = 2; i + 3 <= size; i += 3)
            events.push_back({data[i], data[i + 1], data[i + 2]});
        {
            // The events' service leaves the backend before Finish, which ends an application that
            // quit during the attack, and the backend with it.
            AttackInput input(game.Backend(), shape, std::move(events));
            input.Start();
            attack->ExecuteNoArg();
            input.Stop();
        }
        // The attack is over: the battle and its field are gone, and nothing waits. A program that
        // quit during it (its menu's "Exit") takes them with it as Finish ends it.
        if (!game.App().IsQuitting() && (Battle::Current() || BattleMap::Current()))
            std::abort();
        if (game.App().RunDepth() != 0)
            std::abort();
        running.Finish();
    }
    return 0;
}
