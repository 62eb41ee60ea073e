/*
 * Builds the backend a run uses from a Choice: either a headless backend set up with its screen,
 * and optionally the program path, registry file and kill point, or an SDL window backend that is
 * started here. When the folder lock is asked for, it is taken before the registry is set up or
 * SDL starts. If that lock is held elsewhere or fails, the backend is returned at once in that
 * unfinished state, and the caller reads the claim from it.
 */
#include "platform/host/BackendStart.h"

#include "platform/host/HeadlessBackend.h"
#include "platform/host/RegistryFile.h"
#include "platform/host/SdlBackend.h"

namespace
{
// The folder of the program file; empty when the program's path cannot be told.
std::string ProgramFolder()
{
    std::string program;
    if (!HostBackend::ProgramPath(program))
        return std::string();
    const std::size_t slash = program.rfind('/');
    // For a program at the root, such as "/prog", slash is 0, so the folder is "/" rather than
    // empty.
    return slash == std::string::npos ? std::string() : program.substr(0, slash > 0 ? slash : 1);
}

// False when another run holds the program's folder or it cannot be locked.
bool LockProgramFolder(HostBackend& backend, bool hearRaises)
{
    const std::string folder = ProgramFolder();
    // An unknown folder skips locking and lets the run go on. Otherwise the claim must be Ours
    // with no failure, because a lock that failed also answers Ours.
    return folder.empty() || (backend.LockInstance(folder, BackendStart::ProgramLockName, hearRaises) ==
                                  HostBackend::Claim::Ours &&
                              backend.LockFailure().empty());
}
} // namespace

std::unique_ptr<HostBackend> BackendStart::Make(const Choice& choice, std::string& failure)
{
    // Only a wide choice is turned: 320x240 with turnWide gives a 240x320 device screen that is
    // shown on its side.
    const bool sideways = choice.turnWide && choice.width > choice.height;
    const int deviceWidth = sideways ? choice.height : choice.width;
    const int deviceHeight = sideways ? choice.width : choice.height;
    if (choice.headless)
    {
        auto headless = std::make_unique<HeadlessBackend>();
        headless->SetScreen(deviceWidth, deviceHeight);
        headless->SetSideways(sideways);
        if (choice.lockProgramFolder && !LockProgramFolder(*headless, false))
            return headless;
        if (choice.userRegistry)
        {
            std::string program;
            HostBackend::ProgramPath(program);
            headless->SetModulePath(program);
            // Preferences last from run to run here too.
            std::string registryPath = RegistryFile::DefaultPath();
            if (!registryPath.empty())
                headless->UseRegistryFile(registryPath);
        }
        headless->KillAtFileCall(choice.killAtFileCall);
        return headless;
    }
    SdlBackend::Options desktop;
    desktop.width = deviceWidth;
    desktop.height = deviceHeight;
    desktop.sideways = sideways;
    desktop.zoom = choice.zoom;
    desktop.minimizeOnDeactivate = choice.minimizeOnDeactivate;
    auto sdl = std::make_unique<SdlBackend>(desktop);
    if (choice.lockProgramFolder && !LockProgramFolder(*sdl, true))
        return sdl;
    if (!sdl->Start())
    {
        failure = sdl->NoDisplay() ? "there is no display to open a window on"
                                   : "cannot open a window on the desktop";
        return nullptr;
    }
    return sdl;
}
