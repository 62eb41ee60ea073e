#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace
{
namespace fs = std::filesystem;

struct Result
{
    int code = -1;
    std::string output;
};

// Runs formview with the arguments (or, with `tool` false, the whole command line); its exit code
// and what it printed on both streams.
Result Formview(const std::string& arguments, const fs::path& folder, bool tool = true)
{
    const fs::path output = folder / "output.txt";
    const std::string command = (tool ? std::string(MARCHFEUD_FORMVIEW_TOOL) + " " : std::string()) +
                                arguments + " >" + output.string() + " 2>&1";
    Result result;
    const int status = std::system(command.c_str());
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(output);
    std::ostringstream text;
    text << in.rdbuf();
    result.output = text.str();
    return result;
}

void Write(const fs::path& path, const std::string& text)
{
    std::ofstream(path) << text;
}

class FormviewToolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("formview-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};
} // namespace

TEST_F(FormviewToolTest, RunsAScriptHeadlessAndWritesTheScreen)
{
    const std::string buttons = std::string(MARCHFEUD_SOURCE_DATA) + "/Gallery/Buttons.dat";
    const fs::path picture = folder / "shot.png";
    Write(folder / "script.txt", "down 70 117\nwait 20\npng " + picture.string() + "\nup 70 117\n");
    const Result run = Formview(buttons + " --form Buttons --headless --script " +
                                    (folder / "script.txt").string() + " --log --layout",
                                folder);
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_TRUE(fs::exists(picture));
    EXPECT_NE(run.output.find("0 ms: down 70 117"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("20 ms: up 70 117"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Buttons.Normal 24, 107, 92 x 20"), std::string::npos) << run.output;

    Write(folder / "bad.txt", "down 1\n");
    const Result badScript =
        Formview(buttons + " --form Buttons --headless --script " + (folder / "bad.txt").string(), folder);
    EXPECT_EQ(badScript.code, 1);
    EXPECT_NE(badScript.output.find("line 1: wrong values for \"down\""), std::string::npos)
        << badScript.output;

    const Result noForm =
        Formview(buttons + " --form Missing --headless --script " + (folder / "script.txt").string(), folder);
    EXPECT_EQ(noForm.code, 1);
    EXPECT_NE(noForm.output.find("no record \"Missing\" makes a form"), std::string::npos) << noForm.output;
}

// Without --headless the form is shown in a window on the desktop; a script plays there in real
// time and the viewer ends with it. Without a display the viewer refuses to start.
TEST_F(FormviewToolTest, ShowsTheFormInAWindowWhereThereIsADisplay)
{
    const std::string buttons = std::string(MARCHFEUD_SOURCE_DATA) + "/Gallery/Buttons.dat";
    // SDL draws into memory when told to (the dummy driver), with the instance lock and the
    // settings in the test's folder.
    const std::string desktop =
        "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=" + folder.string() +
        " XDG_CONFIG_HOME=" + (folder / "config").string() + " ";
    const fs::path picture = folder / "window.png";
    // The Cancel button, which closes the dialog.
    Write(folder / "script.txt", "down 70 173\nwait 20\npng " + picture.string() + "\nup 70 173\n");
    const Result run = Formview(desktop + MARCHFEUD_FORMVIEW_TOOL + " " + buttons +
                                    " --form Buttons --log --script " + (folder / "script.txt").string(),
                                folder, false);
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_TRUE(fs::exists(picture));
    EXPECT_NE(run.output.find("ms: action Buttons.Close"), std::string::npos) << run.output;

    // No display: neither X nor Wayland, and SDL left to choose.
    const Result nowhere =
        Formview(std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ") +
                     MARCHFEUD_FORMVIEW_TOOL + " " + buttons + " --form Buttons",
                 folder, false);
    EXPECT_EQ(nowhere.code, 1);
    EXPECT_NE(nowhere.output.find("formview: there is no display to open a window on (--headless --script "
                                  "SCRIPT runs without a window)"),
              std::string::npos)
        << nowhere.output;
}

// --log prints the actions run among the steps, --trace the dirty areas and the copies.
TEST_F(FormviewToolTest, LogsTheActionsRunAndTracesTheUpdates)
{
    const std::string buttons = std::string(MARCHFEUD_SOURCE_DATA) + "/Gallery/Buttons.dat";
    Write(folder / "escape.txt", "wait 30\nkey 27\nkeyup 27\nwait 10\n");
    const Result run = Formview(buttons + " --form Buttons --headless --script " +
                                    (folder / "escape.txt").string() + " --log --trace",
                                folder);
    EXPECT_EQ(run.code, 0) << run.output;
    const size_t key = run.output.find("30 ms: key 27\n");
    const size_t action = run.output.find("30 ms: action Buttons.Close\n");
    EXPECT_NE(key, std::string::npos) << run.output;
    ASSERT_NE(action, std::string::npos) << run.output;
    EXPECT_LT(key, action);
    // The dialog closed: what it covered is copied again, from no form.
    const size_t dirty = run.output.find("30 ms: dirty ", action);
    EXPECT_NE(dirty, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("30 ms: merged ", dirty), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("0 ms: copy 0, 0, "), std::string::npos) << "the first paint: " << run.output;
}

TEST_F(FormviewToolTest, CheckPrintsWhatComesToNothingAndFailsThen)
{
    const std::string gallery = std::string(MARCHFEUD_SOURCE_DATA) + "/Gallery/";
    const Result clean = Formview("check " + gallery + "Buttons.dat " + gallery + "Gallery.dat", folder);
    EXPECT_EQ(clean.code, 0) << clean.output;
    EXPECT_EQ(clean.output, "");

    const fs::path broken = folder / "Broken.dat";
    Write(broken, "Broken : Dialog (100, 80, \"Broken\") { .Style(System); Ok : Button (0, 0, 40, 20) "
                  "{ .Connect(Form.Clse); } }\n");
    const Result warned = Formview("check " + broken.string(), folder);
    EXPECT_EQ(warned.code, 1);
    EXPECT_EQ(warned.output, broken.string() + ": Broken/Ok: \"Form.Clse\" resolves to nothing\n");

    // A copy of a record whose type the program registers as no class; data records read by their
    // type, templates and the framework's controls at the top level are no forms and pass.
    const fs::path stray = folder / "Stray.dat";
    Write(stray, "Stray : Dialogue (100, 80, \"Stray\") { .Style(System); }\nLabels : Strings { A(\"a\"); }\n"
                 "Row(Caption) { Label (0, 0, Caption); }\nPart : Frame (0, 0, 10, 10);\n");
    const Result unknown = Formview("check " + stray.string(), folder);
    EXPECT_EQ(unknown.code, 1);
    EXPECT_EQ(unknown.output, stray.string() + ": Stray: \"Dialogue\" is no registered class\n");
}
