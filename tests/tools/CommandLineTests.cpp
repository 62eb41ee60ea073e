// Every tool and both programs meet their command line alike: --help and -h print the whole usage
// on the standard output and end with 0; a wrong command line is one line on the standard error,
// naming the tool, ending with 2; work that fails is one such line ending with 1.

#include "tests/foundation/support/TempFolder.h"
#include "tests/foundation/support/ToolRun.h"
#include "tools/common/CommandLine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
// One program under test, with the name its usage and error lines must begin with.
struct Tool
{
    const char* name;
    // The built executable that RunTool launches; each program's path is the program folder with
    // the program's name joined on.
    const char* path;
    // Options the usage must name: every one the tool takes.
    std::vector<std::string> options;
};

const std::vector<Tool>& Tools()
{
    // Built once on the first call and kept for the whole run, so Named can hand out references
    // into it. The two marchfeud programs sit beside the tools so the same help and refusal rules
    // hold for them.
    static const std::vector<Tool> tools = {
        {"wad", MARCHFEUD_WAD_TOOL, {"pack", "list", "extract", "--priority", "--time"}},
        {"idx", MARCHFEUD_IDX_TOOL, {"create", "list", "extract", "put", "delete", "--block-size"}},
        {"media",
         MARCHFEUD_MEDIA_TOOL,
         {"sound", "picture", "text", "icons", "--info", "--scale", "--alpha-entries", "--over", "--opacity",
          "--width", "--align", "--color", "--measure", "--icon-scale"}},
        {"mapgen", MARCHFEUD_MAPGEN_TOOL, {"MAP_DAT", "OUT_DIR"}},
        {"datatree", MARCHFEUD_DATATREE_TOOL, {"dump", "check", "--string", "--integer"}},
        {"artgen", MARCHFEUD_ARTGEN_TOOL, {"system", "world", "--fonts", "--sources", "--sheets"}},
        {"soundgen", MARCHFEUD_SOUNDGEN_TOOL, {"OUT_WORLD", "MUSIC_SCRATCH", "THEMES"}},
        {"formview",
         MARCHFEUD_FORMVIEW_TOOL,
         {"check", "--form", "--screen", "--orientation", "--archives", "--headless", "--script", "--log",
          "--layout", "--trace"}},
        {"battlesim",
         MARCHFEUD_BATTLESIM_TOOL,
         {"run",           "field",       "path",       "--data",     "--map",       "--land", "--blueprint",
          "--no-fortress", "--integrity", "--invader",  "--defender", "--character", "--seed", "--max-ticks",
          "--trace",       "--type",      "--soldiers", "--side",     "--facing",    "--from", "--to"}},
        {"battleview",
         MARCHFEUD_BATTLEVIEW_TOOL,
         {"--map",      "--land",      "--blueprint", "--no-fortress",   "--integrity",     "--invader",
          "--defender", "--character", "--seed",      "--screen",        "--fortress-view", "--human",
          "--ticks",    "--turn-left", "--shades",    "--walls-lowered", "--debug",         "--grid",
          "--script",   "--png",       "--dump",      "--trace",         "--archives"}},
        {"soak",
         MARCHFEUD_SOAK_TOOL,
         {"--map", "--data", "--players", "--turns", "--seed", "--check-images", "--save-at", "--load",
          "--console", "--json"}},
        {"marchfeud",
         MARCHFEUD_PROGRAM_DIR "/marchfeud",
         {"--screen", "--zoom", "--memory-layout", "--display-rotated", "--minimize-on-deactivate",
          "--headless", "--quit-after", "--script", "--screenshot", "--audio-capture", "--help"}},
        {"marchfeud-ce3", MARCHFEUD_PROGRAM_DIR "/marchfeud-ce3", {"--screen", "--headless", "--help"}},
    };
    return tools;
}

const Tool& Named(const std::string& name)
{
    for (const Tool& tool : Tools())
    {
        if (name == tool.name)
            return tool;
    }
    // A case naming no listed tool fails the test, and the first tool is returned so the caller
    // still gets a valid reference and goes on.
    ADD_FAILURE() << "no tool " << name;
    return Tools().front();
}
} // namespace

// Each tool runs four times: with --help and with -h, each alone and after the word "list". That
// word is a command for wad and idx and a stray argument for the rest, so help must win wherever
// it stands.
TEST(CommandLineTest, HelpPrintsTheWholeUsageOnTheStandardOutput)
{
    TempFolder scratch;
    for (const Tool& tool : Tools())
    {
        for (const char* help : {"--help", "-h"})
        {
            // Tags every failed expectation, for example "wad -h".
            const std::string what = std::string(tool.name) + " " + help;
            // Anywhere on the line, even after a command.
            for (const std::vector<std::string>& arguments :
                 {std::vector<std::string>{help}, std::vector<std::string>{"list", help}})
            {
                const ToolOutcome outcome = RunTool(tool.path, scratch, arguments);
                // Help is a success: exit code 0 and nothing on the standard error.
                EXPECT_EQ(outcome.exitCode, 0) << what;
                EXPECT_EQ(outcome.error, "") << what;
                // rfind with position 0 can only match at the start, so this is a prefix check;
                // for wad the output must begin with "usage: wad ".
                EXPECT_EQ(outcome.out.rfind(std::string("usage: ") + tool.name + " ", 0), 0u) << what << ":\n"
                                                                                              << outcome.out;
                // The usage must hold the exit-code summary, at least up to the meaning of 1.
                EXPECT_NE(outcome.out.find("Exit codes: 0 done, 1 "), std::string::npos) << what;
                // Each listed option must occur somewhere in the usage text; the search is by
                // substring, not by whole word.
                for (const std::string& option : tool.options)
                    EXPECT_NE(outcome.out.find(option), std::string::npos) << what << " names " << option;
            }
        }
    }
}

// Every case must end with its own exit code, print nothing on the standard output, and give one
// error line that starts with the tool's name.
TEST(CommandLineTest, RefusalsAreOneLineNamingTheToolWithTheUsualExitCode)
{
    TempFolder scratch;
    // The length 20 is passed so the bytes after the embedded zeros are kept rather than cut at
    // the first one; datatree dump must fail on this file with 1.
    scratch.Write("garbage.bin", std::string("\x7f"
                                             "ELF\x02\x01\x01\0\0\0 }}} ((( \"",
                                             20));
    // Never written, so every tool given this path fails to read it.
    const std::string missing = scratch / "missing.dat";
    const std::string garbage = scratch / "garbage.bin";
    const std::string out = scratch / "out";
    struct Case
    {
        const char* tool;
        std::vector<std::string> arguments;
        int exitCode;
    };
    // The code 2 cases are refused as command lines: no arguments, an unknown command or option,
    // too few or too many operands, a malformed or out-of-range value, or a single-valued option
    // given twice. marchfeud's missing script also counts as a refusal, while the code 1 cases
    // parse but then fail on a missing or garbage file.
    const std::vector<Case> cases = {
        // A wrong command line: 2.
        {"wad", {}, 2},
        {"wad", {"frob"}, 2},
        {"wad", {"list"}, 2},
        {"wad", {"list", "a.wad", "b.wad"}, 2},
        {"wad", {"list", "a.wad", "--all"}, 2},
        {"wad", {"pack", "o.wad", "dir", "--priority", "x"}, 2},
        {"wad", {"pack", "o.wad", "dir", "--time", "1", "--time", "2"}, 2},
        {"idx", {}, 2},
        {"idx", {"frob"}, 2},
        {"idx", {"create", "h", "d"}, 2},
        {"idx", {"create", "h", "d", "dir", "--block-size", "0"}, 2},
        {"idx", {"put", "h", "d", "../x", "f"}, 2},
        {"media", {}, 2},
        {"media", {"frob"}, 2},
        {"media", {"sound", "a.wav"}, 2},
        {"media", {"sound", "a.wav", "--all"}, 2},
        {"media", {"sound", "a.wav", "b.wav", "c.wav"}, 2},
        {"media", {"picture", "a.png", "b.png", "c.png"}, 2},
        {"media", {"picture", "a.png", "b.gif"}, 2},
        {"media", {"text", "doc", "font"}, 2},
        {"media", {"icons", "doc"}, 2},
        {"mapgen", {}, 2},
        {"mapgen", {"a"}, 2},
        {"mapgen", {"a", "b", "c"}, 2},
        {"mapgen", {"--bogus", "a", "b"}, 2},
        {"datatree", {}, 2},
        {"datatree", {"frob"}, 2},
        {"datatree", {"dump"}, 2},
        {"datatree", {"dump", "a", "b"}, 2},
        {"datatree", {"dump", "a", "--integer", "x=y"}, 2},
        {"datatree", {"check"}, 2},
        {"artgen", {}, 2},
        {"artgen", {"frob", "out"}, 2},
        {"artgen", {"system", "out"}, 2},
        {"artgen", {"system", "out", "--fonts", "a", "--fonts", "b", "--sources", "c"}, 2},
        {"soundgen", {}, 2},
        {"soundgen", {"a", "b"}, 2},
        {"soundgen", {"--bogus", "a", "b", "c"}, 2},
        {"formview", {}, 2},
        {"formview", {"file.dat"}, 2},
        {"formview", {"file.dat", "--form"}, 2},
        {"formview", {"file.dat", "--form", "F", "--screen", "5x5"}, 2},
        {"formview", {"file.dat", "--form", "F", "--headless"}, 2},
        {"battlesim", {}, 2},
        {"battlesim", {"fight"}, 2},
        {"battlesim", {"run", "--data", "x", "--seed", "1", "--seed", "2"}, 2},
        {"battleview", {"--bogus"}, 2},
        {"battleview", {"--screen", "10x10", "--png", "x.png"}, 2},
        {"soak", {}, 2},
        {"soak", {"--map", "X"}, 2},
        {"soak", {"--map", "X", "--data", "x", "--json", "--json"}, 2},
        {"marchfeud", {"--bogus"}, 2},
        {"marchfeud", {"--zoom", "0"}, 2},
        {"marchfeud", {"--script", missing}, 2},
        {"marchfeud-ce3", {"--screen", "10x10"}, 2},
        // Work that fails: 1.
        {"wad", {"list", missing}, 1},
        {"idx", {"list", missing, missing}, 1},
        {"media", {"sound", scratch / "missing.wav", "--info"}, 1},
        {"media", {"picture", scratch / "missing.png", "--info"}, 1},
        {"mapgen", {missing, out}, 1},
        {"datatree", {"dump", missing}, 1},
        {"datatree", {"dump", garbage}, 1},
        {"datatree", {"check", missing}, 1},
        {"soundgen", {out, out, missing}, 1},
        {"formview", {"check", missing}, 1},
        {"battlesim", {"run", "--data", missing}, 1},
        {"battleview", {"--archives", missing, "--png", out}, 1},
        {"soak", {"--map", "Sixfold", "--data", missing}, 1},
    };
    for (const Case& c : cases)
    {
        // A misspelled tool name fails here rather than quietly skipping the case.
        const Tool& tool = Named(c.tool);
        // Spells the case out for the messages, for example "wad list a.wad b.wad".
        std::string what = c.tool;
        for (const std::string& argument : c.arguments)
            what += " " + argument;
        const ToolOutcome outcome = RunTool(tool.path, scratch, c.arguments);
        // A wrong code prints the standard error to show what the tool said.
        EXPECT_EQ(outcome.exitCode, c.exitCode) << what << "\n" << outcome.error;
        EXPECT_EQ(outcome.out, "") << what;
        EXPECT_TRUE(IsOneLine(outcome.error)) << what << ":\n" << outcome.error;
        // Another prefix check: the one line must begin with the tool's name and ": ", for example
        // "idx: ".
        EXPECT_EQ(outcome.error.rfind(std::string(c.tool) + ": ", 0), 0u) << what << ":\n" << outcome.error;
    }
}

// The tools' numbers are whole digits only, up to the option's limit; a refused one leaves the value
// as it was.
TEST(CommandLineTest, NumbersAreReadStrictly)
{
    // Each row gives the text, the option's inclusive limit, whether the text must be taken and
    // the value afterwards; every refused row expects 7, the value set before the call.
    const struct
    {
        const char* text;
        std::uint32_t limit;
        bool good;
        // For example "100" at limit 100 is taken and "101" refused; "4294967296" is one past
        // 0xFFFFFFFF and must be refused, not wrapped to 0; "00000000001" is refused though it
        // equals 1.
        std::uint32_t value;
    } numbers[] = {
        {"0", 100, true, 0},
        {"100", 100, true, 100},
        {"101", 100, false, 7},
        {"4294967295", 0xFFFFFFFFu, true, 0xFFFFFFFFu},
        {"4294967296", 0xFFFFFFFFu, false, 7},
        {"00000000001", 0xFFFFFFFFu, false, 7},
        {"", 100, false, 7},
        {"-1", 100, false, 7},
        {"+1", 100, false, 7},
        {" 1", 100, false, 7},
        {"1x", 100, false, 7},
    };
    for (const auto& number : numbers)
    {
        // Preset to 7 so that a refusal that still wrote the value shows up as a mismatch.
        std::uint32_t value = 7;
        EXPECT_EQ(CommandLine::ParseNumber(number.text, number.limit, value), number.good) << number.text;
        EXPECT_EQ(value, number.value) << number.text;
    }
}
