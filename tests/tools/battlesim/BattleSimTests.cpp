#include "tools/battlesim/BattleDriver.h"
#include "tools/battlesim/BattleSim.h"

#include "tests/tools/BuiltArchives.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

// battlesim on the game's data as the build packs it; skipped when the archives were not built.

namespace
{
using Result = ToolResult;

Result Sim(std::vector<std::string> args)
{
    return RunInProcess(RunBattleSim, args);
}

// The argument list of a command on the built data.
std::vector<std::string> On(const std::string& command, std::vector<std::string> rest)
{
    std::vector<std::string> args = {command, "--data", ArchiveFolder(), "--map", "Sixfold"};
    args.insert(args.end(), rest.begin(), rest.end());
    return args;
}

size_t Count(const std::string& text, const std::string& part)
{
    size_t found = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        found++;
    return found;
}

// The text of a field of a JSON line up to the next comma or brace.
std::string Field(const std::string& line, const std::string& name)
{
    size_t at = line.find("\"" + name + "\":");
    if (at == std::string::npos)
        return {};
    at += name.size() + 3;
    size_t end = line[at] == '{' ? line.find('}', at) + 1 : line.find_first_of(",}", at);
    return line.substr(at, end - at);
}
} // namespace

TEST(BattleSimTest, TroopListsParseOrAreRefused)
{
    BattleDriver::Troops troops;
    ASSERT_TRUE(BattleDriver::ParseTroops("Knight=10,Archer=0,Knight=65535", troops));
    ASSERT_EQ(troops.size(), 3u);
    EXPECT_EQ(troops[0].first, "Knight");
    EXPECT_EQ(troops[2].second, 65535u);
    EXPECT_TRUE(BattleDriver::ParseTroops("", troops));
    EXPECT_TRUE(troops.empty());
    for (const char* bad : {"Knight", "=4", "Knight=", "Knight=65536", "Knight=-1", "Knight=1,", ",Knight=1",
                            "Knight=1x", "Knight=99999999999"})
        EXPECT_FALSE(BattleDriver::ParseTroops(bad, troops)) << bad;
}

// Bad arguments give one line on stderr, nothing on stdout, and 2.
TEST(BattleSimTest, BadArgumentsAreRefusedInOneLine)
{
    std::string data = ArchivesBuilt() ? ArchiveFolder() : std::string("/nonexistent");
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"fight", "--data", data},
        {"run"},
        {"run", "--data", data, "--colour", "red"},
        {"run", "--data", data, "--seed"},
        {"run", "--data", data, "--seed", "x"},
        {"run", "--data", data, "--integrity", "101"},
        {"run", "--data", data, "--max-ticks", "-5"},
        {"run", "--data", data, "--invader", "Knight=70000"},
        {"run", "--data", data, "--blueprint", "Motte", "--no-fortress"},
        {"field", "--data", data, "--trace"},
        {"run", "--data", data, "--type", "Knight"},
        {"path", "--data", data, "--type", "Knight", "--from", "1,1"},
        {"path", "--data", data, "--type", "Knight", "--from", "1", "--to", "2,2"},
        {"path", "--data", data, "--type", "Knight", "--from", "1,1", "--to", "2,2", "--facing", "8"},
        {"path", "--data", data, "--type", "Knight", "--from", "1,1", "--to", "2,2", "--side", "middle"},
        {"path", "--data", data, "--type", "Knight", "--soldiers", "0", "--from", "1,1", "--to", "2,2"},
        // A single-valued option given twice would let the second win silently.
        {"run", "--data", data, "--seed", "1", "--seed", "2"},
        {"run", "--data", data, "--no-fortress", "--no-fortress"},
        {"run", "--data", data, "--data", data},
    };
    for (const auto& args : cases)
    {
        Result result = Sim(args);
        std::string shown = args.empty() ? "(none)" : args[0] + (args.size() > 3 ? " " + args[3] : "");
        EXPECT_EQ(result.status, 2) << shown;
        EXPECT_TRUE(result.out.empty()) << shown;
        EXPECT_EQ(Count(result.err, "\n"), 1u) << shown << ": " << result.err;
    }
    if (!ArchivesBuilt())
        return;
    // Names the data does not know.
    const std::vector<std::vector<std::string>> unknown = {
        On("run", {"--land", "Atlantis"}),
        On("run", {"--map", "Nowhere"}),
        On("run", {"--blueprint", "Pyramid"}),
        On("run", {"--invader", "Dragon=3"}),
        On("run", {"--defender", "Knight=3,Wyvern=1"}),
        On("run", {"--character", "North.Nobody"}),
        On("path", {"--type", "Dragon", "--from", "1,1", "--to", "2,2"}),
        // Cells off the field, on either side, are refused alike.
        On("path", {"--type", "Knight", "--from", "-1,1", "--to", "2,2"}),
        On("path", {"--type", "Knight", "--from", "1,1", "--to", "2,-3"}),
        On("path", {"--type", "Knight", "--from", "1,1", "--to", "200,2"}),
        On("path", {"--type", "Knight", "--from", "1,255", "--to", "2,2"}),
    };
    for (const auto& args : unknown)
    {
        Result result = Sim(args);
        EXPECT_EQ(result.status, 2) << args[5];
        EXPECT_TRUE(result.out.empty());
        EXPECT_EQ(Count(result.err, "\n"), 1u) << result.err;
    }
    Result missing = Sim({"run", "--data", "/nonexistent"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(Count(missing.err, "\n"), 1u);
}

// A run is one JSON line; the same seed gives the same line, another seed another battle.
TEST(BattleSimTest, RunsAreTheSameForTheSameSeed)
{
    if (!ArchivesBuilt())
        GTEST_SKIP() << "the data archives were not built";
    std::vector<std::string> args = On("run", {"--invader", "Knight=30,Archer=10,Sapper=6", "--defender",
                                               "Militia=10,Archer=6", "--seed", "9"});
    Result first = Sim(args);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(Count(first.out, "\n"), 1u);
    EXPECT_EQ(Sim(args).out, first.out);
    args.back() = "10";
    Result other = Sim(args);
    EXPECT_NE(Field(other.out, "digest"), Field(first.out, "digest"));

    EXPECT_EQ(Field(first.out, "seed"), "9");
    EXPECT_EQ(Field(first.out, "ended"), "true");
    EXPECT_NE(Field(first.out, "winner"), "\"none\"");
    EXPECT_EQ(Field(first.out, "fortress").front(), '"');
    EXPECT_EQ(Field(first.out, "integrityBefore"), "100");
    EXPECT_EQ(Field(first.out, "invaderBefore"), "{\"Archer\":10,\"Knight\":30,\"Sapper\":6}");
    EXPECT_EQ(Field(first.out, "defenderBefore"), "{\"Militia\":10,\"Archer\":6}");
    // The loser keeps nobody.
    std::string loser = Field(first.out, "winner") == "\"invader\"" ? "defenderAfter" : "invaderAfter";
    EXPECT_EQ(Field(first.out, loser), "{}");
    EXPECT_NE(Field(first.out, "nodes"), "0");
}

// --trace writes a line per tick before the result; --max-ticks caps the battle.
TEST(BattleSimTest, TracesEveryTickUpToTheCap)
{
    if (!ArchivesBuilt())
        GTEST_SKIP() << "the data archives were not built";
    Result result =
        Sim(On("run", {"--invader", "Knight=10", "--no-fortress", "--trace", "--max-ticks", "7"}));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(Count(result.out, "\n"), 8u);
    EXPECT_EQ(Count(result.out, "{\"tick\":"), 7u);
    EXPECT_NE(result.out.find("{\"tick\":7,\"invader\":{\"soldiers\":10,\"active\":"), std::string::npos);
    std::string last = result.out.substr(result.out.rfind("{\"seed\""));
    EXPECT_EQ(Field(last, "ticks"), "7");
    EXPECT_EQ(Field(last, "ended"), "false");
    EXPECT_EQ(Field(last, "winner"), "\"none\"");
    EXPECT_EQ(Field(last, "fortress"), "null");
}

// The field: every cell once, the fortress asked for (with its moat and gate), the deployed units
// (the Thornmarch's battle field cuts an army into at most 16 units: 40 knights into 16, and the
// 5 militia of the other side, on the same scale, into 2).
TEST(BattleSimTest, ShowsTheDeployedField)
{
    if (!ArchivesBuilt())
        GTEST_SKIP() << "the data archives were not built";
    Result open = Sim(On("field", {"--no-fortress", "--invader", "Knight=40", "--defender", "Militia=5"}));
    ASSERT_EQ(open.status, 0) << open.err;
    int size = std::stoi(Field(open.out, "size"));
    EXPECT_EQ(Count(open.out, "\"kind\":"), size_t(size * size));
    EXPECT_EQ(Count(open.out, "\"kind\":\"piece\""), 0u);
    EXPECT_EQ(Count(open.out, "\"side\":\"invader\",\"type\":\"Knight\""), 16u);
    EXPECT_EQ(Count(open.out, "\"side\":\"defender\",\"type\":\"Militia\""), 2u);

    Result castle = Sim(On("field", {"--blueprint", "Greatcastle", "--invader", "Knight=6"}));
    ASSERT_EQ(castle.status, 0) << castle.err;
    EXPECT_GT(Count(castle.out, "\"kind\":\"piece\""), 0u);
    EXPECT_GT(Count(castle.out, "\"kind\":\"gate\""), 0u);
    EXPECT_GT(Count(castle.out, "\"kind\":\"moat\""), 0u);
    EXPECT_EQ(Field(castle.out, "index"), Field(open.out, "index"));
}

// A path search: first step first, ending on the goal; none to the own cell.
TEST(BattleSimTest, SearchesPaths)
{
    if (!ArchivesBuilt())
        GTEST_SKIP() << "the data archives were not built";
    Result found = Sim(On("path", {"--no-fortress", "--defender", "", "--type", "Knight", "--soldiers", "5",
                                   "--from", "2,3", "--to", "9,3"}));
    ASSERT_EQ(found.status, 0) << found.err;
    EXPECT_EQ(Field(found.out, "result"), "\"found\"");
    std::string cells = found.out.substr(found.out.find("\"cells\":"));
    EXPECT_EQ(cells.find("\"cells\":[[3,"), 0u) << cells;
    EXPECT_NE(cells.find("[9,3]],"), std::string::npos) << cells;
    EXPECT_NE(Field(found.out, "nodes"), "0");

    Result here = Sim(
        On("path", {"--no-fortress", "--defender", "", "--type", "Knight", "--from", "4,4", "--to", "4,4"}));
    ASSERT_EQ(here.status, 0) << here.err;
    EXPECT_NE(here.out.find("{\"result\":\"none\",\"cells\":[],"), std::string::npos) << here.out;
}
