#include "tests/app/support/GameHarness.h"

#include "app/GameHooks.h"
#include "app/screens/GameScreen.h"
#include "battle/core/Battle.h"
#include "battle/units/BattleSide.h"
#include "platform/host/HostDisplay.h"
#include "platform/host/WinWindows.h"
#include "platform/wince/CeDisplay.h"
#include "platform/wince/CeSystem.h"
#include "ui/app/Application.h"
#include "ui/forms/Form.h"
#include "ui/menus/MenuItem.h"
#include "ui/menus/PopupMenu.h"
#include "world/players/Player.h"

namespace
{
// Names the window, its class and the settings key, as the program's do.
constexpr WCHAR Title[] = u"Marchfeud";
} // namespace

// Ends what holds the game in its loop once the script is played out (Done), so that a Play ends
// whatever the script did. After the grace: the modal forms still open close; a battle left waiting
// for its start (or paused) with no modal form open holds the game just as well, and the
// application shuts down, as a quit would. With a bound, a battle still fighting (or waiting) after
// the grace ends instead as the person's retreat ends it, its side giving up (the invader's when no
// person fights), which the battle takes on its next tick, paused or not; and `bound` after the
// script's end the application shuts down, whatever still holds it (a chain of battles and windows
// the game opens by itself), during a Play. Between Plays (the start-up, a game restored or left
// running) a modal window closes after its own grace (Setup::idleGrace). Every time is the virtual
// clock's, so a run replays alike.
//
// A modal form holds the game only while it is open: one that an action of its own closed, and whose
// loop has not returned yet because the action goes on (the attack dialog's acceptance runs the
// battle inside it), holds nothing, and closing it again would change nothing.
class GameHarness::Watchdog : public HostService
{
public:
    Watchdog(HostScript& script, DWORD grace, DWORD idleGrace, DWORD bound)
        : script(script), grace(grace), idleGrace(idleGrace), bound(bound)
    {
    }

    DWORD DueIn(DWORD now) override
    {
        // The script stays played out until the next Play, even when the game posts messages of
        // its own afterwards (the queue is then not empty for a moment, and Done says no).
        if (!done && (script.Done() || Reached()))
        {
            done = true;
            doneAt = now;
        }
        Application* application = Application::Current();
        if (!application || application->IsQuitting() || !done)
        {
            armed = false;
            return NoDeadline;
        }
        DWORD due = NoDeadline;
        if (bound != 0 && playing)
            due = Left(now - doneAt, bound);
        if (!OpenModal() && !BattleHolds())
        {
            armed = false;
            return due;
        }
        if (!armed)
        {
            armed = true;
            since = now;
        }
        const DWORD left = Left(now - since, playing ? grace : idleGrace);
        return left < due ? left : due;
    }

    void Run(DWORD now) override
    {
        Application* application = Application::Current();
        if (!application)
            return;
        if (bound != 0 && playing && now - doneAt >= bound)
        {
            Fire("the game went on after the script; the harness quit it");
            application->ShutDown();
            return;
        }
        const bool modal = OpenModal();
        if (modal)
        {
            Fire("a modal window stayed open after the script; the harness closed it");
            application->CloseModalForms();
        }
        if (bound != 0)
        {
            if (BattleSide* side = Retreating())
            {
                Fire("a battle went on after the script; the harness ended it");
                side->GiveUp();
            }
        }
        else if (!modal && BattleHolds())
        {
            Fire("a battle waited for its start after the script; the harness quit the game");
            application->ShutDown();
        }
        armed = false;
    }

    // The first way the watchdog ended something since its Play started; empty when it did nothing.
    const std::string& Fired() const { return fired; }
    // A Play's script starts (with what ends it before its last step, if anything), or its Play
    // returns.
    void Start(const std::function<bool()>& until)
    {
        fired.clear();
        armed = false;
        done = false;
        playing = true;
        reached = false;
        this->until = until;
    }
    void Stop()
    {
        playing = false;
        until = nullptr;
    }

    // Whether what ends the script has come; the steps the script has not taken then go.
    bool Reached()
    {
        if (!reached && until && until())
        {
            reached = true;
            script.Stop();
        }
        return reached;
    }

private:
    static DWORD Left(DWORD waited, DWORD limit) { return waited >= limit ? 0 : limit - waited; }

    static bool OpenModal()
    {
        Application* application = Application::Current();
        if (!application || application->ModalCount() == 0)
            return false;
        for (Form* form : application->Forms())
            if (form->IsModal() && form->IsOpen())
                return true;
        return false;
    }

    // A battle of an attack that has not ended: waiting for its start or paused, or, with a bound,
    // fighting too.
    bool BattleHolds() const
    {
        const Battle* battle = Battle::Current();
        if (!battle || battle->HasEnded() || !battle->GetInvaderSide())
            return false;
        return bound != 0 || !battle->IsStarted() || battle->IsPaused();
    }

    // The side that gives up a battle that holds the game: the person's, or the invader's when no
    // person fights; none when no battle holds it or its side gave up already.
    BattleSide* Retreating() const
    {
        Battle* battle = Battle::Current();
        if (!BattleHolds())
            return nullptr;
        const Player* invader = battle->GetInvader();
        const Player* defender = battle->GetDefender();
        const bool defends = defender && defender->IsHuman() && !(invader && invader->IsHuman());
        BattleSide* side = defends ? battle->GetDefenderSide() : battle->GetInvaderSide();
        return side && !side->HasGivenUp() ? side : nullptr;
    }

    void Fire(const char* what)
    {
        if (fired.empty())
            fired = what;
    }

    HostScript& script;
    const DWORD grace;
    const DWORD idleGrace;
    const DWORD bound;
    DWORD since = 0;
    DWORD doneAt = 0;
    bool armed = false;
    bool done = false;
    // The bound counts during a Play only (not during the start-up, say).
    bool playing = false;
    std::function<bool()> until;
    bool reached = false;
    std::string fired;
};

GameHarness::GameHarness(const Setup& setup)
{
    if (setup.buildData && !folder.AddBuildArchives(failure))
        return;
    if (!setup.files.empty())
        folder.AddArchive("Fixture.wad", setup.files);
    for (const auto& [name, contents] : setup.folderFiles)
        folder.Write(name, contents);
    backend.SetScreen(setup.width, setup.height);
    for (const RegistryFile::Value& value : setup.registry)
        (void)backend.Registry()->Set(value.key, value.name, value.type, value.data.data(),
                                      value.data.size());
    backend.SetModulePath(folder.ProgramPath());
    HostBackend::Install(&backend);
    system = std::make_unique<CeSystem>(Title, nullptr);
    if (!system->Window())
    {
        failure = "the system object has no window";
        return;
    }
    SetForegroundWindow(system->Window());
    if (CeDisplay* display = setup.halfSize ? CeDisplay::Current() : nullptr)
        display->SetLowRes();
    system->Init();
    ScriptResolver::Install(&resolver);
    // The harness stops at Done itself; a failed step leaves the windows as they are.
    script.CloseOnFailure(false);
    watchdog =
        std::make_unique<Watchdog>(script, setup.grace, setup.idleGrace.value_or(setup.grace), setup.bound);
    backend.AddService(watchdog.get());
    hooks = std::make_unique<GameHooks>();
    game = std::make_unique<GameApplication>(setup.options, setup.log);
    started = backend.Now();
}

GameHarness::~GameHarness()
{
    script.Stop();
    game.reset();
    hooks.reset();
    if (watchdog)
        backend.RemoveService(watchdog.get());
    system.reset();
}

bool GameHarness::IsRunning() const
{
    return game && !App().IsQuitting();
}

std::string GameHarness::Failure() const
{
    if (!failure.empty())
        return failure;
    if (!game)
        return "the application was not made";
    if (App().IsQuitting())
        return std::string("the application quit: ") + game->StopReason();
    return "";
}

Application& GameHarness::App() const
{
    return *Application::Current();
}

bool GameHarness::ChooseFromGameMenu(const GameScreen& screen, const std::string& button, const char* item,
                                     const std::string& rest, std::string& error, Point* tapped)
{
    const std::string form = button.substr(0, button.find('.'));
    if (!Play("0 tap @" + button + "\n+300 wait @" + form + " 1000\n", error))
        return false;
    MenuItem* chosen = screen.GameMenu() ? screen.GameMenu()->List().Find(item) : nullptr;
    if (!chosen)
    {
        error = std::string("the game menu has no item ") + item;
        return false;
    }
    const Point middle = chosen->ScreenRect().Center();
    if (tapped)
        *tapped = middle;
    return Play("0 tap " + std::to_string(middle.x) + " " + std::to_string(middle.y) + "\n" + rest, error);
}

bool GameHarness::Surrender(const GameScreen& map, const std::string& rest, std::string& error)
{
    return ChooseFromGameMenu(map, "MapScreen.TitleBar.MenuButton", "Surrender",
                              std::string(AnswerYes) + "+300 wait @MainScreen 5000\n" + rest, error);
}

DWORD GameHarness::Clock()
{
    return backend.Now() - started;
}

std::vector<u16> GameHarness::ScreenFrame()
{
    const HostDisplay& display = backend.Display();
    std::vector<u16> pixels;
    pixels.reserve(size_t(display.Width()) * size_t(display.Height()));
    for (int y = 0; y < display.Height(); ++y)
        for (int x = 0; x < display.Width(); ++x)
            pixels.push_back(display.ScreenPixel(x, y));
    return pixels;
}

bool GameHarness::Play(const std::string& text, std::string& error)
{
    return PlayDuring(text, nullptr, error);
}

bool GameHarness::PlayDuring(const std::string& text, const std::function<void()>& call, std::string& error)
{
    return Run(text, call, nullptr, error);
}

bool GameHarness::PlayUntil(const std::string& text, const std::function<bool()>& reached, std::string& error)
{
    return Run(text, nullptr, reached, error);
}

bool GameHarness::Run(const std::string& text, const std::function<void()>& call,
                      const std::function<bool()>& reached, std::string& error)
{
    if (!IsRunning())
    {
        error = Failure();
        return false;
    }
    int width = 0;
    int height = 0;
    if (!resolver.ScreenSize(width, height))
    {
        error = "there is no screen";
        return false;
    }
    if (!script.Parse(text, width, height, error))
        return false;
    watchdog->Start(reached);
    script.Start(backend, backend.Now());
    if (call)
        call();
    // What the call left of the script plays in the main loop.
    while (!script.Done() && !watchdog->Reached() && !App().IsQuitting())
        App().ProcessEvents();
    const bool ended = script.Done() || watchdog->Reached();
    script.Stop();
    watchdog->Stop();
    error = script.Failure();
    if (error.empty())
        error = watchdog->Fired();
    if (error.empty() && !ended)
        error = "the application quit before the script was played out";
    return error.empty();
}
