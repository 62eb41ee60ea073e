// The built programs, run as the user runs them: headless on every screen size, in a window under
// SDL's dummy drivers, with scripts, screenshots and sound captures. These runs are the platform
// check's (--platform-check), whose pattern and tone show what the host does; RunGame starts the
// game itself.

#include "tests/foundation/support/BuiltProgram.h"
#include "tests/foundation/support/ScopedEnvironment.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/foundation/support/ToolRun.h"
#include "tests/media/support/GoldenPicture.h"
#include "tests/media/support/ScreenImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
const std::string Programs[] = {"marchfeud", "marchfeud-ce3"};

struct Rgb
{
    int r;
    int g;
    int b;
    bool operator==(const Rgb& other) const { return r == other.r && g == other.g && b == other.b; }
};

std::ostream& operator<<(std::ostream& out, const Rgb& colour)
{
    return out << "(" << colour.r << "," << colour.g << "," << colour.b << ")";
}

// The colours of the pattern as the screenshot gives them: each component shifted left, unfilled.
const Rgb White{248, 252, 248};
const Rgb Red{248, 0, 0};
const Rgb Green{0, 252, 0};
const Rgb Yellow{248, 252, 0};
const Rgb Blue{0, 0, 248};
const Rgb Grey{128, 128, 128};
const Rgb Cyan{0, 252, 248};
const Rgb Magenta{248, 0, 248};
const Rgb Black{0, 0, 0};

struct ProgramPicture
{
    int width = 0;
    int height = 0;
    ScreenImage image;

    Rgb At(int x, int y) const
    {
        return Rgb{image.Red(i16(x), i16(y)), image.Green(i16(x), i16(y)), image.Blue(i16(x), i16(y))};
    }
};

// A screenshot, written as PNG.
ProgramPicture ReadPicture(const std::string& path)
{
    ProgramPicture picture;
    EXPECT_TRUE(picture.image.ReadPng(path)) << path;
    picture.width = picture.image.width;
    picture.height = picture.image.height;
    return picture;
}

// The left channel of a 16-bit stereo capture.
std::vector<std::int16_t> ReadCapture(const std::string& path, int& rate)
{
    std::string bytes = TempFolder::Read(path);
    std::vector<std::int16_t> left;
    if (bytes.size() < 44)
        return left;
    rate = static_cast<unsigned char>(bytes[24]) | (static_cast<unsigned char>(bytes[25]) << 8) |
           (static_cast<unsigned char>(bytes[26]) << 16);
    for (std::size_t at = 44; at + 4 <= bytes.size(); at += 4)
        left.push_back(static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at]) |
                                                 (static_cast<unsigned char>(bytes[at + 1]) << 8)));
    return left;
}

// Starts the program with its output going to the file and waits (up to ten seconds) until that
// shows the text; false when it did not, with the child in `child` either way.
bool StartInBackground(const std::vector<std::string>& arguments, const std::string& output,
                       const std::string& shown, pid_t& child)
{
    return StartTool(arguments[0].c_str(), std::vector<std::string>(arguments.begin() + 1, arguments.end()),
                     output, child) &&
           WaitForText(output, shown);
}

class ProgramTest : public ::testing::Test, public ScopedEnvironment
{
protected:
    ProgramTest()
    {
        Set("XDG_CONFIG_HOME", scratch / "config");
        Set("XDG_RUNTIME_DIR", scratch.Path().string());
        Set("SDL_VIDEODRIVER", "dummy");
        Set("SDL_AUDIODRIVER", "dummy");
    }

    std::string Script(const std::string& lines)
    {
        std::string name = "script" + std::to_string(++scripts) + ".txt";
        scratch.Write(name, lines);
        return scratch / name;
    }

    // The program's platform check with the host's options.
    ToolOutcome Run(const std::string& program, std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), "--platform-check");
        return RunGame(program, arguments);
    }

    ToolOutcome RunGame(const std::string& program, const std::vector<std::string>& arguments)
    {
        return RunTool(ProgramPath(program).c_str(), scratch, arguments);
    }

    // The program in the test's own program folder, staged with the build's archives on first use:
    // the tests run side by side, and two runs over one folder exclude each other.
    std::string ProgramPath(const std::string& name)
    {
        const std::filesystem::path& folder = programFolder;
        if (!std::filesystem::exists(folder))
        {
            std::string error;
            EXPECT_TRUE(BuiltProgram::Stage(folder, "", error, BuiltProgram::Staging::Links) &&
                        BuiltProgram::Place(folder, {"marchfeud", "marchfeud-ce3"}, error,
                                            BuiltProgram::Staging::Links))
                << error;
        }
        return (folder / name).string();
    }

    // The screen point that shows the surface point (x, y): the surface is upright, halved on a
    // 480-wide screen in marchfeud-ce3.
    static void ExpectPattern(const ProgramPicture& shot, int surfaceWidth, int surfaceHeight, int zoom,
                              const std::string& what)
    {
        auto at = [&](int x, int y) { return shot.At(x * zoom, y * zoom); };
        EXPECT_EQ(at(0, 0), White) << what;
        EXPECT_EQ(at(surfaceWidth - 1, surfaceHeight - 1), White) << what;
        EXPECT_EQ(at(2, 2), Red) << what;
        EXPECT_EQ(at(surfaceWidth - 3, 2), Green) << what;
        EXPECT_EQ(at(surfaceWidth - 3, surfaceHeight - 3), Yellow) << what;
        EXPECT_EQ(at(2, surfaceHeight - 3), Blue) << what;
        EXPECT_EQ(at(surfaceWidth / 2, surfaceHeight / 2), Black) << what;
        // The quit box: framed in white, grey inside beside its cross.
        const int left = (surfaceWidth - 16) / 2;
        EXPECT_EQ(at(left, 2), White) << what;
        EXPECT_EQ(at(left + 1, 7), Grey) << what;
        EXPECT_EQ(at(left + 3, 5), White) << what;
    }

    TempFolder scratch;
    // Where ProgramPath stages the programs; a test may choose another before it first runs one.
    std::filesystem::path programFolder = scratch.Path() / "program";

private:
    int scripts = 0;
};
} // namespace

TEST_F(ProgramTest, TheCheckPassesHeadlessOnEveryScreenInBothPrograms)
{
    struct Case
    {
        int width;
        int height;
    };
    // A screen wider than high is a landscape device held on its side: its surface stands upright
    // in the window, its device's screen is 240 or 480 wide.
    const Case screens[] = {{240, 320}, {320, 240}, {480, 640}, {480, 480}, {640, 480}};
    std::string script = Script("# a press, a drag, and the close\n"
                                "100 tap 40 60\n"
                                "200 down 100 100\n"
                                "210 move 110 100\n"
                                "220 up 110 100\n"
                                "1500 close\n");
    for (const std::string& program : Programs)
    {
        for (const Case& screen : screens)
        {
            std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
            std::string what = program + " " + size;
            std::string shot = scratch / "shot.png";
            std::string sound = scratch / "sound.wav";
            ToolOutcome outcome =
                Run(program, {"--headless", "--screen", size, "--script", script, "--quit-after", "10",
                              "--screenshot", shot, "--audio-capture", sound});
            EXPECT_EQ(outcome.exitCode, 0) << what << "\n" << outcome.error;
            EXPECT_NE(outcome.out.find("platform check passed"), std::string::npos) << what << "\n"
                                                                                    << outcome.out;
            EXPECT_NE(outcome.out.find(" mounted ("), std::string::npos) << what;
            const bool wide = std::min(screen.width, screen.height) == 480;
            const bool half = program == "marchfeud-ce3" && wide;
            // Script points are the surface's, halved or not: the press lands where the script says.
            EXPECT_NE(outcome.out.find("stylus: press at 40,60"), std::string::npos) << what;
            EXPECT_NE(outcome.out.find("sound: the tone ended after 1000 ms"), std::string::npos) << what;

            EXPECT_NE(outcome.out.find(half   ? "GAPI at half size"
                                       : wide ? "raw frame buffer"
                                              : "display: GAPI on"),
                      std::string::npos)
                << what;
            ProgramPicture picture = ReadPicture(shot);
            ASSERT_EQ(picture.width, screen.width) << what;
            ASSERT_EQ(picture.height, screen.height) << what;
            const int zoom = half ? 2 : 1;
            ExpectPattern(picture, screen.width / zoom, screen.height / zoom, zoom, what);
            // The marks, on the screen's picture (doubled at half size): a cross where the stylus
            // pressed, a line where it dragged.
            EXPECT_EQ(picture.At(40 * zoom, 60 * zoom), Cyan) << what;
            EXPECT_EQ(picture.At((40 - 2) * zoom, 60 * zoom), Cyan) << what;
            EXPECT_EQ(picture.At(105 * zoom, 100 * zoom), Magenta) << what;

            // A second of 440 Hz from the start: 880 zero crossings, then silence until the close.
            int rate = 0;
            std::vector<std::int16_t> left = ReadCapture(sound, rate);
            ASSERT_EQ(rate, 44100) << what;
            EXPECT_NEAR(static_cast<double>(left.size()), 1.5 * 44100, 441) << what;
            int crossings = 0;
            for (std::size_t i = 1; i < 44100 && i < left.size(); ++i)
                crossings += (left[i - 1] < 0) != (left[i] < 0);
            EXPECT_NEAR(crossings, 880, 4) << what;
            int loud = 0;
            for (std::size_t i = 44100 + 441; i < left.size(); ++i)
                loud += left[i] != 0;
            EXPECT_EQ(loud, 0) << what;
        }
    }
}

TEST_F(ProgramTest, TheCheckPassesInAWindowUnderSdlsDummyDrivers)
{
    // The tone plays on SDL's dummy audio device, whose thread takes the sound in real time; with an
    // audio driver that does not exist it plays silently by the clock. The close comes long after the
    // tone's second, so that a slow start (a busy machine, the sanitizers) still plays it whole.
    std::string script = Script("100 tap 40 60\n5000 close\n");
    for (const char* audio : {"dummy", "none-such"})
    {
        Set("SDL_AUDIODRIVER", audio);
        for (const std::string& program : Programs)
        {
            std::string what = program + " with audio " + audio;
            std::string shot = scratch / "window.png";
            std::string sound = scratch / "window.wav";
            ToolOutcome outcome = Run(program, {"--zoom", "2", "--script", script, "--quit-after", "20",
                                                "--screenshot", shot, "--audio-capture", sound});
            EXPECT_EQ(outcome.exitCode, 0) << what << "\n" << outcome.error;
            EXPECT_NE(outcome.out.find("platform check passed"), std::string::npos) << what << "\n"
                                                                                    << outcome.out;
            EXPECT_NE(outcome.out.find("stylus: press at 40,60"), std::string::npos) << what;
            EXPECT_NE(outcome.out.find("sound: the tone ended after"), std::string::npos) << what;
            EXPECT_NE(outcome.out.find("close: requested"), std::string::npos) << what;
            EXPECT_EQ(outcome.error.find("no sound") != std::string::npos, std::string(audio) != "dummy")
                << what;
            ProgramPicture picture = ReadPicture(shot);
            ASSERT_EQ(picture.width, 240);
            ExpectPattern(picture, 240, 320, 1, what);
            EXPECT_EQ(picture.At(40, 60), Cyan) << what;
            int rate = 0;
            std::vector<std::int16_t> left = ReadCapture(sound, rate);
            int loud = 0;
            for (std::int16_t sample : left)
                loud += sample != 0;
            EXPECT_GT(loud, 30000) << what << ": the tone was heard";
        }
    }
}

TEST_F(ProgramTest, ReturnTurnsTheSurfaceAndTheRegistryRemembersIt)
{
    std::string turn = Script("100 key 13\n300 close\n");
    ToolOutcome first =
        Run("marchfeud", {"--headless", "--script", turn, "--screenshot", scratch / "turned.png"});
    EXPECT_NE(first.out.find("registry: run 1\n"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("surface: 240 x 320, portrait"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("orientation: turned to landscape, surface 320 x 240"), std::string::npos)
        << first.out;
    EXPECT_NE(first.out.find("platform check passed"), std::string::npos) << first.out;
    // The landscape surface lies turned on the portrait screen: its top left is the screen's bottom
    // left, its top right the screen's top left.
    ProgramPicture turned = ReadPicture(scratch / "turned.png");
    EXPECT_EQ(turned.At(2, 317), Red);
    EXPECT_EQ(turned.At(2, 2), Green);
    EXPECT_EQ(turned.At(237, 2), Yellow);
    EXPECT_EQ(turned.At(237, 317), Blue);

    // Both programs share the registry: the other one starts turned and counts on.
    std::string close = Script("100 close\n");
    ToolOutcome second = Run("marchfeud-ce3", {"--headless", "--script", close});
    EXPECT_NE(second.out.find("registry: run 2\n"), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("surface: 320 x 240, landscape"), std::string::npos) << second.out;
    std::string registry = TempFolder::Read(scratch / "config/marchfeud/registry");
    EXPECT_NE(registry.find("PlatformCheckRuns"), std::string::npos) << registry;
    EXPECT_NE(registry.find("Landscape"), std::string::npos) << registry;
}

TEST_F(ProgramTest, EscapeAndTheQuitBoxEndTheCheck)
{
    ToolOutcome escape =
        Run("marchfeud", {"--headless", "--script", Script("50 key 27\n"), "--quit-after", "10"});
    EXPECT_NE(escape.out.find("keys: Escape\n"), std::string::npos) << escape.out;
    EXPECT_NE(escape.out.find("platform check passed"), std::string::npos);
    ToolOutcome box =
        Run("marchfeud", {"--headless", "--script", Script("50 tap 120 10\n"), "--quit-after", "10"});
    EXPECT_NE(box.out.find("stylus: the quit box\n"), std::string::npos) << box.out;
    EXPECT_NE(box.out.find("platform check passed"), std::string::npos);
}

TEST_F(ProgramTest, AFailedStepIsNamed)
{
    // The program alone in a folder: there is no archive to mount.
    const std::filesystem::path alone = scratch.Path() / "alone";
    std::string error;
    ASSERT_TRUE(BuiltProgram::Place(alone, {"marchfeud"}, error)) << error;
    ToolOutcome outcome = RunTool((alone / "marchfeud").c_str(), scratch,
                                  {"--platform-check", "--headless", "--quit-after", "0.5"});
    EXPECT_EQ(outcome.exitCode, 1) << "a failed check is a failed run";
    EXPECT_NE(outcome.out.find("platform check failed: archives: there is none in the program's folder"),
              std::string::npos)
        << outcome.out;
}

TEST_F(ProgramTest, EveryFrameBufferLayoutDrawsOnEveryScreen)
{
    // The raw frame buffer of a 480-wide screen is laid out as GAPI's, so marchfeud draws at full
    // size whatever the layout, and marchfeud-ce3 at half size. The surface follows the layout
    // (landscape on landscape memory); the window shows it upright where their shapes agree.
    struct Case
    {
        int width;
        int height;
    };
    const Case screens[] = {{240, 320}, {320, 240}, {480, 640}, {640, 480}};
    for (const std::string& program : Programs)
        for (const Case& screen : screens)
            for (const std::string layout : {"portrait", "landscape", "landscape-reversed"})
            {
                const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
                const std::string what = program + " " + size + " " + layout;
                ToolOutcome outcome =
                    Run(program, {"--headless", "--screen", size, "--memory-layout", layout, "--quit-after",
                                  "0.5", "--screenshot", scratch / "shot.png"});
                EXPECT_EQ(outcome.exitCode, 0) << what << "\n" << outcome.out;
                const std::string laidOut = layout == "portrait" ? "portrait" : "landscape";
                EXPECT_NE(outcome.out.find("frame buffer laid out " + laidOut), std::string::npos)
                    << what << "\n"
                    << outcome.out;
                EXPECT_NE(outcome.out.find("platform check passed"), std::string::npos) << what << "\n"
                                                                                        << outcome.out;
                ProgramPicture picture = ReadPicture(scratch / "shot.png");
                ASSERT_EQ(picture.width, screen.width) << what;
                ASSERT_EQ(picture.height, screen.height) << what;
                const int zoom =
                    program == "marchfeud-ce3" && std::min(screen.width, screen.height) == 480 ? 2 : 1;
                if ((laidOut == "landscape") == (screen.width > screen.height))
                    ExpectPattern(picture, screen.width / zoom, screen.height / zoom, zoom, what);
            }
}

TEST_F(ProgramTest, ARotatedDisplayIsTurnedBackByMarchfeudOnly)
{
    ToolOutcome outcome = Run("marchfeud", {"--headless", "--display-rotated", "--quit-after", "0.2"});
    EXPECT_NE(outcome.out.find("display: orientation 90 degrees, turned back to 0"), std::string::npos)
        << outcome.out;
    ToolOutcome ce3 = Run("marchfeud-ce3", {"--headless", "--display-rotated", "--quit-after", "0.2"});
    EXPECT_NE(ce3.out.find("display: orientation not asked"), std::string::npos) << ce3.out;
}

// The end-to-end pictures: each case runs a program headless with a script whose "shot" lines
// write the screen as the program draws it, and every picture must equal its golden one
// (tests/goldens/<case>.png, GoldenPicture), on two runs in a row. A case is a program, a screen and
// a script in which SHOT(name) stands for the picture of that name; the game's screens add theirs
// here, with taps on "@Form.Control" and waits on "@Form".
TEST_F(ProgramTest, ScriptedRunsDrawTheirGoldenPictures)
{
    struct Case
    {
        const char* program;
        const char* screen;
        // The pictures the script takes, in order; each line "SHOT" takes the next one.
        std::vector<std::string> pictures;
        std::string script;
    };
    const Case cases[] = {
        // The pattern with a press and a drag marked on it.
        {"marchfeud",
         "240x320",
         {"check-marks-240x320"},
         "100 tap 40 60\n+100 down 100 100\n+10 move 110 100\n+10 up 110 100\n+20 SHOT\n+0 close\n"},
        // Return turns the surface; its points and its picture turn with it.
        {"marchfeud",
         "240x320",
         {"check-portrait-240x320", "check-turned-240x320"},
         "50 SHOT\n+0 key 13\n+50 tap 200 40\n+20 SHOT\n+0 close\n"},
        // The half-size surface of marchfeud-ce3 on a 480-wide screen.
        {"marchfeud-ce3", "480x640", {"check-ce3-480x640"}, "100 tap 40 60\n+20 SHOT\n+0 close\n"},
    };
    for (int run = 1; run <= 2; ++run)
    {
        for (const Case& test : cases)
        {
            std::string script = test.script;
            for (const std::string& name : test.pictures)
                script.replace(script.find("SHOT"), 4, "shot " + GoldenPicture::ShotPath(name));
            std::string what = test.pictures.front() + ", run " + std::to_string(run);
            // Every run starts from no preferences: the turned surface is not remembered.
            const std::string config = scratch / ("config-" + test.pictures.front() + std::to_string(run));
            Set("XDG_CONFIG_HOME", config);
            ToolOutcome outcome =
                Run(test.program, {"--headless", "--screen", test.screen, "--script", Script(script)});
            EXPECT_EQ(outcome.exitCode, 0) << what << "\n" << outcome.error;
            EXPECT_NE(outcome.out.find("platform check passed"), std::string::npos) << what << "\n"
                                                                                    << outcome.out;
            for (const std::string& name : test.pictures)
                EXPECT_EQ(GoldenPicture::Compare(name), "") << what;
        }
    }
}

// Without --platform-check both programs start the game over the build's archives, each from a
// folder of its own (where its saves go): with --new-game a new game, saved as the run quits;
// without a save the start screen. The run's log says so.
TEST_F(ProgramTest, TheProgramsStartTheGame)
{
    for (const std::string& program : Programs)
        for (const char* newGame : {"", "--new-game"})
        {
            const std::string what = program + " " + newGame;
            const std::filesystem::path folder = scratch.Path() / (program + (newGame[0] ? "-new" : ""));
            std::string error;
            ASSERT_TRUE(BuiltProgram::Stage(folder, program, error)) << error;
            const std::string log = scratch / "game.log";
            std::vector<std::string> arguments = {"--headless", "--log", log, "--quit-after", "1"};
            if (newGame[0])
                arguments.push_back(newGame);
            ToolOutcome outcome = RunTool((folder / program).string().c_str(), scratch, arguments);
            EXPECT_EQ(outcome.exitCode, 0) << what << outcome.error;
            EXPECT_EQ(outcome.out, "") << what;
            EXPECT_EQ(outcome.error, "") << what;
            const char* logged =
                newGame[0] ? "session: a new game starts" : "session: the start screen opens";
            EXPECT_NE(TempFolder::Read(log).find(logged), std::string::npos) << what;
            EXPECT_EQ(std::filesystem::exists(folder / "Thornmarch.sav"), newGame[0] != 0) << what;
        }
}

// --screenshot pictures the screen as the run ended: as the program is asked to close, before its
// close tears the game down (whose turn dialog then drew the lord's line as a free land's).
TEST_F(ProgramTest, TheEndScreenshotIsTheScreenAsTheRunEnded)
{
    for (const std::string& program : Programs)
    {
        const std::filesystem::path folder = scratch.Path() / ("end-" + program);
        std::string error;
        ASSERT_TRUE(BuiltProgram::Stage(folder, program, error)) << error;
        // A new game, then the same game taken up from its save.
        for (const char* newGame : {"--new-game", ""})
        {
            const std::string what = program + " " + newGame;
            const std::string shot = scratch / "shot.png";
            const std::string end = scratch / "end.png";
            std::vector<std::string> arguments = {
                "--headless", "--script", Script("900 shot " + shot + "\n+0 close\n"), "--screenshot", end};
            if (newGame[0])
                arguments.push_back(newGame);
            ToolOutcome outcome = RunTool((folder / program).string().c_str(), scratch, arguments);
            EXPECT_EQ(outcome.exitCode, 0) << what << outcome.error;
            const std::string shown = TempFolder::Read(shot);
            EXPECT_FALSE(shown.empty()) << what;
            EXPECT_TRUE(TempFolder::Read(end) == shown)
                << what << ": the end's picture is not the last shot's";
        }
    }
}

// A program folder without the program's own archive whole, or without a world, ends the game at
// once in one line that names what is missing, and the exit code says it failed; an archive beside
// them that does not read is named by its real path and left out, and so is the wide archive
// missing where a wide screen would read it (a small one never does).
TEST_F(ProgramTest, AFolderWithoutItsArchivesOrAWorldEndsTheProgramWithAFailure)
{
    const std::string whole = TempFolder::Read(BuiltProgram::Folder() / "Marchfeud.wad");
    ASSERT_GT(whole.size(), 1000u);
    const struct
    {
        const char* what;
        std::vector<std::string> archives;
        // Written into the folder beside the archives.
        std::vector<std::pair<std::string, std::string>> files;
        int exitCode;
        // The one line on stderr, after the folder's path.
        const char* error;
        // The screen, when not the default small one.
        const char* screen = nullptr;
    } cases[] = {
        {"no-archive", {}, {}, 1, "/Marchfeud.wad is missing"},
        {"no-own-archive", {"Thornmarch.wad"}, {}, 1, "/Marchfeud.wad is missing"},
        {"truncated",
         {"Thornmarch.wad"},
         {{"Marchfeud.wad", whole.substr(0, whole.size() / 2)}},
         1,
         "/Marchfeud.wad: the archive does not read whole"},
        {"not-an-archive",
         {"Thornmarch.wad"},
         {{"Marchfeud.wad", "nothing"}},
         1,
         "/Marchfeud.wad: not a readable archive"},
        {"no-world", {"Marchfeud.wad"}, {}, 1, ""},
        {"damaged-extra",
         {"Marchfeud.wad", "Thornmarch.wad"},
         {{"Extra.wad", "nothing"}},
         0,
         "/Extra.wad: not a readable archive; it is left out"},
        {"no-wide-archive",
         {"Marchfeud.wad", "Thornmarch.wad"},
         {},
         0,
         "/Wide.wad is missing: the game is drawn at the small size, in the middle of the screen",
         "480x640"},
    };
    for (const auto& test : cases)
    {
        const std::filesystem::path folder = scratch.Path() / test.what;
        std::vector<std::string> staged = test.archives;
        staged.push_back("marchfeud");
        std::string error;
        ASSERT_TRUE(BuiltProgram::Place(folder, staged, error)) << error;
        for (const auto& [name, contents] : test.files)
            std::ofstream(folder / name, std::ios::binary) << contents;
        std::vector<std::string> arguments = {"--headless", "--quit-after", "1"};
        if (test.screen)
            arguments.insert(arguments.end(), {"--screen", test.screen});
        ToolOutcome outcome = RunTool((folder / "marchfeud").string().c_str(), scratch, arguments);
        EXPECT_EQ(outcome.exitCode, test.exitCode) << test.what << outcome.error;
        // The path as the shell names it, not in the device's form the file layer opens it by.
        const std::string place = folder.string() + test.error;
        const std::string line =
            test.error[0]
                ? "marchfeud: " + std::string(test.exitCode ? "the game stops: " : "") + place + "\n"
                : "marchfeud: the game stops: there is no world in the archives (no \"World.dat\" "
                  "below \"Worlds\")\n";
        EXPECT_EQ(outcome.error, line) << test.what;
    }
}

// --log writes a line with the virtual time for each step of the script; --kill-at-file-call ends
// the process as a kill would before that file call, leaving the log as far as it got.
TEST_F(ProgramTest, TheLogAndTheKillAtAFileCall)
{
    const std::string log = scratch / "run.log";
    const std::string script = Script("100 tap 40 60\n+50 key 27\n");
    ToolOutcome logged =
        Run("marchfeud", {"--headless", "--script", script, "--log", log, "--quit-after", "5"});
    EXPECT_EQ(logged.exitCode, 0) << logged.error;
    const std::string lines = TempFolder::Read(log);
    EXPECT_NE(lines.find("100 ms: tap 40 60\n150 ms: key 27\n"), std::string::npos) << lines;

    ToolOutcome killed =
        Run("marchfeud", {"--headless", "--script", script, "--log", log, "--kill-at-file-call", "1"});
    EXPECT_EQ(killed.exitCode, -1) << "a kill ends the process by a signal";
    EXPECT_EQ(killed.out.find("platform check passed"), std::string::npos) << killed.out;
    EXPECT_EQ(TempFolder::Read(log), "") << "the log is opened before the program's first file call";

    // Far past the program's file calls the run ends as ever.
    ToolOutcome late =
        Run("marchfeud", {"--headless", "--script", script, "--kill-at-file-call", "100000000"});
    EXPECT_EQ(late.exitCode, 0);
    EXPECT_NE(late.out.find("platform check passed"), std::string::npos) << late.out;
}

// A step that fails while the script plays stops the run with exit code 2 and names its line.
TEST_F(ProgramTest, AScriptStepThatFailsStopsTheRunWithExitCodeTwo)
{
    const struct
    {
        const char* script;
        const char* message;
    } cases[] = {
        {"100 tap 40 60\n+10 tap @Menu.Ok\n", "line 2: no component Menu.Ok is there"},
        {"# the check shows no forms\n100 wait @Menu 200\n",
         "line 2: the form Menu was not active within 200 ms"},
    };
    for (const auto& test : cases)
    {
        ToolOutcome outcome =
            Run("marchfeud", {"--headless", "--script", Script(test.script), "--quit-after", "20"});
        EXPECT_EQ(outcome.exitCode, 2) << test.script;
        EXPECT_NE(outcome.error.find(test.message), std::string::npos) << outcome.error;
        EXPECT_NE(outcome.out.find("close: requested"), std::string::npos) << outcome.out;
    }
}

// Headless, with nothing else to end it, the run ends once its script is played out, an empty one
// at once; a step that fails is told in one line, the failure's own.
TEST_F(ProgramTest, AHeadlessRunEndsWhenItsScriptIsPlayedOut)
{
    const struct
    {
        const char* script;
        int exitCode;
        const char* error;
    } cases[] = {
        {"", 0, ""},
        {"# only a comment\n\n", 0, ""},
        {"100 tap 40 60\n+500 wait @MainScreen 1000\n", 0, ""},
        {"100 wait @MainScreen 5000\n+10 tap @Menu.Ok\n", 2, "line 2: no component Menu.Ok is there"},
    };
    for (const auto& test : cases)
    {
        const std::string script = Script(test.script);
        ToolOutcome outcome = RunGame("marchfeud", {"--headless", "--script", script});
        EXPECT_EQ(outcome.exitCode, test.exitCode) << test.script << outcome.error;
        EXPECT_EQ(outcome.error,
                  test.error[0] ? "marchfeud: script " + script + ", " + test.error + "\n" : "")
            << test.script;
    }
}

TEST_F(ProgramTest, BadOptionsAndScriptsAreRefusedWithExitCodeTwo)
{
    const std::vector<std::vector<std::string>> cases = {
        {"--screen", "95x320"},
        {"--screen", "240x1025"},
        {"--screen", "240"},
        {"--zoom", "0"},
        {"--zoom", "17"},
        {"--memory-layout", "diagonal"},
        {"--quit-after", "soon"},
        {"--quit-after"},
        {"--headless=yes"},
        {"--bogus"},
        {"--script", scratch / "missing.txt"},
        {"--script", scratch.Path().string()},
        {"--script", Script("10 tap 1 1\n20 tap 2 2\n15 close\n")},
        {"--script", Script("10 tap 1 1\n\n30 hover 2 2\n")},
        // Off the 240 x 320 screen either way round (it may turn).
        {"--script", Script("10 tap 320 1\n")},
        {"--script", Script("10 tap 1 320\n")},
        {"--script", Script("10 key 256\n")},
        {"--script", Script("10 close now\n")},
    };
    for (const std::vector<std::string>& arguments : cases)
    {
        std::string what = arguments[0] + (arguments.size() > 1 ? " " + arguments[1] : "");
        ToolOutcome outcome = Run("marchfeud", arguments);
        EXPECT_EQ(outcome.exitCode, 2) << what;
        EXPECT_NE(outcome.error.find("marchfeud: "), std::string::npos) << what;
        EXPECT_EQ(outcome.out, "") << what;
    }
    ToolOutcome bad = Run("marchfeud", {"--script", Script("10 tap 1 1\n\n30 hover 2 2\n")});
    EXPECT_NE(bad.error.find("line 3: unknown input \"hover\""), std::string::npos) << bad.error;
    ToolOutcome help = Run("marchfeud-ce3", {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--memory-layout"), std::string::npos);
}

// A start over the program folder of a run, of either program, in a window or headless, with the
// same runtime folder or another, brings the run forward, says so in one line and ends with 3; the
// folder's path is longer than a socket's path may be.
TEST_F(ProgramTest, ASecondStartOverTheFolderOfARunBringsItForwardAndEnds)
{
    while (programFolder.string().size() < 150)
        programFolder /= "the-folder-of-the-program";
    // The first program runs in a window until it is asked to end (SIGTERM closes the window), however
    // long the second takes to start.
    std::string first = scratch / "first.txt";
    pid_t child = 0;
    ASSERT_TRUE(StartInBackground({ProgramPath("marchfeud"), "--platform-check", "--quit-after", "60"}, first,
                                  "display:", child))
        << "the first program did not start";
    const std::string folder = std::filesystem::canonical(programFolder).string();
    EXPECT_EQ(TempFolder::Read(first).find("cannot hear"), std::string::npos) << TempFolder::Read(first);

    const struct
    {
        const char* program;
        bool headless;
        const char* runtime;
    } cases[] = {
        {"marchfeud-ce3", false, ""},
        {"marchfeud", false, "elsewhere"},
        {"marchfeud", true, "elsewhere"},
        {"marchfeud-ce3", true, ""},
    };
    for (const auto& test : cases)
    {
        const std::string what =
            std::string(test.program) + (test.headless ? " headless " : " ") + test.runtime;
        std::filesystem::create_directories(scratch.Path() / test.runtime);
        Set("XDG_RUNTIME_DIR", scratch / test.runtime);
        std::vector<std::string> options = {"--quit-after", "30", "--log", scratch / "second.log"};
        if (test.headless)
            options.push_back("--headless");
        ToolOutcome second = Run(test.program, options);
        EXPECT_EQ(second.exitCode, 3) << what;
        EXPECT_EQ(second.out, "") << what << ": no check ran in the second start";
        EXPECT_EQ(second.error, std::string(test.program) + ": the game in " + folder +
                                    " is already running; its window was brought to the front\n")
            << what;
        EXPECT_FALSE(std::filesystem::exists(scratch / "second.log")) << what << ": nothing of the run began";
    }

    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM) << status;
    EXPECT_NE(TempFolder::Read(first).find("platform check passed"), std::string::npos)
        << TempFolder::Read(first);
    EXPECT_FALSE(std::filesystem::exists(folder + "/marchfeud.lock")) << "the lock needs no file";
    EXPECT_FALSE(std::filesystem::exists(folder + "/marchfeud.socket"));
}

// A program folder that cannot be locked (here: a folder the user may run the program from but
// not read) is not played over: the start says why and what is at stake in one line, ends with 1
// and touches nothing.
TEST_F(ProgramTest, AProgramFolderThatCannotBeLockedIsNotPlayed)
{
    const std::string program = ProgramPath("marchfeud");
    const std::string folder = std::filesystem::canonical(programFolder).string();
    std::filesystem::permissions(scratch.Path(), std::filesystem::perms(0755));
    std::filesystem::permissions(folder, std::filesystem::perms(0311));
    const std::string before = TempFolder::Describe(scratch.Path());
    for (const bool headless : {true, false})
    {
        std::vector<std::string> arguments = {"--platform-check", "--quit-after", "1"};
        if (headless)
            arguments.push_back("--headless");
        const ToolOutcome outcome = RunToolAsOtherUser(program.c_str(), scratch, arguments);
        EXPECT_EQ(outcome.exitCode, 1) << headless;
        EXPECT_EQ(outcome.out, "") << headless;
        EXPECT_EQ(outcome.error,
                  "marchfeud: cannot lock the game in " + folder +
                      " (Permission denied): a second run over it would not be refused, and the "
                      "two would overwrite each other's saves; this one ends\n")
            << headless;
        EXPECT_EQ(TempFolder::Describe(scratch.Path()), before) << headless;
    }
    std::filesystem::permissions(folder, std::filesystem::perms(0755));
}

// Without a display (neither X nor Wayland, SDL left to choose) a windowed start is refused in one
// line that names the way to run without one, instead of running unseen.
TEST_F(ProgramTest, WithoutADisplayAWindowedStartIsRefusedNamingHeadless)
{
    unsetenv("SDL_VIDEODRIVER");
    Set("DISPLAY", "");
    Set("WAYLAND_DISPLAY", "");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    for (const std::string& program : Programs)
    {
        ToolOutcome outcome = Run(program, {"--quit-after", "5"});
        EXPECT_EQ(outcome.exitCode, 1) << program;
        EXPECT_EQ(outcome.out, "") << program;
        EXPECT_EQ(outcome.error,
                  program + ": there is no display to open a window on (--headless runs without one)\n");
    }
}

// SIGTERM and SIGINT close the program as its close box does: the screenshot and the sound capture
// are written whole, and the exit status tells the signal.
TEST_F(ProgramTest, ASignalEndsTheProgramWithItsOutputsWritten)
{
    for (int signal : {SIGTERM, SIGINT})
    {
        const std::string what = signal == SIGTERM ? "SIGTERM" : "SIGINT";
        const std::string log = scratch / "signalled.txt";
        const std::string shot = scratch / "signalled.png";
        const std::string sound = scratch / "signalled.wav";
        pid_t child = 0;
        ASSERT_TRUE(StartInBackground({ProgramPath("marchfeud"), "--platform-check", "--quit-after", "60",
                                       "--screenshot", shot, "--audio-capture", sound},
                                      log, "sound:", child))
            << what << ": the program did not start";

        kill(child, signal);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + signal) << what << ": " << status;
        ProgramPicture picture = ReadPicture(shot);
        ASSERT_EQ(picture.width, 240) << what;
        ExpectPattern(picture, 240, 320, 1, what);
        // A whole WAVE file: its sizes agree with its length.
        const std::string bytes = TempFolder::Read(sound);
        ASSERT_GE(bytes.size(), 44u) << what;
        auto u32At = [&bytes](std::size_t at)
        {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
                   static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
                   static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
                   static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
        };
        EXPECT_EQ(bytes.substr(0, 4), "RIFF") << what;
        EXPECT_EQ(u32At(4), bytes.size() - 8) << what;
        EXPECT_EQ(u32At(40), bytes.size() - 44) << what;
    }
}
