#pragma once

// What a whole game left behind (its logs, pictures and saves, by name; WholeGameDriver::Outputs)
// compared play against play, and kept for a person to look at.

#include <map>
#include <string>

class PlayOutputs
{
public:
    using Files = std::map<std::string, std::string>;

    // E2E_KEEP=FOLDER keeps the files there; returns them unchanged.
    static Files Keep(Files outputs);
    // A test failure for each file that one play left and the other did not, or left otherwise
    // (naming the first byte that differs).
    static void ExpectSame(const Files& first, const Files& second);
};
