#include "tests/app/support/GameHarness.h"

#include "app/GameHooks.h"
#include "battle/core/Battle.h"
#include "platform/host/WinWindows.h"
#include "platform/wince/CeSystem.h"
#include "ui/app/Application.h"
#include "ui/forms/Form.h"

namespace
{
// Names the window, its class and the settings key, as the program's do.
constexpr WCHAR Title[] = u"Marchfeud";
} // namespace

// Closes the modal forms once the script is played out and they stayed open for Grace: a test whose
// input never closes its window ends rather than running for ever. A battle left waiting for its
// start (or paused) with no modal form open holds the game in its loop just as well: after Grace the
// application shuts down, as a quit would.
class GameHarness::Watchdog : public HostService
{
public:
    explicit Watchdog(const HostScript& script) : script(script) {}

    DWORD DueIn(DWORD now) override
    {
        Application* application = Application::Current();
        if (!application || (application->ModalCount() == 0 && !BattleWaits()) || !script.Done())
        {
            since = 0;
            armed = false;
            return NoDeadline;
        }
        if (!armed)
        {
            armed = true;
            since = now;
        }
        const DWORD waited = now - since;
        return waited >= Grace ? 0 : Grace - waited;
    }

    void Run(DWORD) override
    {
        if (Application* application = Application::Current())
        {
            if (application->ModalCount() > 0)
                application->CloseModalForms();
            else
                application->ShutDown();
        }
        armed = false;
        fired = true;
    }

    bool Fired() const { return fired; }
    void Reset() { fired = false; }

private:
    static bool BattleWaits()
    {
        const Battle* battle = Battle::Current();
        return battle && !battle->HasEnded() && (!battle->IsStarted() || battle->IsPaused());
    }

    const HostScript& script;
    DWORD since = 0;
    bool armed = false;
    bool fired = false;
};

GameHarness::GameHarness(const Setup& setup)
{
    if (setup.buildData && !folder.AddBuildArchives(setup.width >= 480, failure))
        return;
    if (!setup.files.empty())
        folder.AddArchive("Fixture.wad", setup.files);
    backend.SetScreen(setup.width, setup.height);
    backend.SetModulePath(folder.ProgramPath());
    HostBackend::Install(&backend);
    system = std::make_unique<CeSystem>(Title, nullptr);
    if (!system->Window())
    {
        failure = "the system object has no window";
        return;
    }
    SetForegroundWindow(system->Window());
    system->Init();
    ScriptResolver::Install(&resolver);
    // The harness stops at Done itself; a failed step leaves the windows as they are.
    script.CloseOnFailure(false);
    watchdog = std::make_unique<Watchdog>(script);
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

DWORD GameHarness::Clock()
{
    return backend.Now() - started;
}

bool GameHarness::Play(const std::string& text, std::string& error)
{
    return PlayDuring(text, nullptr, error);
}

bool GameHarness::PlayDuring(const std::string& text, const std::function<void()>& call, std::string& error)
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
    watchdog->Reset();
    script.Start(backend, backend.Now());
    if (call)
        call();
    // What the call left of the script plays in the main loop.
    while (!script.Done() && !App().IsQuitting())
        App().ProcessEvents();
    script.Stop();
    error = script.Failure();
    if (error.empty() && watchdog->Fired())
        error = "a modal window stayed open after the script; the harness closed it";
    if (error.empty() && !script.Done())
        error = "the application quit before the script was played out";
    return error.empty();
}
