/*
 * Runs the form viewer from the command line. Parse fills an Options, and Run then opens one
 * FormViewer, either in a window or on the headless host. It loads the program's archives and then
 * each document, in that order. In check mode it gathers and prints FormCheck's warnings and stops
 * there. Otherwise it installs the optional log, trace and dump observers, may start a game, and
 * opens each named form over the ones before. It then either waits for the window to close or
 * plays the script, and finally prints the layout if asked.
 */
#include "tools/formview/FormviewTool.h"

#include "foundation/datatree/Node.h"
#include "platform/host/HostLogFile.h"
#include "platform/host/HostScreenSize.h"
#include "platform/host/HostScript.h"
#include "tools/common/CommandLine.h"
#include "tools/formview/FormCheck.h"
#include "tools/formview/FormDump.h"
#include "tools/formview/FormViewer.h"
#include "ui/forms/Form.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace
{
// Text handed to CommandLine::Help when the command line asks for help.
const char* const Usage =
    "usage: formview FILE... --form NAME... [--screen WxH] [--orientation 1] [--archives DIR]...\n"
    "                [--headless] [--script SCRIPT] [--log FILE] [--layout] [--trace] [--dump]\n"
    "       formview [FILE...] --game MAP [--seed S] [--rounds N] [--land ID] --form NAME... ...\n"
    "       formview check FILE... [--screen WxH] [--orientation 1] [--archives DIR]...\n"
    "Shows the forms of the records NAME (each --form opens one, in order, over the ones before) in a\n"
    "window; check prints what form records ask for in vain and fails when it printed anything.\n"
    "  --form NAME        the record of a form to open\n"
    "  --screen WxH       the device's screen (240x320 by default; 16 to 1024 each)\n"
    "  --orientation 1    the screen turned to landscape\n"
    "  --archives DIR     the folder of the program's archives (by default the build's)\n"
    "  --headless         no window, a virtual clock; needs --script\n"
    "  --script SCRIPT    plays SCRIPT, in the programs' script language (MS or +MS, then\n"
    "                     tap|down|move|up X Y or @PATH, key|keyup VK, char C, shot FILE,\n"
    "                     wait @FORM [TIMEOUT], close), then ends\n"
    "  --log FILE         writes each step and each action run with its time into FILE\n"
    "  --layout           prints every component's path and rectangle at the end\n"
    "  --trace            prints each update's dirty rectangles and every copy to the screen\n"
    "  --game MAP         the forms over a new game on the map MAP (a person against the\n"
    "                     computers, headless), at the person's turn; FILE is then optional\n"
    "  --seed S           the game's random numbers seeded with S (0 by default)\n"
    "  --rounds N         N whole rounds played first, the computers' turns among them\n"
    "  --land ID          the land ID selected (by default the person's field army's)\n"
    "  --dump             after each line of the script, one JSON line for every named component\n"
    "                     of the visible forms: path, class, visible, enabled, caption, check and\n"
    "                     a panel's quantities\n"
    "Exit codes: 0 done, 1 the work failed (check: warnings printed), 2 a wrong command line.\n";

// Run returns this result directly as the process's exit code.
int Fail(const std::string& message)
{
    return CommandLine::Fail("formview", message);
}

// False, after one line saying what is wrong with the command line.
bool Misuse(const std::string& message)
{
    CommandLine::Misuse("formview", message);
    // Returning false lets Parse end with a single `return Misuse(...)`, after which Run exits
    // with CommandLine::Misused.
    return false;
}

// Filled by Parse; every field left untouched keeps the default shown here.
struct Options
{
    // Set only when "check" is the very first argument. It turns off the --form, --script, --game,
    // --seed, --rounds and --land branches, so those options are then refused as unknown.
    bool check = false;
    std::vector<std::string> files;
    std::vector<std::string> forms;
    int width = HostScreenSize::DefaultWidth;
    int height = HostScreenSize::DefaultHeight;
    unsigned orientation = 0;
    // Folders in the order given; Parse adds the single default folder when none is given.
    std::vector<std::string> archives;
    bool headless = false;
    std::string script;
    std::string log;
    bool layout = false;
    bool trace = false;
    bool dump = false;
    std::string game;
    // Parse allows seed values up to 1000000000 and rounds up to 1000.
    u32 seed = 0;
    u32 rounds = 0;
    std::string land;
};

// False after printing what is wrong.
bool Parse(int argc, char** argv, Options& options)
{
    // Index of the first argument to scan; 2 skips the word "check".
    int first = 1;
    if (argc > 1 && std::strcmp(argv[1], "check") == 0)
    {
        options.check = true;
        first = 2;
    }
    for (int i = first; i < argc; ++i)
    {
        const std::string argument = argv[i];
        // An option that takes a value matches only when another argument follows it. A trailing
        // "--form" therefore falls through to the "unknown option or missing value" branch.
        const bool hasValue = i + 1 < argc;
        if (argument == "--form" && hasValue && !options.check)
            options.forms.push_back(argv[++i]);
        else if (argument == "--screen" && hasValue)
        {
            // For example, "--screen 240x320" sets width 240 and height 320; ViewerMinSide is the
            // smallest side accepted.
            if (!HostScreenSize::Parse(argv[++i], HostScreenSize::ViewerMinSide, options.width,
                                       options.height))
                return Misuse(std::string("--screen takes WxH (16 to 1024 each), not \"") + argv[i] + "\"");
        }
        else if (argument == "--orientation" && hasValue)
        {
            const std::string value = argv[++i];
            // Only the exact words "0" and "1" are accepted, so "01" is refused.
            if (value != "0" && value != "1")
                return Misuse("--orientation takes 0 or 1");
            options.orientation = value == "1" ? 1 : 0;
        }
        else if (argument == "--archives" && hasValue)
            options.archives.push_back(argv[++i]);
        else if (argument == "--script" && hasValue && !options.check)
        {
            // A second --script is refused, while a repeated --log or --game simply keeps the last
            // value.
            if (!options.script.empty())
                return Misuse("--script is given twice");
            options.script = argv[++i];
        }
        else if (argument == "--headless")
            options.headless = true;
        else if (argument == "--log" && hasValue)
            options.log = argv[++i];
        else if (argument == "--layout")
            options.layout = true;
        else if (argument == "--trace")
            options.trace = true;
        else if (argument == "--dump")
            options.dump = true;
        else if (argument == "--game" && hasValue && !options.check)
            options.game = argv[++i];
        else if (argument == "--seed" && hasValue && !options.check)
        {
            if (!CommandLine::ParseNumber(argv[++i], 1000000000, options.seed))
                return Misuse("--seed takes a number");
        }
        else if (argument == "--rounds" && hasValue && !options.check)
        {
            if (!CommandLine::ParseNumber(argv[++i], 1000, options.rounds))
                return Misuse("--rounds takes a number up to 1000");
        }
        else if (argument == "--land" && hasValue && !options.check)
            options.land = argv[++i];
        else if (!argument.empty() && argument[0] == '-')
            return Misuse("unknown option or missing value: " + argument);
        else
            options.files.push_back(argument);
    }
    // FILE may be left out only when --game is given.
    if (options.files.empty() && options.game.empty())
        return Misuse("needs FILE");
    // Seed and rounds default to 0, so "--seed 0" counts as not given and passes without --game.
    if (options.game.empty() && (options.seed || options.rounds || !options.land.empty()))
        return Misuse("--seed, --rounds and --land need --game MAP");
    // Check mode needs no form; every other run needs at least one.
    if (!options.check && options.forms.empty())
        return Misuse("needs --form NAME");
    if (options.archives.empty())
        options.archives.push_back(MARCHFEUD_ARCHIVE_FOLDER);
    return true;
}

} // namespace

// Exit codes: 0 on success, 1 from Fail, CommandLine::Misused for a bad command line, or the
// script's own failure code.
int FormviewTool::Run(int argc, char** argv)
{
    // Help is checked before parsing, so it works even when the rest of the command line would be
    // refused.
    if (CommandLine::AsksForHelp(argc, argv))
        return CommandLine::Help(Usage);
    Options options;
    if (!Parse(argc, argv, options))
        return CommandLine::Misused;
    // Stays empty when no script is given.
    std::string scriptText;
    // Checked here rather than in Parse. In check mode --headless is ignored, because it is not a
    // check option.
    if (!options.check && options.headless && options.script.empty())
        return CommandLine::Misuse("formview", "--headless needs --script SCRIPT");
    // The script is read before any viewer opens, so an unreadable script fails without opening a
    // window.
    if (!options.check && !options.script.empty() && !HostScript::ReadFile(options.script, scriptText))
        return Fail(options.script + ": cannot be read");

    // Checking shows nothing: it never needs a window.
    const bool window = !options.check && !options.headless;
    // Width and height are narrowed to i16 after Parse has checked them.
    FormViewer viewer(i16(options.width), i16(options.height), options.orientation,
                      window ? FormViewer::Host::Window : FormViewer::Host::Headless);
    if (!viewer.IsOpen())
        return Fail(viewer.Failure() + " (--headless --script SCRIPT runs without a window)");
    std::string error;
    // The program must be loaded before AddDocument, so the documents join data that is already
    // there.
    if (!viewer.LoadProgram(options.archives, error))
        return Fail(error);
    std::vector<const Node*> documents;
    // A file that is no document (garbage, a form cut short) is a warning of its own for check.
    std::vector<std::string> warnings;
    for (const std::string& file : options.files)
    {
        // AddDocument gets a place for warnings only in check mode.
        const Node* document = viewer.AddDocument(file, error, options.check ? &warnings : nullptr);
        // A null document ends the run with the message AddDocument wrote into `error`.
        if (!document)
            return Fail(error);
        documents.push_back(document);
    }

    if (options.check)
    {
        // documents[i] belongs to files[i]: both were filled in the same order, and the loading
        // loop stops at the first failure.
        for (size_t i = 0; i < documents.size(); ++i)
        {
            // An empty document is warned about but still goes through CheckDocument.
            if (documents[i]->ChildCount() == 0)
                warnings.push_back(options.files[i] + ": holds no records");
            FormCheck::CheckDocument(options.files[i], *documents[i], warnings);
        }
        for (const std::string& warning : warnings)
            std::printf("%s\n", warning.c_str());
        // Exits with 1 when at least one warning was printed.
        return warnings.empty() ? 0 : 1;
    }

    // Created only when --log is given; RunLog::Install makes it the run's log.
    std::unique_ptr<HostLogFile> log;
    if (!options.log.empty())
    {
        log = std::make_unique<HostLogFile>(viewer.Backend(), options.log);
        if (!log->IsOpen())
            return Fail(options.log + ": cannot be written");
        RunLog::Install(log.get());
    }
    // Prints each trace line to stdout.
    const auto print = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
    if (options.trace)
        viewer.Trace(print);
    // The game is started before any form is shown, so the forms open over it.
    if (!options.game.empty() &&
        !viewer.StartGame(options.game, options.seed, options.rounds, options.land, error))
        return Fail(error);
    // Installed before the forms and the script, so the dump follows every step the script plays.
    if (options.dump)
        viewer.ObserveSteps([&viewer](const HostScript::Step& step)
                            { std::fputs(FormDump::Lines(viewer.App(), step.line).c_str(), stdout); });
    // Forms open in command-line order, each one over those before it; the first name that makes
    // no form ends the run.
    for (const std::string& form : options.forms)
    {
        if (!viewer.ShowForm(form.c_str()))
            return Fail("no record \"" + form + "\" makes a form");
    }
    // Only a window without a script waits to be closed. A headless run, which always has a
    // script, and a window with a script both play it.
    if (window && options.script.empty())
        viewer.RunUntilClosed();
    else if (!viewer.Play(scriptText, error))
    {
        // The message names the script file, for example "formview: demo.txt: ...".
        std::fprintf(stderr, "formview: %s: %s\n", options.script.c_str(), error.c_str());
        // A script that is refused, or whose step failed, is the script's fault.
        return viewer.Script().FailureCode() ? viewer.Script().FailureCode() : 2;
    }
    if (options.layout)
        std::fputs(viewer.Layout().c_str(), stdout);
    // A log that failed to write turns an otherwise good run into exit code 1, after the work and
    // the layout are done.
    if (log && !log->IsWritten())
        return Fail(options.log + ": cannot be written");
    return 0;
}
