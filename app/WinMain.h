#pragma once

// The programs' entry point, shared by marchfeud (Windows CE 4.20) and marchfeud-ce3 (Windows CE
// 3.00, built with MARCHFEUD_CE3), which makes one call more: it switches a 480-wide display to its
// half-size mode.
//
// In order: ask the shell to free 8 MB, make the private heap of 8 MB (when it cannot be had, the
// memory message and the end), make the system object (when another copy runs, that one comes to
// the front and this start ends), bring the window to the front, seed the random numbers, run the
// program, then delete the system object and, last, the heap. Until the game application exists, the
// program is the platform check (PlatformCheck.h), whatever the command line asks ("--platform-check",
// "--new-game"); its failure answers 1, every other way out 0.

#include "platform/host/WinTypes.h"

int WinMain(HINSTANCE instance, HINSTANCE previous, WCHAR* commandLine, int show);
