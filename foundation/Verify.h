#pragma once

// Contract checks of our own code.
//
// Verify(condition) states something that holds unless our own code is broken: a hook installed
// into an occupied slot, an index its caller promised, an owner deleted in the wrong order. When
// the condition is false in a build with checks (every build of this repository: tests,
// sanitizers, fuzzing, benchmarks), the program stops at once with the file and line of the call,
// so that the fault shows where it was made. A build without checks (MARCHFEUD_VERIFY off, for the
// device) evaluates the condition and goes on.
//
// Verify is never a reaction to data. Documents, archives, saves, pictures and sounds come from
// outside and may be anything: bad data degrades to defaults or is refused, and the code that
// reads it must cope without stopping. A Verify that fuzzing can reach is a fault of its own.

// Reports the broken contract with its place and stops the program.
[[noreturn]] void VerifyFailed(const char* file, int line);

// The default arguments take the place of the call (GCC, clang and MSVC all provide them).
inline void Verify(bool condition, const char* file = __builtin_FILE(), int line = __builtin_LINE())
{
#if defined(MARCHFEUD_VERIFY) && MARCHFEUD_VERIFY
    if (!condition)
        VerifyFailed(file, line);
#else
    (void)condition;
    (void)file;
    (void)line;
#endif
}
