#pragma once

// What the programs' main does around WinMain on the host: reads the options (HostOptions.h),
// makes and installs the backend they ask for (BackendStart), opens the log, plays the script and
// the quit timer through the pump, and at the end writes the screenshot and the sound capture.
//
//     HostLauncher launcher;
//     if (!launcher.Start(argc, argv))
//         return launcher.ExitCode();
//     return launcher.Finish(WinMain(...));
//
// Exit codes: 2 for a bad option or script (one line with the reason on the standard error stream)
// and for a script whose step failed while it played (the line named), 1 when the host cannot start
// (among others without a display, unless --headless, and when the program's folder cannot be
// locked, BackendStart) or an output file cannot be written, 3 when another run holds the program's
// folder (BackendStart: the run asks it to come forward, says so in one line and writes nothing), 0
// after --help, else the program's. The first SIGTERM or SIGINT closes the program as its close box
// does; the screenshot and the sound capture are written as at any end, and the exit status is then
// 128 and the signal's number, as for a shell. Every message begins with the program's name.

#include "platform/host/HostOptions.h"
#include "platform/host/HostScript.h"

#include <memory>
#include <string>

class HostBackend;
class HostLogFile;
class HostService;

class HostLauncher
{
public:
    // The exit code of a start while another run plays the game of the program's folder.
    static constexpr int AlreadyRunning = 3;

    HostLauncher();
    ~HostLauncher();

    HostLauncher(const HostLauncher&) = delete;
    HostLauncher& operator=(const HostLauncher&) = delete;

    // True when the backend is installed and the program may run; otherwise ExitCode tells how the
    // program ends.
    bool Start(int argc, const char* const* argv);
    int ExitCode() const { return exitCode; }
    // Writes what the options ask for; the exit code.
    int Finish(int programCode);

    const HostOptions& Options() const { return options; }
    // What the options ask of the program itself, as the device hands a program its command line:
    // "--platform-check" and "--new-game" when given, separated by a blank; NUL-terminated.
    WCHAR* ProgramCommandLine() { return commandLine.data(); }
    HostBackend* Backend() const { return backend.get(); }

private:
    HostOptions options;
    int exitCode = 0;
    std::unique_ptr<HostBackend> backend;
    HostScript script;
    std::unique_ptr<HostService> quitTimer;
    std::unique_ptr<HostLogFile> log;
    std::u16string commandLine = std::u16string(1, u'\0');
};
