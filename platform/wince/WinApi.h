#pragma once

// The Windows CE calls of the platform layer and of the programs' entry point, declared in one
// place. On the device they are the system's own (windows.h with the shell's and GAPI's headers);
// on our machines the host stand-in (platform/host/Win*.h) declares the same names, structures and
// argument orders and serves them over POSIX and SDL2. Nothing but this header names either set:
// the Ce classes and the entry point include it, so that a build for the device takes the system's
// headers and links nothing of platform/host.

#if defined(_WIN32_WCE)
#include <aygshell.h>
#include <gx.h>
#include <windows.h>
// The separator of the native paths a person is shown.
constexpr char ShownPathSeparator = '\\';
#else
#include "platform/host/WinDisplay.h"
#include "platform/host/WinFiles.h"
#include "platform/host/WinMemory.h"
#include "platform/host/WinRegistry.h"
#include "platform/host/WinTypes.h"
#include "platform/host/WinWave.h"
#include "platform/host/WinWindows.h"
// The stand-in's native paths are the host's with backslashes (WinFiles.h): a person is shown the
// host's own.
constexpr char ShownPathSeparator = '/';
#endif
