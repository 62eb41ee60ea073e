#pragma once

// The one way the programs (HostLauncher) and the form viewer make the backend they run on: the
// headless backend with its screen (and, for a program, its program path and the user's registry
// file), or a desktop window through SDL, refused when SDL could only draw into memory and
// nobody asked for that (SDL_VIDEODRIVER names the driver; SdlBackend::Start).
//
// A program runs once per program folder, the folder of its program file where its saves go:
// before anything of the run reads there or the preferences, the backend takes the folder's
// instance lock (HostBackend::LockInstance), headless or in a window. When another run holds it,
// the backend is made without reading the preferences or starting SDL (HostBackend::HeldElsewhere):
// the system object's single-instance test then asks that run to come forward and the program ends.
// When the lock cannot be taken at all, the backend is made the same way and tells why
// (HostBackend::LockFailure): the program must not play over saves that a second run could play
// at the same time.

#include "platform/host/HostScreenSize.h"

#include <memory>
#include <string>

class HostBackend;

class BackendStart
{
public:
    struct Choice
    {
        bool headless = false;
        int width = HostScreenSize::DefaultWidth;
        int height = HostScreenSize::DefaultHeight;
        // Window pixels per screen pixel; 0: the largest that fits.
        int zoom = 0;
        bool minimizeOnDeactivate = false;
        // A screen wider than high is a device held on its side (HostBackend::Sideways): the
        // device's own screen is the upright one of the same sides, and the window shows it turned.
        bool turnWide = false;
        // Headless: the program's own path and the preferences file shared with the desktop runs;
        // otherwise a registry in memory.
        bool userRegistry = false;
        // One run per program folder (above).
        bool lockProgramFolder = false;
        // Headless: ends the process before that file call (HeadlessBackend::KillAtFileCall).
        unsigned long killAtFileCall = 0;
    };

    // The backend, not yet installed; null with the reason in `failure`.
    static std::unique_ptr<HostBackend> Make(const Choice& choice, std::string& failure);

    // The name of the program folder's lock, which names the socket a run in a window listens on.
    static constexpr const char* ProgramLockName = "marchfeud";
};
