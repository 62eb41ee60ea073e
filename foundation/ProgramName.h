#pragma once

// The name that begins every line a program prints on its standard error ("marchfeud: ...",
// "formview: ..."), whatever layer prints it. The device's program is "marchfeud", the name until
// another is told: on the host the launcher tells the program file's name as it starts, and each
// tool its own.

class ProgramName
{
public:
    static const char* Get();
    // `name` must last as long as the program (a literal or a static string); null or empty
    // tells "marchfeud" again.
    static void Set(const char* name);
};
