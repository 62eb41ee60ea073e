#include "platform/host/HostLauncher.h"

#include "foundation/ProgramName.h"
#include "platform/host/BackendStart.h"
#include "platform/host/HostBackend.h"
#include "platform/host/HostLogFile.h"

#include <csignal>
#include <cstdio>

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
} // namespace

HostLauncher::HostLauncher() = default;

HostLauncher::~HostLauncher()
{
    script.Stop();
    log.reset();
    if (backend)
        backend->RemoveService(quitTimer.get());
}

bool HostLauncher::Start(int argc, const char* const* argv)
{
    // The program file's name begins every line any layer prints.
    ProgramName::Set(HostBackend::ProgramName());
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
                    "command line or script, 3 another run plays the game of the program's folder.\n",
                    HostBackend::ProgramName(), HostOptions::Usage());
        exitCode = std::fflush(stdout) == 0 ? 0 : 1;
        return false;
    }
    if (!options.script.empty())
    {
        std::string text;
        if (!HostScript::ReadFile(options.script, text))
        {
            std::fprintf(stderr, "%s: cannot read the script %s\n", HostBackend::ProgramName(),
                         options.script.c_str());
            return false;
        }
        // The program's screen starts as the device's (upright on a device held on its side) and
        // may turn.
        const int deviceWidth = options.Sideways() ? options.height : options.width;
        const int deviceHeight = options.Sideways() ? options.width : options.height;
        if (!script.Parse(text, deviceWidth, deviceHeight, error, deviceWidth != deviceHeight))
        {
            std::fprintf(stderr, "%s: script %s, %s\n", HostBackend::ProgramName(), options.script.c_str(),
                         error.c_str());
            return false;
        }
    }
    script.CheckFitAtShots(options.fitCheck);
    commandLine.clear();
    if (options.platformCheck)
        commandLine += u"--platform-check";
    if (options.newGame)
        commandLine += commandLine.empty() ? u"--new-game" : u" --new-game";
    commandLine.push_back(u'\0');
    exitCode = 1;
    BackendStart::Choice choice;
    choice.headless = options.headless;
    choice.width = options.width;
    choice.height = options.height;
    choice.zoom = options.zoom;
    choice.minimizeOnDeactivate = options.minimizeOnDeactivate;
    choice.turnWide = true;
    choice.userRegistry = true;
    choice.lockProgramFolder = true;
    choice.killAtFileCall = options.killAtFileCall;
    backend = BackendStart::Make(choice, error);
    if (!backend)
    {
        std::fprintf(stderr, "%s: %s (--headless runs without one)\n", HostBackend::ProgramName(),
                     error.c_str());
        return false;
    }
    if (!backend->LockFailure().empty())
    {
        std::fprintf(stderr,
                     "%s: cannot lock the game in %s (%s): a second run over it would not be refused, and "
                     "the two would overwrite each other's saves; this one ends\n",
                     HostBackend::ProgramName(), backend->InstanceFolder().c_str(),
                     backend->LockFailure().c_str());
        return false;
    }
    backend->Display().SetLayout(options.Layout());
    backend->Display().SetOrientation(options.displayRotated ? DMDO_90 : DMDO_0);
    backend->Display().KeepEndPicture(!options.screenshot.empty());
    // A long headless run would otherwise hold every buffer it ever played.
    backend->WaveOut().Capture(!options.audioCapture.empty());
    backend->WaveOut().KeepPlayed(!options.audioCapture.empty());
    HostBackend::Install(backend.get());
    CatchCloseSignals();
    // Another run plays this folder's game: the program ends at its single-instance test, and
    // nothing of this run (its log, script or quit timer) begins.
    if (backend->HeldElsewhere())
    {
        exitCode = AlreadyRunning;
        return true;
    }
    if (!options.log.empty())
    {
        log = std::make_unique<HostLogFile>(*backend, options.log);
        if (!log->IsOpen())
        {
            std::fprintf(stderr, "%s: cannot write the log %s\n", HostBackend::ProgramName(),
                         options.log.c_str());
            return false;
        }
        RunLog::Install(log.get());
    }
    DWORD now = backend->Now();
    // Headless, nothing but the script could end the run: it ends once the script is played out,
    // an empty one at once.
    const bool closes = options.quitAfter || script.Closes();
    if (options.headless && !closes && !options.script.empty())
        script.CloseWhenPlayedOut(true);
    if (!options.script.empty())
        script.Start(*backend, now);
    if (options.quitAfter)
    {
        quitTimer = std::make_unique<QuitTimer>(*backend, now + options.quitAfterMilliseconds);
        backend->AddService(quitTimer.get());
    }
    if (options.headless && !closes && options.script.empty())
        std::fprintf(stderr,
                     "%s: headless without --quit-after or a script: the run ends only when the "
                     "program ends itself.\n",
                     HostBackend::ProgramName());
    exitCode = 0;
    return true;
}

int HostLauncher::Finish(int programCode)
{
    int code = programCode;
    if (!backend)
        return code;
    // The run ended at once and writes nothing.
    if (backend->HeldElsewhere())
    {
        std::fprintf(stderr, "%s: the game in %s is already running%s\n", HostBackend::ProgramName(),
                     backend->InstanceFolder().c_str(),
                     backend->ReachedOther() ? "; its window was brought to the front"
                                             : " in another run; this one ends");
        return exitCode;
    }
    script.Stop();
    if (!script.Failure().empty())
    {
        std::fprintf(stderr, "%s: script %s, %s\n", HostBackend::ProgramName(), options.script.c_str(),
                     script.Failure().c_str());
        code = script.FailureCode();
    }
    if (!options.screenshot.empty() && !backend->Display().WriteEndScreenshot(options.screenshot))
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
    if (log && !log->IsWritten())
    {
        std::fprintf(stderr, "%s: cannot write the log %s\n", HostBackend::ProgramName(),
                     options.log.c_str());
        code = code ? code : 1;
    }
    // Ended by a signal: the files are complete, and the exit status says how it ended.
    if (HostBackend::CloseSignal() != 0)
        code = 128 + HostBackend::CloseSignal();
    return code;
}
