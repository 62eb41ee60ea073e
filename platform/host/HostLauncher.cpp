#include "platform/host/HostLauncher.h"

#include "platform/host/HeadlessBackend.h"
#include "platform/host/RegistryFile.h"
#include "platform/host/SdlBackend.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace
{
// Asks the window in front to close once the time has come.
class QuitTimer : public HostService
{
public:
    QuitTimer(HostBackend& backend, DWORD at) : backend(backend), at(at) {}

    DWORD DueIn(DWORD now) override
    {
        if (posted)
            return NoDeadline;
        return static_cast<std::int32_t>(at - now) > 0 ? at - now : 0;
    }

    void Run(DWORD) override
    {
        posted = true;
        backend.PostInput(WM_CLOSE, 0, 0);
    }

private:
    HostBackend& backend;
    DWORD at;
    bool posted = false;
};

// The first SIGTERM or SIGINT asks the program to close; the handler then falls back to the
// default, so that a second one ends a program that does not close. Installed after the backend
// started, it takes the place of SDL's own handlers, which only post a close.
void CatchCloseSignals()
{
    struct sigaction action = {};
    action.sa_handler = [](int signal) { HostBackend::NoteCloseSignal(signal); };
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool ReadFile(const std::string& path, std::string& out)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::ostringstream text;
    text << file.rdbuf();
    out = text.str();
    return !file.bad();
}
} // namespace

HostLauncher::HostLauncher() = default;

HostLauncher::~HostLauncher()
{
    if (backend)
    {
        backend->RemoveService(&script);
        backend->RemoveService(quitTimer.get());
    }
}

bool HostLauncher::Start(int argc, const char* const* argv)
{
    std::string error;
    exitCode = 2;
    // Help wins over whatever else the line holds, as in every tool.
    for (int i = 1; i < argc; ++i)
        options.help = options.help || std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h";
    if (!options.help && !options.Parse(argc, argv, error))
    {
        std::fprintf(stderr, "%s: %s (%s --help lists the options)\n", HostBackend::ProgramName(),
                     error.c_str(), HostBackend::ProgramName());
        return false;
    }
    if (options.help)
    {
        std::printf("usage: %s [options]\n%sExit codes: 0 done, 1 the program or its start failed, 2 a wrong "
                    "command line or script.\n",
                    HostBackend::ProgramName(), HostOptions::Usage());
        exitCode = std::fflush(stdout) == 0 ? 0 : 1;
        return false;
    }
    if (!options.script.empty())
    {
        std::string text;
        if (!ReadFile(options.script, text))
        {
            std::fprintf(stderr, "%s: cannot read the script %s\n", HostBackend::ProgramName(),
                         options.script.c_str());
            return false;
        }
        if (!script.Parse(text, options.width, options.height, error))
        {
            std::fprintf(stderr, "%s: script %s, %s\n", HostBackend::ProgramName(), options.script.c_str(),
                         error.c_str());
            return false;
        }
    }
    exitCode = 1;
    if (options.headless)
    {
        auto headless = std::make_unique<HeadlessBackend>();
        headless->SetScreen(options.width, options.height);
        std::string program;
        HostBackend::ProgramPath(program);
        headless->SetModulePath(program);
        // Preferences last from run to run here too.
        std::string registryPath = RegistryFile::DefaultPath();
        if (!registryPath.empty())
            headless->UseRegistryFile(registryPath);
        backend = std::move(headless);
    }
    else
    {
        SdlBackend::Options desktop;
        desktop.width = options.width;
        desktop.height = options.height;
        desktop.zoom = options.zoom;
        desktop.minimizeOnDeactivate = options.minimizeOnDeactivate;
        auto sdl = std::make_unique<SdlBackend>(desktop);
        if (!sdl->Start())
        {
            if (sdl->NoDisplay())
                std::fprintf(stderr,
                             "%s: there is no display to open a window on (--headless runs without one)\n",
                             HostBackend::ProgramName());
            return false;
        }
        backend = std::move(sdl);
    }
    backend->Display().SetLayout(options.layout);
    backend->Display().SetOrientation(options.displayRotated ? DMDO_90 : DMDO_0);
    backend->WaveOut().Capture(!options.audioCapture.empty());
    HostBackend::Install(backend.get());
    CatchCloseSignals();
    DWORD now = backend->Now();
    if (!script.Steps().empty())
    {
        script.Start(*backend, now);
        backend->AddService(&script);
    }
    if (options.quitAfter)
    {
        quitTimer = std::make_unique<QuitTimer>(*backend, now + options.quitAfterMilliseconds);
        backend->AddService(quitTimer.get());
    }
    bool closes = options.quitAfter;
    for (const HostScript::Step& step : script.Steps())
        closes = closes || step.verb == HostScript::Verb::Close;
    if (options.headless && !closes)
        std::fprintf(stderr,
                     "%s: headless without --quit-after or a script that closes: the run ends "
                     "only when the program ends itself.\n",
                     HostBackend::ProgramName());
    exitCode = 0;
    return true;
}

int HostLauncher::Finish(int programCode)
{
    int code = programCode;
    if (!backend)
        return code;
    if (backend->RaisedOther())
        std::fprintf(stderr, "%s: the game is already running; its window was brought to the front\n",
                     HostBackend::ProgramName());
    if (!options.screenshot.empty() && !backend->Display().WriteScreenshot(options.screenshot))
    {
        std::fprintf(stderr, "%s: cannot write the screenshot %s\n", HostBackend::ProgramName(),
                     options.screenshot.c_str());
        code = code ? code : 1;
    }
    // What was heard goes on until the end, silence included.
    backend->WaveOut().Run(backend->Now());
    if (!options.audioCapture.empty() && !backend->WaveOut().WriteCapture(options.audioCapture))
    {
        std::fprintf(stderr, "%s: cannot write the sound capture %s\n", HostBackend::ProgramName(),
                     options.audioCapture.c_str());
        code = code ? code : 1;
    }
    // Ended by a signal: the files are complete, and the exit status says how it ended.
    if (HostBackend::CloseSignal() != 0)
        code = 128 + HostBackend::CloseSignal();
    return code;
}
