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

std::string Read(const fs::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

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
    result.output = Read(output);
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
    const fs::path log = folder / "log.txt";
    Write(folder / "script.txt", "0 down @Buttons.Normal\n+20 shot " + picture.string() + "\n+0 up 70 117\n");
    const Result run = Formview(buttons + " --form Buttons --headless --script " +
                                    (folder / "script.txt").string() + " --log " + log.string() + " --layout",
                                folder);
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_TRUE(fs::exists(picture));
    const std::string lines = Read(log);
    EXPECT_NE(lines.find("0 ms: form shown Buttons\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("0 ms: down @Buttons.Normal (70, 117)\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("20 ms: up 70 117\n"), std::string::npos) << lines;
    EXPECT_NE(run.output.find("Buttons.Normal 24, 107, 92 x 20"), std::string::npos) << run.output;

    // A malformed line and a target that is not there stop the run with exit code 2.
    Write(folder / "bad.txt", "0 down 1\n");
    const Result badScript =
        Formview(buttons + " --form Buttons --headless --script " + (folder / "bad.txt").string(), folder);
    EXPECT_EQ(badScript.code, 2);
    EXPECT_NE(badScript.output.find("line 1: down needs a point: X and Y, or @PATH"), std::string::npos)
        << badScript.output;
    Write(folder / "missing.txt", "0 tap @Buttons.Toggle\n+10 tap @Buttons.Missing\n");
    const Result missing = Formview(
        buttons + " --form Buttons --headless --script " + (folder / "missing.txt").string(), folder);
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.output.find("line 2: no component Buttons.Missing is there"), std::string::npos)
        << missing.output;

    // A folder given as the script is refused as an unreadable script is, not played as an empty one.
    const Result notAFile =
        Formview(buttons + " --form Buttons --headless --script " + folder.string(), folder);
    EXPECT_EQ(notAFile.code, 1);
    EXPECT_EQ(notAFile.output, "formview: " + folder.string() + ": cannot be read\n");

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
    const fs::path log = folder / "window.log";
    Write(folder / "script.txt", "0 down 70 173\n+20 shot " + picture.string() + "\n+0 up 70 173\n");
    const Result run = Formview(desktop + MARCHFEUD_FORMVIEW_TOOL + " " + buttons + " --form Buttons --log " +
                                    log.string() + " --script " + (folder / "script.txt").string(),
                                folder, false);
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_TRUE(fs::exists(picture));
    const std::string lines = Read(log);
    EXPECT_NE(lines.find("ms: action Buttons.Close"), std::string::npos) << lines;
    EXPECT_NE(lines.find("ms: form closed Buttons"), std::string::npos) << lines;

    // No display: neither X nor Wayland, and SDL left to choose. The one line is all there is, even
    // where SDL would complain of the environment first.
    const Result nowhere = Formview(std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u "
                                                "XDG_RUNTIME_DIR SDL_AUDIODRIVER=dummy ") +
                                        MARCHFEUD_FORMVIEW_TOOL + " " + buttons + " --form Buttons",
                                    folder, false);
    EXPECT_EQ(nowhere.code, 1);
    EXPECT_EQ(nowhere.output, "formview: there is no display to open a window on (--headless --script "
                              "SCRIPT runs without a window)\n");
}

// --log writes the actions run among the steps, --trace prints the dirty areas and the copies.
TEST_F(FormviewToolTest, LogsTheActionsRunAndTracesTheUpdates)
{
    const std::string buttons = std::string(MARCHFEUD_SOURCE_DATA) + "/Gallery/Buttons.dat";
    const fs::path log = folder / "log.txt";
    Write(folder / "escape.txt", "30 key 27\n");
    const Result run = Formview(buttons + " --form Buttons --headless --script " +
                                    (folder / "escape.txt").string() + " --log " + log.string() + " --trace",
                                folder);
    EXPECT_EQ(run.code, 0) << run.output;
    const std::string lines = Read(log);
    const size_t key = lines.find("30 ms: key 27\n");
    const size_t action = lines.find("30 ms: action Buttons.Close\n");
    EXPECT_NE(key, std::string::npos) << lines;
    ASSERT_NE(action, std::string::npos) << lines;
    EXPECT_LT(key, action);
    EXPECT_NE(lines.find("30 ms: form closed Buttons\n", action), std::string::npos) << lines;
    // The dialog closed: what it covered is copied again, from no form.
    const size_t dirty = run.output.find("30 ms: dirty ");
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
    // A shipped file whose captions are "@" keys of template texts ("Turn %d"): checked as the
    // program builds its records, after their texts replaced the keys.
    const Result localised = Formview("check " + std::string(MARCHFEUD_SOURCE_DATA) +
                                          "/../world/Worlds/Thornmarch/Data/Forms/TurnDialog.dat",
                                      folder);
    EXPECT_EQ(localised.code, 0) << localised.output;
    EXPECT_EQ(localised.output, "");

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

    // A file that is no document at all fails the check with where the parser stopped.
    const fs::path garbage = folder / "garbage.bin";
    Write(garbage, std::string("\x7f"
                               "ELF\x02\x01\x01\0\0\0 }}} (((",
                               18));
    const Result refused = Formview("check " + garbage.string(), folder);
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.output.rfind(garbage.string() + ":", 0), 0u) << refused.output;
}

// Several --form options open their forms in order, each over the ones before: the gallery's scene.
TEST_F(FormviewToolTest, SeveralFormsOpenInOrder)
{
    const std::string gallery = std::string(MARCHFEUD_SOURCE_DATA) + "/Gallery/";
    Write(folder / "script.txt", "0 shot " + (folder / "scene.png").string() + "\n");
    const Result run =
        Formview(gallery + "Gallery.dat " + gallery +
                     "Buttons.dat --form Backdrop --form Buttons --form Notice --headless --script " +
                     (folder / "script.txt").string() + " --layout",
                 folder);
    EXPECT_EQ(run.code, 0) << run.output;
    const size_t backdrop = run.output.find("\nBackdrop ");
    const size_t buttons = run.output.find("\nButtons ");
    const size_t notice = run.output.find("\nNotice ");
    ASSERT_NE(notice, std::string::npos) << run.output;
    EXPECT_TRUE(run.output.rfind("Backdrop ", 0) == 0 || backdrop != std::string::npos) << run.output;
    EXPECT_LT(run.output.find("Backdrop "), buttons) << run.output;
    EXPECT_LT(buttons, notice) << run.output;
}

// Over a seeded game on Fenreach the trade dialog shows the person's treasury and market; after
// each line of the script the dump gives the projection: one grain sold (a tap on the sale spin's
// single arrow) adds its price to the money and takes it from the goods, and the market holds it.
// The options of the game need --game.
TEST_F(FormviewToolTest, DumpsTheProjectionOfATradeAfterEachLine)
{
    Write(folder / "sell.txt", "0 wait @TradeDialog 1000\n+100 tap @TradeDialog.Goods.Grain.SellSpin\n");
    const Result run = Formview("--game Fenreach --seed 1 --form TradeDialog --headless --dump --script " +
                                    (folder / "sell.txt").string(),
                                folder);
    ASSERT_EQ(run.code, 0) << run.output;
    const auto find = [&run](int line, const std::string& path)
    {
        const std::string key = "{\"line\":" + std::to_string(line) + ",\"path\":\"" + path + "\"";
        const size_t at = run.output.find(key);
        return at == std::string::npos ? std::string()
                                       : run.output.substr(at, run.output.find('\n', at) - at);
    };
    const auto quantity = [](const std::string& json, const std::string& id)
    {
        const size_t at = json.find("\"" + id + "\":");
        return at == std::string::npos ? -1 : std::atoi(json.c_str() + at + id.size() + 3);
    };
    const std::string moneyBefore = find(1, "TradeDialog.TopFrame.MoneyInfo");
    const std::string moneyAfter = find(2, "TradeDialog.TopFrame.MoneyInfo");
    const std::string goodsBefore = find(1, "TradeDialog.TopFrame.StockInfo");
    const std::string goodsAfter = find(2, "TradeDialog.TopFrame.StockInfo");
    const std::string marketBefore = find(1, "TradeDialog.MarketFrame.MarketInfo");
    const std::string marketAfter = find(2, "TradeDialog.MarketFrame.MarketInfo");
    ASSERT_FALSE(moneyBefore.empty() || moneyAfter.empty()) << run.output;
    EXPECT_NE(find(1, "TradeDialog.Goods.Grain.SellLabel").find("\"caption\":\"0\""), std::string::npos);
    EXPECT_NE(find(2, "TradeDialog.Goods.Grain.SellLabel").find("\"caption\":\"1\""), std::string::npos);
    EXPECT_EQ(quantity(goodsAfter, "Grain"), quantity(goodsBefore, "Grain") - 1);
    EXPECT_EQ(quantity(marketAfter, "Grain"), quantity(marketBefore, "Grain") + 1);
    EXPECT_GT(quantity(moneyAfter, "Crowns"), quantity(moneyBefore, "Crowns"));
    EXPECT_NE(find(1, "TradeDialog.BottomFrame.ButtonsFrame.AcceptButton").find("\"enabled\":false"),
              std::string::npos);
    EXPECT_NE(find(2, "TradeDialog.BottomFrame.ButtonsFrame.AcceptButton").find("\"enabled\":true"),
              std::string::npos);

    EXPECT_EQ(
        Formview("--game Nowhere --form TradeDialog --headless --script " + (folder / "sell.txt").string(),
                 folder)
            .code,
        1);
    EXPECT_EQ(Formview("x.dat --rounds 2 --form TradeDialog", folder).code, 2);
    // Rounds enough for the computers to defeat the person end the game before the person's turn:
    // refused in one line.
    const Result lost =
        Formview("--game Fenreach --seed 1 --rounds 24 --form TradeDialog --headless --script " +
                     (folder / "sell.txt").string(),
                 folder);
    EXPECT_EQ(lost.code, 1) << lost.output;
    EXPECT_NE(lost.output.find("formview: the person's turn did not come: the game ended in round "),
              std::string::npos)
        << lost.output;
}
