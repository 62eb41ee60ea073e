// The programs on the host: the options choose how the device is stood in for, then the device's
// entry point runs (see platform/host/HostLauncher.h); an input script finds the program's forms
// and screen through the resolver.

#include "app/host/GameScriptResolver.h"
#include "app/main/WinMain.h"
#include "platform/host/HostLauncher.h"
#include "platform/host/WinWindows.h"

int main(int argc, char** argv)
{
    // What a script's targets, waits and pictures find: the program's forms, lands and screen.
    GameScriptResolver resolver;
    ScriptResolver::Install(&resolver);
    HostLauncher launcher;
    if (!launcher.Start(argc, argv))
        return launcher.ExitCode();
    return launcher.Finish(WinMain(nullptr, nullptr, launcher.ProgramCommandLine(), SW_SHOW));
}
