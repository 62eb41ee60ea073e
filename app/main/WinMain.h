#pragma once

// The programs' entry point, shared by marchfeud (Windows CE 4.20) and marchfeud-ce3 (Windows CE
// 3.00, built with MARCHFEUD_CE3), which makes one call more: it switches a 480-wide display to its
// half-size mode.
//
// In order: ask the shell to free 8 MB, make the private heap of 8 MB (when it cannot be had, the
// memory message and the end), make the system object (when another copy runs, that one comes to
// the front and this start ends), bring the window to the front, seed the random numbers, run the
// program, then delete the system object and, last, the heap.
//
// The program is the game: the game's hooks (GameHooks), then the game application, whose
// constructor is the whole start-up (GameApplication.h); a resource cache budget of 3 MB; the main
// loop until the quit flag is set; then the application and, after it, the hooks. The command line's
// words: "--new-game" starts a new game rather than the saved one; "--platform-check" runs the
// platform check (PlatformCheck.h) instead of the game, whose failure answers 1. Every other way out
// answers 0.

#include "platform/wince/WinApi.h"

int WinMain(HINSTANCE instance, HINSTANCE previous, WCHAR* commandLine, int show);
