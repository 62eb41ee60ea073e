#pragma once

// The command line of the programs on the host: how the device is stood in for. The programs
// themselves read no command line; these options only choose the host's screen, window, sound and
// input.
//
//     --screen WxH                 the device's screen, 240x320 by default; each side 96 to 1024;
//                                  wider than high: a landscape device, held on its side (the
//                                  upright screen of the same sides, shown turned in the window)
//     --zoom N                     each screen pixel a square of N window pixels (1 to 16);
//                                  by default the largest that fits the desktop
//     --memory-layout L            the frame buffer's layout: portrait, landscape or
//                                  landscape-reversed; by default landscape on a screen wider than
//                                  high, else portrait
//     --display-rotated            the display starts turned by 90 degrees
//     --minimize-on-deactivate     the window is minimised when it loses the focus, as on the device
//     --headless                   no window and no sound; a virtual clock that runs as fast as the
//                                  program computes
//     --quit-after S               the window is asked to close after S seconds (fractions allowed)
//     --script FILE                input played at given times (see HostScript.h)
//     --screenshot FILE            the screen as it was at the end, as a PNG picture
//     --audio-capture FILE.wav     everything the program played, mixed, as a 16-bit stereo WAV
//     --log FILE                   one line per thing the run did, with the time (RunLog)
//     --kill-at-file-call N        headless only: the process ends at once, as a kill would end
//                                  it, before its Nth file call (counted from 1)
//     --platform-check             the program runs its platform check
//     --new-game                   the program starts a new game instead of restoring the last
//     --fit-check                  each script shot also checks that the forms shown fit the
//                                  screen (ScriptResolver::CheckFit), a log line per failure
//     --help                       these lines
//
// A value may follow its option as the next word or after "=".

#include "platform/host/HostDisplay.h"
#include "platform/host/HostScreenSize.h"
#include "platform/host/WinTypes.h"

#include <string>

struct HostOptions
{
    int width = HostScreenSize::DefaultWidth;
    int height = HostScreenSize::DefaultHeight;
    int zoom = 0;
    HostDisplay::Layout layout = HostDisplay::Layout::Portrait;
    // --memory-layout was given; otherwise the layout follows the screen (Layout()).
    bool layoutGiven = false;
    bool displayRotated = false;
    bool minimizeOnDeactivate = false;
    bool headless = false;
    bool quitAfter = false;
    DWORD quitAfterMilliseconds = 0;
    std::string script;
    std::string screenshot;
    std::string audioCapture;
    std::string log;
    // 0: never.
    unsigned long killAtFileCall = 0;
    bool platformCheck = false;
    bool newGame = false;
    bool fitCheck = false;
    bool help = false;

    static constexpr int MinSide = HostScreenSize::ProgramMinSide;
    static constexpr int MaxSide = HostScreenSize::MaxSide;
    static constexpr int MaxZoom = 16;

    // A screen wider than high stands for a landscape device: the device's screen is the upright
    // one of the same sides, held on its side.
    bool Sideways() const { return width > height; }
    // The frame buffer's layout: the one given, else landscape on a landscape device.
    HostDisplay::Layout Layout() const
    {
        return layoutGiven || !Sideways() ? layout : HostDisplay::Layout::Landscape;
    }

    // Reads the options after the program's name; false with the reason in `error`.
    bool Parse(int argc, const char* const* argv, std::string& error);
    static const char* Usage();
};
