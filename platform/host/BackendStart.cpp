#include "platform/host/BackendStart.h"

#include "platform/host/HeadlessBackend.h"
#include "platform/host/RegistryFile.h"
#include "platform/host/SdlBackend.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace
{
// True when SDL shows its windows nowhere: without a display it falls back to a driver that draws
// into memory, which counts only when SDL_VIDEODRIVER asks for it.
bool ShowsNothing()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver)
        return true;
    const char* wanted = std::getenv("SDL_VIDEODRIVER");
    if (wanted && std::strcmp(wanted, driver) == 0)
        return false;
    return std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}
} // namespace

std::unique_ptr<HostBackend> BackendStart::Make(const Choice& choice, std::string& failure)
{
    if (choice.headless)
    {
        auto headless = std::make_unique<HeadlessBackend>();
        headless->SetScreen(choice.width, choice.height);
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
    desktop.width = choice.width;
    desktop.height = choice.height;
    desktop.zoom = choice.zoom;
    desktop.minimizeOnDeactivate = choice.minimizeOnDeactivate;
    auto sdl = std::make_unique<SdlBackend>(desktop);
    if (!sdl->Start())
    {
        failure = "cannot open a window on the desktop";
        return nullptr;
    }
    if (choice.requireDisplay && ShowsNothing())
    {
        failure = "there is no display to open a window on";
        return nullptr;
    }
    return sdl;
}
