#pragma once

// The code that GetLastError reports: one slot for the program's one thread. Every host call that
// fails sets it to a non-zero code; FromErrno maps the C library's error numbers onto the device's
// codes (anything without a closer match is ERROR_GEN_FAILURE).

#include "platform/host/WinTypes.h"

class LastError
{
public:
    static DWORD Get() { return code; }
    static void Set(DWORD value) { code = value; }
    // Sets the code for errno `error` and returns it.
    static DWORD SetFromErrno(int error);
    static DWORD FromErrno(int error);

private:
    static DWORD code;
};
