#include "tools/soak/Soak.h"

#include "tests/foundation/support/TempFolder.h"
#include "tests/tools/BuiltArchives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// soak on the game's data as the build packs it; skipped when the archives were not built.

namespace
{

using Result = ToolResult;

Result Soak(std::vector<std::string> args)
{
    return RunInProcess(RunSoak, args);
}

std::vector<std::string> On(const char* map, std::vector<std::string> rest)
{
    std::vector<std::string> args = {"--data", ArchiveFolder(), "--map", map};
    args.insert(args.end(), rest.begin(), rest.end());
    return args;
}

// A saved game played on: its map and players are the image's.
std::vector<std::string> Loading(const std::string& file, std::vector<std::string> rest)
{
    std::vector<std::string> args = {"--data", ArchiveFolder(), "--load", file};
    args.insert(args.end(), rest.begin(), rest.end());
    return args;
}

} // namespace

TEST(SoakTest, BadInputIsRefusedWithOneLine)
{
    // What soak would not honour is refused as a wrong command line rather than left unused.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--map", "Sixfold"},
        {"--data", ".", "--map", "Sixfold", "--turns", "-3"},
        {"--data", ".", "--map", "Sixfold", "--players", "99"},
        {"--data", ".", "--map", "Sixfold", "--frobnicate"},
        {"--data", ".", "--map", "Sixfold", "--seed"},
        {"--data", ".", "--map", "Sixfold", "--load", "game.img"},
        {"--data", ".", "--load", "game.img", "--players", "3"},
        {"--data", ".", "--map", "Sixfold", "--turns", "10", "--save-at", "11", "game.img"},
        {"--data", ".", "--map", "Sixfold", "--seed", "1", "--seed", "2"},
    };
    for (const auto& args : cases)
    {
        Result result = Soak(args);
        EXPECT_EQ(result.status, 2) << result.err;
        EXPECT_TRUE(result.out.empty());
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
    // Data that cannot be read is work that failed.
    Result missing = Soak({"--data", "/nonexistent-folder", "--map", "Sixfold"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(std::count(missing.err.begin(), missing.err.end(), '\n'), 1) << missing.err;
    if (!ArchivesBuilt())
        return;
    EXPECT_EQ(Soak(On("Nowhere", {})).status, 2);
    // Fenreach seats at most four players.
    Result crowded = Soak(On("Fenreach", {"--players", "5", "--turns", "1"}));
    EXPECT_EQ(crowded.status, 2);
    EXPECT_NE(crowded.err.find("takes at most"), std::string::npos) << crowded.err;
}

TEST(SoakTest, ComputerGamesOnBothMapsPassEveryCheck)
{
    if (!ArchivesBuilt())
        GTEST_SKIP() << "the archives are not built";
    for (const char* map : {"Sixfold", "Fenreach"})
        for (const char* seed : {"1", "2"})
        {
            Result result = Soak(On(map, {"--seed", seed, "--turns", "12"}));
            EXPECT_EQ(result.status, 0) << map << " " << seed << ": " << result.err;
            EXPECT_NE(result.out.find("round 12"), std::string::npos) << result.out;
            // The council's trades at the market are events.
            EXPECT_NE(result.out.find(" sells "), std::string::npos);
            // The same arguments give the same bytes.
            EXPECT_EQ(Soak(On(map, {"--seed", seed, "--turns", "12"})).out, result.out);
        }
}

TEST(SoakTest, AGameSavedAndLoadedPlaysOnAsTheStraightOne)
{
    if (!ArchivesBuilt())
        GTEST_SKIP() << "the archives are not built";
    TempFolder scratch;
    std::string file = scratch / "round.img";
    Result straight =
        Soak(On("Sixfold", {"--seed", "5", "--turns", "10", "--save-at", "4", file, "--check-images"}));
    ASSERT_EQ(straight.status, 0) << straight.err;
    Result loaded = Soak(Loading(file, {"--turns", "10", "--seed", "5"}));
    ASSERT_EQ(loaded.status, 0) << loaded.err;
    size_t from = straight.out.find("round 5\n");
    size_t to = straight.out.find("result ");
    ASSERT_NE(from, std::string::npos);
    ASSERT_EQ(loaded.out.rfind("round 5\n", 0), 0u) << loaded.out.substr(0, 200);
    EXPECT_EQ(loaded.out.substr(0, loaded.out.find("result ")), straight.out.substr(from, to - from));
}

// Games played to their victory on both maps pass every check, images included, and a game saved
// halfway and loaded ends as the game played straight through: the same rounds and the same winner.
TEST(SoakTest, GamesOnBothMapsEndAndALoadedGameEndsAsTheStraightOne)
{
    if (!ArchivesBuilt())
        GTEST_SKIP() << "the archives are not built";
    struct Case
    {
        const char* map;
        const char* seed;
        const char* saveAt;
    };
    for (const Case& c : {Case{"Fenreach", "14", "17"}, Case{"Sixfold", "2", "41"}})
    {
        TempFolder scratch;
        std::string file = scratch / "end.img";
        Result straight = Soak(On(c.map, {"--seed", c.seed, "--save-at", c.saveAt, file, "--check-images"}));
        ASSERT_EQ(straight.status, 0) << c.map << ": " << straight.err;
        size_t result = straight.out.find("result won by ");
        ASSERT_NE(result, std::string::npos) << c.map << " did not end";
        // Both maps seat two rulers of one realm, who start friendly: each of these games sees an
        // alliance offered (accepted on Fenreach, refused on Sixfold).
        EXPECT_NE(straight.out.find(" receives ProposeAllianceRecord\n"), std::string::npos) << c.map;
        Result loaded = Soak(Loading(file, {"--seed", c.seed}));
        ASSERT_EQ(loaded.status, 0) << c.map << ": " << loaded.err;
        std::string next = std::string("round ") + std::to_string(std::stoi(c.saveAt) + 1) + "\n";
        size_t from = straight.out.find(next);
        ASSERT_NE(from, std::string::npos);
        std::string ending = straight.out.substr(result, straight.out.find('\n', result) - result);
        EXPECT_EQ(loaded.out.substr(0, loaded.out.find("result ")), straight.out.substr(from, result - from))
            << c.map;
        EXPECT_EQ(loaded.out.substr(loaded.out.find("result "), ending.size()), ending) << c.map;
    }
}

TEST(SoakTest, ConsoleLinesAreTypedAfterTheirRoundAndAnswered)
{
    if (!ArchivesBuilt())
        GTEST_SKIP() << "the archives are not built";
    TempFolder scratch;
    std::string file = scratch / "console.txt";
    {
        std::ofstream lines(file);
        lines << "2 session turn\n2 map frob\n";
    }
    Result result = Soak(On("Sixfold", {"--turns", "3", "--console", file, "--json"}));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("{\"round\":2,\"console\":\"session turn\",\"answer\":\"2\"}"),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("\"answer\":\"command not recognized\""), std::string::npos);
    EXPECT_NE(result.out.find("{\"result\":"), std::string::npos);
}

// The README's console services answer through --console as the console shows them: the program's
// "system" beside the world's, and an answer of several lines one indented line each.
TEST(SoakTest, TheReadmesConsoleServicesAnswer)
{
    if (!ArchivesBuilt())
        GTEST_SKIP() << "the archives are not built";
    TempFolder scratch;
    Result plain = Soak(On("Sixfold", {"--turns", "1"}));
    ASSERT_EQ(plain.status, 0) << plain.err;
    // The first player named in the first round.
    const size_t first = plain.out.find("\n  ") + 3;
    const std::string player = plain.out.substr(first, plain.out.find(' ', first) - first);
    const char* const commands[] = {"system build", "system battery",     "system memory",   "map list",
                                    "session list", "session turn",       "PLAYER location", "PLAYER stock",
                                    "PLAYER score", "PLAYER.council list"};
    std::string file = scratch / "console.txt";
    {
        std::ofstream lines(file);
        for (std::string command : commands)
        {
            if (command.rfind("PLAYER", 0) == 0)
                command.replace(0, 6, player);
            lines << "1 " << command << "\n";
        }
    }
    Result result = Soak(On("Sixfold", {"--turns", "1", "--console", file}));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out.find("service not found"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("  > system build\n  MF16\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("  > " + player + " stock\n  Crowns="), std::string::npos) << result.out;
    // Between the first line typed and the result, every line is indented as the round's are.
    const size_t typed = result.out.find("  > ");
    const size_t end = result.out.find("\nresult ");
    ASSERT_NE(typed, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    std::istringstream lines(result.out.substr(typed, end - typed));
    for (std::string line; std::getline(lines, line);)
        EXPECT_EQ(line.rfind("  ", 0), 0u) << line;
}
