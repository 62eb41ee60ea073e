#include "platform/host/BackendStart.h"

#include "platform/host/HeadlessBackend.h"
#include "platform/host/RegistryFile.h"
#include "platform/host/SdlBackend.h"

std::unique_ptr<HostBackend> BackendStart::Make(const Choice& choice, std::string& failure)
{
    const bool sideways = choice.turnWide && choice.width > choice.height;
    const int deviceWidth = sideways ? choice.height : choice.width;
    const int deviceHeight = sideways ? choice.width : choice.height;
    if (choice.headless)
    {
        auto headless = std::make_unique<HeadlessBackend>();
        headless->SetScreen(deviceWidth, deviceHeight);
        headless->SetSideways(sideways);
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
    if (!sdl->Start())
    {
        failure = sdl->NoDisplay() ? "there is no display to open a window on"
                                   : "cannot open a window on the desktop";
        return nullptr;
    }
    return sdl;
}
