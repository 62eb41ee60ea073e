/*
 * Writes a play's files into the folder E2E_KEEP names, and compares two plays' files by name.
 * Each file that differs fails on its own, showing the first differing byte and up to 80 bytes
 * from there on each side.
 */
#include "tests/e2e/support/PlayOutputs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

PlayOutputs::Files PlayOutputs::Keep(Files outputs)
{
    if (const char* keep = std::getenv("E2E_KEEP"))
    {
        std::filesystem::create_directories(std::filesystem::path(keep) / "shots");
        for (const auto& [name, contents] : outputs)
            std::ofstream(std::filesystem::path(keep) / name, std::ios::binary) << contents;
    }
    return outputs;
}

void PlayOutputs::ExpectSame(const Files& first, const Files& second)
{
    EXPECT_EQ(first.size(), second.size());
    for (const auto& [name, contents] : first)
    {
        auto other = second.find(name);
        ASSERT_NE(other, second.end()) << name;
        if (other->second == contents)
            continue;
        size_t at = 0;
        // Stops at the shorter file's end, so a file that is a prefix of the other is reported
        // from its own length.
        while (at < contents.size() && at < other->second.size() && contents[at] == other->second[at])
            ++at;
        ADD_FAILURE() << name << " differs between the two plays from byte " << at << ": "
                      << contents.substr(at, 80) << "\nagainst: " << other->second.substr(at, 80);
    }
}
