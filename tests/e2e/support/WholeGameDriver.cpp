/*
 * Drives the real program headless, one script per run, in a scratch folder that holds the staged
 * program, the config, the pictures and each run's script and log. NewGame, Resume and Blank start
 * a run's script. Finish rehearses the end of a turn to learn which forms the computers' turns
 * open, and Run then plays the finished script as run-N. Rehearse snapshots the game and config
 * files and puts them back, so a trial changes nothing the next run sees. Outputs gathers the
 * logs, pictures and saves for comparing plays, and the destructor checks the fit findings every
 * run noted against KnownFits.
 */
#include "tests/e2e/support/WholeGameDriver.h"

#include "tests/foundation/support/BuiltProgram.h"
#include "tests/foundation/support/ToolRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

WholeGameDriver::WholeGameDriver(const std::string& program, const std::string& screen,
                                 std::vector<std::string> options)
    : program(program), screen(screen), options(std::move(options)), game(scratch.Path() / "game"),
      shots(scratch.Path() / "shots")
{
    // Config and runtime live in the scratch folder and SDL uses its dummy video and audio
    // drivers, so no display is needed and no settings are shared with the machine.
    Set("XDG_CONFIG_HOME", scratch / "config");
    Set("XDG_RUNTIME_DIR", scratch.Path().string());
    Set("SDL_VIDEODRIVER", "dummy");
    Set("SDL_AUDIODRIVER", "dummy");
    std::filesystem::create_directories(shots);
    std::string error;
    // A failed staging is reported as a test failure, not thrown, and the driver is still built.
    if (!BuiltProgram::Stage(game, program, error))
        ADD_FAILURE() << error;
}

WholeGameDriver::~WholeGameDriver()
{
    // A game that went wrong took other pictures than the list knows; a benchmark checks nothing.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!test || ::testing::Test::HasFailure())
        return;
    // The key names the test, then the program, the screen and every option, such as "Suite.Test
    // PROGRAM 320x240 --memory-layout landscape".
    std::string where = std::string(test->test_suite_name()) + "." + test->name();
    where += " " + program + " " + screen;
    for (const std::string& option : options)
        where += " " + option;
    KnownFits::Expect(where, fits);
}

void WholeGameDriver::NoteFits(const WholeGameLog& log)
{
    // "fit SHOT: KEY  (DETAIL)"
    for (const std::string& line : log.Lines())
    {
        const size_t colon = line.find(": ");
        const size_t detail = line.rfind("  (");
        // Skips lines that are not fit findings, and lines whose detail comes before the colon.
        // rfind finds the last "  (", so a double space inside the key is not taken for the
        // detail.
        if (line.rfind("fit ", 0) != 0 || colon == std::string::npos || detail == std::string::npos ||
            detail < colon)
            continue;
        // For "fit A: K  (D)" the pair is "K" and "A: D": the key, then the shot with the detail,
        // whose last character, the closing bracket, is dropped.
        fits.push_back(
            {line.substr(colon + 2, detail - colon - 2),
             line.substr(4, colon - 4) + ": " + line.substr(detail + 3, line.size() - detail - 4)});
    }
}

TurnScript WholeGameDriver::NewGame(const Choice& choice)
{
    TurnScript script = Blank();
    const std::string menu = "MainScreen.NewGameMenu.ScrollFrame.";
    // The first wait has no lead delay and allows 5 s for the start screen.
    script.Wait("MainScreen", 5000, 0)
        .Tap("MainScreen.MainMenu.Buttons.NewGameButton")
        .Tap(menu + "Character.CaptionFrame")
        .Tap(menu + "Character.ContentFrame.Card")
        .Tap("MainScreen.CharacterSelection.ScrollFrame." + choice.nation + ".CaptionFrame")
        .Tap("MainScreen.CharacterSelection.ScrollFrame." + choice.nation + ".ContentFrame." +
             choice.character);
    if (choice.sheet)
        script.Hold(menu + "Character.ContentFrame.Card", 1500)
            .Wait("CharacterDialog", 3000)
            .Shot("character")
            .Key(27)
            .Wait("MainScreen", 3000);
    // Each section is opened by its caption, chosen in, and its caption tapped again before the
    // next section.
    script.Tap(menu + "Character.CaptionFrame")
        .Tap(menu + "Map.CaptionFrame")
        .Tap(menu + "Map.ContentFrame.Card")
        .Tap("MainScreen.MapSelection.ScrollFrame.MapList.ContentFrame.Fenreach")
        .Tap(menu + "Map.CaptionFrame");
    if (!choice.difficulty.empty())
        script.Tap(menu + "Difficulty.CaptionFrame")
            .Tap(menu + "Difficulty.ContentFrame.ListBox.*." + choice.difficulty)
            .Tap(menu + "Difficulty.CaptionFrame");
    // Each tap lowers the number of players by one, so 2 taps leave two of the map's four.
    for (int i = 0; i < choice.fewerPlayers; ++i)
        script.Tap(menu + "MapControls.PlayersNumber.DecButton");
    // The new-game menu is pictured before the start, and the game gets up to 10 s to show the
    // first turn's dialog, which key 13 closes.
    script.Shot("new-game")
        .Tap("MainScreen.NewGameMenu.FooterFrame.StartButton")
        .Wait("TurnDialog", 10000)
        .Key(13);
    return script;
}

TurnScript WholeGameDriver::Resume()
{
    TurnScript script = Blank();
    // Up to 10 s for the restored map screen, then the turn dialog closed with key 13 and the
    // report with key 27.
    script.Wait("MapScreen", 10000, 0)
        .Wait("TurnDialog", 5000)
        .Key(13)
        .Wait("ReportDialog", 2000)
        .Shot("report")
        .Key(27)
        .Wait("MapScreen", 2000);
    return script;
}

bool WholeGameDriver::Run(const TurnScript& script, std::string& error)
{
    // The count rises before the program runs, so even a failed run keeps its number and log, and
    // Blank's prefix moves on to the next number.
    ++runs;
    const std::string name = "run-" + std::to_string(runs);
    scratch.Write(name + ".txt", script.Text());
    ToolOutcome outcome = RunTool((game / program).string().c_str(), scratch,
                                  Arguments(scratch / (name + ".txt"), scratch / (name + ".log")));
    // Fit findings are gathered from a failed run too.
    NoteFits(WholeGameLog(scratch / (name + ".log")));
    // Success needs both exit code 0 and an empty error text.
    if (outcome.exitCode == 0 && outcome.error.empty())
        return true;
    error = name + " ended with " + std::to_string(outcome.exitCode) + ": " + outcome.error +
            "\nits script:\n" + script.Text();
    return false;
}

WholeGameLog WholeGameDriver::Rehearse(const TurnScript& script, std::map<std::string, std::string>* left)
{
    namespace fs = std::filesystem;
    // The snapshot: every regular game file except the .wad archives and the program, plus the
    // config folder if there is one. The folder is wiped first, so an earlier rehearsal leaves
    // nothing in it.
    const fs::path kept = scratch.Path() / "rehearsal";
    fs::remove_all(kept);
    fs::create_directories(kept / "game");
    fs::create_directories(kept / "shots");
    for (const auto& entry : fs::directory_iterator(game))
        if (entry.is_regular_file() && entry.path().extension() != ".wad" &&
            entry.path().filename() != program)
            fs::copy_file(entry.path(), kept / "game" / entry.path().filename());
    if (fs::exists(scratch.Path() / "config"))
        fs::copy(scratch.Path() / "config", kept / "config", fs::copy_options::recursive);

    std::string text = script.Text();
    const std::string from = shots.string() + "/";
    const std::string to = (kept / "shots").string() + "/";
    // Shot paths are pointed at the rehearsal's own shots folder so the run's pictures stay
    // untouched. The search goes on after each replacement.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    // Written as rehearsal.txt and .log, not run-N, so `runs`, LastLog and Outputs never see it.
    // The program's outcome is ignored, and even a failed rehearsal yields its log.
    scratch.Write("rehearsal.txt", text);
    (void)RunTool((game / program).string().c_str(), scratch,
                  Arguments(scratch / "rehearsal.txt", scratch / "rehearsal.log"));

    // The restore: the files the rehearsal left are read into `left` and removed, then the
    // snapshot is copied back.
    if (left)
        left->clear();
    // The same filter as the snapshot, so the archives and the program are never removed.
    for (const auto& entry : fs::directory_iterator(game))
        if (entry.is_regular_file() && entry.path().extension() != ".wad" &&
            entry.path().filename() != program)
        {
            if (left)
                (*left)[entry.path().filename().string()] = TempFolder::Read(entry.path().string());
            fs::remove(entry.path());
        }
    for (const auto& entry : fs::directory_iterator(kept / "game"))
        fs::copy_file(entry.path(), game / entry.path().filename());
    // The config is removed first so settings the rehearsal created do not survive. Without a
    // snapshot there is no config afterwards.
    fs::remove_all(scratch.Path() / "config");
    if (fs::exists(kept / "config"))
        fs::copy(kept / "config", scratch.Path() / "config", fs::copy_options::recursive);
    return WholeGameLog(scratch / "rehearsal.log");
}

std::vector<std::string> WholeGameDriver::Arguments(const std::string& script, const std::string& log) const
{
    // Options come last, after the fixed flags and the fit check, such as "--headless --screen
    // 320x240 --script S --log L --fit-check --memory-layout landscape".
    std::vector<std::string> arguments = {"--headless", "--screen", screen, "--script", script, "--log", log};
    // The fit check is the tests' (a benchmark times the game alone).
    if (::testing::UnitTest::GetInstance()->current_test_info())
        arguments.push_back("--fit-check");
    arguments.insert(arguments.end(), options.begin(), options.end());
    return arguments;
}

std::string WholeGameDriver::Registry() const
{
    return TempFolder::Read(scratch / "config/marchfeud/registry");
}

void WholeGameDriver::WriteRegistry(const std::string& text) const
{
    scratch.Write("config/marchfeud/registry", text);
}

void WholeGameDriver::Answer(TurnScript& turn, const std::string& form, size_t index)
{
    // Forms the computers' turns open come after those turns, however long they take.
    constexpr int Rounds = 120000;
    // The battle forms wait only 3 s, as they follow an answer in the same run. Any other form (a
    // result or a message) is pictured as answer-N-FORM with N counted from 1 and closed with key
    // 13: index 0 and a MessageBox give "answer-1-MessageBox".
    if (form == "DefendDialog")
        turn.Wait(form, Rounds).Shot("defend").Tap("DefendDialog.BottomFrame.ButtonsFrame.AcceptButton");
    else if (form == "BattleDialog")
        turn.Wait(form, 3000).Tap("BattleDialog.BottomFrame.ButtonsFrame.StartButton");
    else if (form == "BattleScreen")
        turn.Wait(form, 3000).Shot("defence").Tap("BattleScreen.ButtonsFrame.StartButton");
    else
        turn.Wait(form, Rounds).Shot("answer-" + std::to_string(index + 1) + "-" + form).Key(13);
}

std::vector<std::string> WholeGameDriver::Interruptions(const WholeGameLog& log, const std::string& person)
{
    std::vector<std::string> forms;
    // `ended` turns true at the person's "ends" turn line. The person's next turn line after that
    // stops the search, so only the forms in between are kept.
    bool ended = false;
    for (const std::string& line : log.Lines())
    {
        // Nothing after the script stopped counts.
        if (line.rfind("script stopped", 0) == 0)
            break;
        // A turn line names the person as ": PERSON ". Before the end, such a line only decides
        // whether this is the end.
        if (line.rfind("turn ", 0) == 0 && line.find(": " + person + " ") != std::string::npos)
        {
            if (ended)
                break;
            ended = line.find(": " + person + " ends") != std::string::npos;
        }
        if (!ended || line.rfind("form shown ", 0) != 0)
            continue;
        // 11 is the length of "form shown ".
        const std::string form = line.substr(11);
        // Only the forms Answer handles; others, such as the turn dialog, are left out.
        if (form == "DefendDialog" || form == "BattleDialog" || form == "BattleScreen" ||
            form == "VictoryDialog" || form == "DefeatDialog" || form == "MessageBox")
            forms.push_back(form);
    }
    return forms;
}

TurnScript WholeGameDriver::Finish(const TurnScript& body, const std::string& person, bool rehearse,
                                   std::vector<std::vector<std::string>>* report)
{
    // Forms the computers' turns open come after those turns, however long they take.
    constexpr int Rounds = 120000;
    std::vector<std::string> answers;
    TurnScript script = body;
    // Each pass rebuilds the script from the body with the answers known so far and ends it on the
    // wait for the next turn dialog. Passes 0 to 3 rehearse; pass 4 returns without one.
    for (int rehearsal = 0;; ++rehearsal)
    {
        script = body;
        for (size_t index = 0; index < answers.size(); ++index)
            Answer(script, answers[index], index);
        script.Wait("TurnDialog", Rounds);
        if (!rehearse || rehearsal == 4)
            break;
        TurnScript peek = script;
        // The rehearsal goes one step further than the run will: it closes the next turn's dialog,
        // waits for its report and closes the program, so the report reaches the log.
        const WholeGameLog log = Rehearse(peek.Key(13).Wait("ReportDialog", 2000).Close());
        const std::vector<std::string> seen = Interruptions(log, person);
        // Two TurnDialog waits seen active count as the turn played through to the next one.
        if (log.Count("wait @TurnDialog: active") >= 2)
        {
            if (report)
                *report = log.LastReport(person);
            break;
        }
        // No forms beyond those already answered: another rehearsal would give the same script.
        if (seen.size() <= answers.size())
            break;
        // The answers are replaced by the whole list seen, since every rehearsal replays the
        // turn's end from the body.
        answers = seen;
    }
    return script;
}

void WholeGameDriver::AllowConsole(TurnScript& turn, const std::string& shot)
{
    turn.Menu("Prefs")
        .Wait("PrefsDialog", 3000)
        .Tap("PrefsDialog.PageRoom.PageCombo")
        .Tap("PageCombo.*.Tools")
        .Tap("PrefsDialog.Tools.ConsoleCheck");
    // The picture, when asked, shows the checked box before the dialog is accepted.
    if (!shot.empty())
        turn.Shot(shot);
    turn.Tap("PrefsDialog.BottomFrame.ButtonsFrame.AcceptButton").Wait("MapScreen", 3000);
}

WholeGameLog WholeGameDriver::LastLog() const
{
    // Only the newest run's log; a rehearsal's log is never one.
    return WholeGameLog(scratch / ("run-" + std::to_string(runs) + ".log"));
}

std::map<std::string, std::string> WholeGameDriver::Outputs() const
{
    std::map<std::string, std::string> outputs;
    for (int run = 1; run <= runs; ++run)
    {
        // The pictures' paths in the script's lines name the scratch folder, which is each play's own.
        const std::string name = "run-" + std::to_string(run) + ".log";
        std::string log = TempFolder::Read(scratch / name);
        const std::string folder = scratch.Path().string();
        // For example "shot /tmp/x/shots/run-1-fame.png" becomes "shot
        // SCRATCH/shots/run-1-fame.png", so two plays' logs can match.
        for (size_t at = log.find(folder); at != std::string::npos; at = log.find(folder, at))
            log.replace(at, folder.size(), "SCRATCH");
        outputs[name] = log;
    }
    // Pictures are keyed "shots/FILE" and game files by bare name, so logs, pictures and saves
    // share one map.
    for (const auto& entry : std::filesystem::directory_iterator(shots))
        outputs["shots/" + entry.path().filename().string()] = TempFolder::Read(entry.path().string());
    for (const auto& entry : std::filesystem::directory_iterator(game))
        if (entry.is_regular_file() && entry.path().extension() != ".wad" &&
            entry.path().filename() != program)
            outputs[entry.path().filename().string()] = TempFolder::Read(entry.path().string());
    return outputs;
}
