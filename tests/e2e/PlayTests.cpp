// marchfeud end to end. The program and its archives are copied into a program folder of their own
// (as the build lays them out, Wide.wad among them) with a configuration folder whose registry
// holds the new game's preferences: a single game on Fenreach of a person against three computers,
// at the quick pace, asking before a turn ends. `marchfeud --headless --new-game --script S --log L`
// then plays three rounds at each size: the script selects a foreign land by "@land:ID", ends each
// turn through the turn button and the question's "Yes", lets the computers play, closes the turn's
// report (Escape, which the map screen ignores when no report came), and takes a picture of the
// person's first and fourth turn. Run twice, the same script gives the same bytes:
// the pictures, the log and the save; each picture equals its golden.

#include "tests/e2e/ProgramFolder.h"
#include "tests/foundation/support/BuiltProgram.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/foundation/support/ToolRun.h"
#include "tests/media/support/GoldenPicture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
using ProgramFolder::NumberValue;
using ProgramFolder::TextValue;

struct PlayScreen
{
    const char* name;
    std::vector<std::string> options;
};

struct Outcome
{
    std::string log;
    std::string save;
    std::vector<std::string> pictures;
};
} // namespace

TEST(PlayTest, ThreeRoundsOnFenreachPlayTheSameAtEverySize)
{
    const PlayScreen screens[] = {
        {"240x320", {"--screen", "240x320"}},
        // A landscape device, held on its side.
        {"320x240", {"--screen", "320x240"}},
        {"240x240", {"--screen", "240x240"}},
        {"480x640", {"--screen", "480x640"}},
    };
    for (const PlayScreen& screen : screens)
    {
        SCOPED_TRACE(screen.name);
        const std::vector<std::string> shots = {std::string("play-first-") + screen.name,
                                                std::string("play-fourth-") + screen.name};
        Outcome runs[2];
        for (Outcome& run : runs)
        {
            TempFolder scratch;
            const std::filesystem::path program = scratch.Path() / "program";
            std::string error;
            ASSERT_TRUE(BuiltProgram::Stage(program, "marchfeud", error)) << error;
            scratch.Write("config/marchfeud/registry",
                          TextValue("Map", "Fenreach") + TextValue("GameType", "Single") +
                              NumberValue("PlayersNumber", 4) + NumberValue("ShowTurnInfo", 0) +
                              NumberValue("FastMoves", 1) + NumberValue("ConfirmEndTurn", 1) +
                              NumberValue("EnableMusic", 0));
            std::vector<std::string> paths;
            for (const std::string& name : shots)
                paths.push_back(GoldenPicture::ShotPath(name));
            std::string script = "0 wait @MapScreen 10000\n+500 shot " + paths[0] +
                                 "\n+0 tap @land:Hobford\n+300 wait @MapScreen 1000\n";
            for (int round = 0; round < 3; ++round)
                script +=
                    "+0 tap @MapScreen.SideBar.TurnButton\n+300 wait @MessageBox 2000\n"
                    "+0 tap @MessageBox.ButtonsFrame.YesButton\n+6000 key 27\n+300 wait @MapScreen 5000\n";
            script += "+500 shot " + paths[1] + "\n+0 close\n";
            scratch.Write("script.txt", script);

            std::vector<std::string> arguments = {"--headless",           "--new-game", "--script",
                                                  scratch / "script.txt", "--log",      scratch / "run.log"};
            arguments.insert(arguments.end(), screen.options.begin(), screen.options.end());
            setenv("XDG_CONFIG_HOME", (scratch / "config").c_str(), 1);
            ToolOutcome outcome = RunTool((program / "marchfeud").string().c_str(), scratch, arguments);
            unsetenv("XDG_CONFIG_HOME");
            EXPECT_EQ(outcome.exitCode, 0) << outcome.error;
            run.log = TempFolder::Read(scratch / "run.log");
            run.save = TempFolder::Read((program / "Thornmarch.sav").string());
            for (const std::string& path : paths)
                run.pictures.push_back(TempFolder::Read(path));
            for (const std::string& name : shots)
                EXPECT_EQ(GoldenPicture::Compare(name), "") << name;
        }
        EXPECT_EQ(runs[0].log, runs[1].log) << "the same log";
        EXPECT_FALSE(runs[0].save.empty()) << "saved as the run quit";
        EXPECT_EQ(runs[0].save, runs[1].save) << "the same save";
        EXPECT_EQ(runs[0].pictures, runs[1].pictures) << "the same pictures";
        // Three rounds of four players were played, each turn started and ended, and the person's
        // fourth turn started and was saved.
        std::size_t starts = 0;
        std::size_t ends = 0;
        std::size_t begin = 0;
        for (std::size_t end; (end = runs[0].log.find('\n', begin)) != std::string::npos; begin = end + 1)
        {
            const std::string line = runs[0].log.substr(begin, end - begin);
            if (line.find(" ms: turn ") == std::string::npos)
                continue;
            starts += line.size() > 7 && line.compare(line.size() - 7, 7, " starts") == 0 ? 1 : 0;
            ends += line.size() > 5 && line.compare(line.size() - 5, 5, " ends") == 0 ? 1 : 0;
        }
        EXPECT_EQ(ends, 12u) << runs[0].log;
        EXPECT_EQ(starts, 13u) << runs[0].log;
    }
}
