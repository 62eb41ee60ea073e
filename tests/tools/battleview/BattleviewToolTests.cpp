// battleview run in this process on the game's data as the build packs it (skipped when the
// archives were not built): the command lines it refuses, its dump of the view's layout as the
// field turns, its trace and script, and the golden pictures of the battle screen it makes.

#include "tools/battleview/BattleviewTool.h"

#include "tests/media/support/GoldenPicture.h"
#include "tests/tools/BuiltArchives.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
ToolResult View(const std::vector<std::string>& args)
{
    return RunInProcess(&BattleviewTool::Run, args);
}

size_t Count(const std::string& text, const std::string& part)
{
    size_t found = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

// The text of a field of the JSON line up to the closing bracket of its value, or to the next
// comma for a plain value.
std::string Field(const std::string& json, const std::string& name)
{
    const std::string key = "\"" + name + "\":";
    const size_t at = json.find(key);
    if (at == std::string::npos)
        return "";
    const size_t start = at + key.size();
    const size_t end = json[start] == '[' ? json.find(']', start) + 1 : json.find_first_of(",}", start);
    return json.substr(start, end - start);
}

std::string Scratch(const std::string& name)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "battleview-tests";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

class BattleviewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!ArchivesBuilt())
            GTEST_SKIP() << "the archives were not built";
    }
};
} // namespace

// Each command line the viewer cannot take is one line on the standard error and exit code 2,
// whether the parse refuses it or the data do (a name the world does not know).
TEST_F(BattleviewTest, BadCommandLinesAreRefusedInOneLine)
{
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--ticks"},
        {"--ticks", "-1"},
        {"--ticks", "100001"},
        {"--turn-left", "x"},
        {"--integrity", "101"},
        {"--screen", "240"},
        {"--screen", "15x320"},
        {"--screen", "240x2000"},
        {"--seed", "1", "--seed", "2"},
        {"--png", ""},
        {"--invader", "Knight="},
        {"--blueprint", "Greatcastle", "--no-fortress"},
        {"--fortress-view", "--human"},
        {"--fortress-view", "--invader", "Knight=3"},
        {"--fortress-view", "--no-fortress"},
        {"--human", "--character", "Corvel.Ysolde"},
        {"png"},
        {"--map", "Nowhere", "--png", Scratch("x.png")},
        {"--land", "Nowhere", "--png", Scratch("x.png")},
        {"--blueprint", "Nothing", "--png", Scratch("x.png")},
        {"--invader", "Dragon=3", "--png", Scratch("x.png")},
    };
    for (const std::vector<std::string>& args : cases)
    {
        std::string what;
        for (const std::string& arg : args)
            what += " " + arg;
        const ToolResult result = View(args);
        EXPECT_EQ(result.status, 2) << what << "\n" << result.err;
        EXPECT_EQ(result.out, "") << what;
        EXPECT_EQ(Count(result.err, "\n"), 1u) << what << "\n" << result.err;
        EXPECT_EQ(result.err.rfind("battleview: ", 0), 0u) << what << "\n" << result.err;
    }
    const ToolResult help = View({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: battleview"), std::string::npos);
    const ToolResult unreadable = View({"--script", Scratch("missing.script")});
    EXPECT_EQ(unreadable.status, 1) << unreadable.err;

    // Without a display the window is refused in the tool's one line, whatever SDL would say of the
    // environment.
    std::vector<std::pair<std::string, std::string>> kept;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"})
        if (const char* value = std::getenv(name))
        {
            kept.emplace_back(name, value);
            unsetenv(name);
        }
    const ToolResult nowhere = View({});
    for (const auto& [name, value] : kept)
        setenv(name.c_str(), value.c_str(), 1);
    EXPECT_EQ(nowhere.status, 1);
    EXPECT_EQ(nowhere.err,
              "battleview: there is no display to open a window on (--png FILE runs without a window)\n");
}

// The dump as the field turns: each view cell names the field cell the rotation puts there, every
// row has a region, and four left turns bring the field and the scroll back where they were
// (each turn keeps the middle cell in the middle, the margins taken off). Shades and lowered walls
// show in the dump's flags.
TEST_F(BattleviewTest, TheDumpFollowsTheTurnsAndFourTurnsRestoreTheScroll)
{
    const std::vector<std::string> base = {"--blueprint", "Greatcastle", "--invader", "Knight=6", "--dump"};
    std::string unturned;
    int size = 0;
    for (const char* turns : {"0", "1", "2", "3", "4"})
    {
        SCOPED_TRACE(turns);
        std::vector<std::string> args = base;
        args.insert(args.end(), {"--turn-left", turns});
        const ToolResult result = View(args);
        ASSERT_EQ(result.status, 0) << result.err;
        ASSERT_EQ(Count(result.out, "\n"), 1u);
        const std::string& json = result.out;
        EXPECT_EQ(Field(json, "rotation"), std::to_string(std::stoi(turns) % 4));
        const size_t cells = Count(json, "\"view\":");
        const size_t rows =
            Count(Field(json, "rows").empty() ? "" : json.substr(json.find("\"rows\":")), "]]");
        if (size == 0)
        {
            for (size = 1; size_t(size * size) < cells; ++size)
            {
            }
        }
        EXPECT_EQ(cells, size_t(size * size));
        EXPECT_GE(rows, size_t(size)) << "every row has its region";
        // View cell (0, 0) shows the field's corner the rotation brings to the top left.
        const std::string first = json.substr(json.find("\"cells\":[{") + 10, 40);
        const std::string last = std::to_string(size - 1);
        const std::string corner[] = {"\"field\":[0,0]", "\"field\":[" + last + ",0]",
                                      "\"field\":[" + last + "," + last + "]", "\"field\":[0," + last + "]"};
        const int rotation = std::stoi(turns) % 4;
        bool found = false;
        for (int r = 0; r < 4; ++r)
            if (first.find(corner[r]) != std::string::npos)
            {
                found = true;
                if (rotation == 0)
                    EXPECT_EQ(r, 0) << first;
                else
                    EXPECT_NE(r, 0) << first;
            }
        EXPECT_TRUE(found) << first;
        if (std::string(turns) == "0")
            unturned = json;
        if (std::string(turns) == "4")
        {
            EXPECT_EQ(Field(json, "scroll"), Field(unturned, "scroll"));
            EXPECT_TRUE(json == unturned) << "the whole layout is back";
        }
    }
    std::vector<std::string> flagged = base;
    flagged.insert(flagged.end(), {"--shades", "--walls-lowered"});
    const ToolResult shaded = View(flagged);
    ASSERT_EQ(shaded.status, 0) << shaded.err;
    EXPECT_EQ(Field(shaded.out, "shades"), "true");
    EXPECT_EQ(Field(shaded.out, "wallsLowered"), "true");
    EXPECT_EQ(Field(unturned, "shades"), "false");
    // The castle's towers rise over the courts behind them: some cells are shaded.
    EXPECT_NE(shaded.out.find("\"shade\":true"), std::string::npos);
}

// The trace tells each tick what it painted; a script plays last and its shot writes the screen, as
// --png does; the battle runs for the ticks asked (started first) and ends no later than the rules
// end it.
TEST_F(BattleviewTest, TicksTraceAndScriptsRunAfterTheSetUp)
{
    const std::string script = Scratch("tap.script");
    const std::string shot = Scratch("shot.png");
    const std::string png = Scratch("end.png");
    std::filesystem::remove(shot);
    std::filesystem::remove(png);
    {
        std::ofstream out(script);
        out << "0 tap @BattleScreen.ButtonsFrame.TurnLeftButton\n+100 shot " << shot << "\n";
    }
    const ToolResult result = View({"--no-fortress", "--invader", "Knight=10", "--defender", "Militia=10",
                                    "--ticks", "5", "--trace", "--script", script, "--png", png, "--dump"});
    ASSERT_EQ(result.status, 0) << result.err;
    for (int tick = 1; tick <= 5; ++tick)
        EXPECT_NE(result.out.find("tick " + std::to_string(tick) + ": painted "), std::string::npos) << tick;
    EXPECT_EQ(result.out.find("tick 6:"), std::string::npos);
    EXPECT_NE(result.out.find("copy "), std::string::npos) << "the rectangles copied to the screen";
    const std::string json = result.out.substr(result.out.rfind("{\"screen\""));
    EXPECT_EQ(Field(json, "rotation"), "1") << "the script's tap turned the field";
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_TRUE(std::filesystem::exists(png));
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
}

// The battle screen as committed at the four screens: open ground with a fight under way (a hit's
// flash, fallen soldiers), the same with the debug overlay and grid; each architecture's largest
// blueprint turned through its four rotations and with the walls lowered (the timber one with its
// shades); and a fortress view.
TEST_F(BattleviewTest, TheBattleScreenLooksAsCommitted)
{
    struct Run
    {
        const char* name;
        std::vector<std::string> args;
        // The shots the script takes after its taps, in order.
        std::vector<std::pair<const char*, const char*>> steps;
    };
    const std::vector<std::string> fight = {"--no-fortress",
                                            "--invader",
                                            "Archer=30,Knight=20",
                                            "--defender",
                                            "Militia=30,Pikeman=10",
                                            "--seed",
                                            "3",
                                            "--ticks",
                                            "90"};
    const char* const turn = "TurnLeftButton";
    const char* const walls = "ToggleFrame.WallsButton";
    std::vector<Run> runs = {
        {"battle-open", fight, {{nullptr, ""}}},
        {"battle-debug", fight, {{nullptr, ""}}},
        {"battle-citadel",
         {"--blueprint", "Greatcastle", "--invader", "Knight=12,Ram=2", "--defender", "Archer=12"},
         {{nullptr, "-r0"}, {turn, "-r1"}, {turn, "-r2"}, {turn, "-r3"}, {walls, "-walls"}}},
        {"battle-stockade",
         {"--blueprint", "Ringfort", "--shades", "--invader", "Knight=12", "--defender", "Pikeman=12"},
         {{nullptr, "-shades"}, {turn, "-shades-r1"}, {walls, "-shades-walls"}}},
        {"battle-fortress",
         {"--fortress-view", "--blueprint", "Shellkeep", "--ticks", "20"},
         {{nullptr, ""}}},
    };
    runs[1].args.insert(runs[1].args.end(), {"--debug", "--grid"});
    for (const char* screen : {"240x320", "320x240", "240x240", "480x640"})
        for (const Run& run : runs)
        {
            SCOPED_TRACE(std::string(run.name) + " " + screen);
            std::string text;
            std::vector<std::string> names;
            for (const auto& [tap, suffix] : run.steps)
            {
                if (tap)
                    text += std::string("+100 tap @BattleScreen.ButtonsFrame.") + tap + "\n";
                names.push_back(std::string(run.name) + suffix + "-" + screen);
                text += "+100 shot " + GoldenPicture::ShotPath(names.back()) + "\n";
            }
            const std::string script = Scratch(std::string(run.name) + "-" + screen + ".script");
            {
                std::ofstream out(script);
                out << text.substr(1);
            }
            std::vector<std::string> args = run.args;
            args.insert(args.end(), {"--screen", screen, "--script", script});
            const ToolResult result = View(args);
            ASSERT_EQ(result.status, 0) << result.err;
            for (const std::string& name : names)
                EXPECT_EQ(GoldenPicture::Compare(name), "") << name;
        }
}
