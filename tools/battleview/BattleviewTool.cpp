/*
 * Runs the battle viewer. It parses the command line into Options, opens a FormViewer in a window
 * or headless, loads the archives and starts a game on the chosen map. A BattleDriver then
 * prepares the land and armies, and a battle screen built from the data's record shows them. The
 * screen's own actions turn the view and lower the walls; the battle may then be fought for some
 * ticks and driven by a script. At the end it writes a PNG, a JSON dump or per-tick trace lines,
 * and Scene tears down what was made on every return.
 */
#include "tools/battleview/BattleviewTool.h"

#include "app/screens/BattleScreen.h"
#include "app/views/BattleView.h"
#include "battle/core/Battle.h"
#include "foundation/datatree/Document.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/settings/Settings.h"
#include "media/canvas/ScreenCanvas.h"
#include "platform/host/HostDisplay.h"
#include "platform/host/HostScreenSize.h"
#include "platform/host/HostScript.h"
#include "tools/battlesim/BattleDriver.h"
#include "tools/battleview/BattleViewDump.h"
#include "tools/common/CommandLine.h"
#include "tools/formview/FormViewer.h"
#include "ui/actions/Action.h"
#include "ui/app/Application.h"
#include "world/map/Map.h"
#include "world/players/BattleRunner.h"
#include "world/players/Player.h"
#include "world/rules/World.h"
#include "world/session/Session.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
const char* const Tool = "battleview";

const char* const Usage =
    "usage: battleview [--map ID] [--land ID] [--blueprint ID | --no-fortress] [--integrity P]\n"
    "                  [--invader T=N,...] [--defender T=N,...] [--character Nation.Character]\n"
    "                  [--seed N] [--screen WxH] [--fortress-view] [--human] [--ticks N]\n"
    "                  [--turn-left N] [--shades] [--walls-lowered] [--debug] [--grid]\n"
    "                  [--script SCRIPT] [--png FILE] [--dump] [--trace] [--archives DIR]...\n"
    "Shows the battle screen over a new game of the program's archives: the battle of the invading\n"
    "army against the land's garrison, waiting for its start as an attack shows it, or the land's\n"
    "fortress view. Without --png, --dump, --trace and --script it opens a window.\n"
    "  --map ID, --land ID      the land fought over (the world's first map, its first land)\n"
    "  --blueprint ID           the fortress built on the land (by default the land's own)\n"
    "  --no-fortress            open ground\n"
    "  --integrity P            the fortress raised to P percent (0 to 100; whole by default)\n"
    "  --invader T=N,...        the invading army: N soldiers of each unit type T\n"
    "  --defender T=N,...       the garrison (by default the land's own)\n"
    "  --character N.C          the invader, a computer player (the world's first character)\n"
    "  --seed N                 the random numbers (1 by default): the same seed, the same picture\n"
    "  --screen WxH             the screen (240x320 by default; 16 to 1024 each); wider than high\n"
    "                           turns a screen of HxW to landscape\n"
    "  --fortress-view          the land's fortress view instead of a battle\n"
    "  --human                  the game's person invades instead of a computer player\n"
    "  --ticks N                the battle started and N ticks fought (up to 100000)\n"
    "  --turn-left N            the field turned left N times (up to 1000)\n"
    "  --shades                 the shades shown\n"
    "  --walls-lowered          the walls lowered\n"
    "  --debug, --grid          the debug overlay, the cell grid\n"
    "  --script SCRIPT          plays SCRIPT, in the programs' script language, last\n"
    "  --png FILE               writes the screen as a PNG picture at the end\n"
    "  --dump                   prints the view's layout at the end as one JSON line: the screen,\n"
    "                           rotation, walls and shades; picture, margins, scroll and visible\n"
    "                           size; per view cell its field cell, rectangle and shade; per view\n"
    "                           row its region's rectangles; per unit its side, type, soldiers,\n"
    "                           cell, point and frame\n"
    "  --trace                  prints per tick the number of view cells painted and each\n"
    "                           rectangle copied to the screen\n"
    "  --archives DIR           the folder of the program's archives (by default the build's)\n"
    "Each option may be given once. Exit codes: 0 done, 1 the work failed, 2 a wrong command line.\n";

// Every value the command line can set, with the defaults used when an option is absent; the setup
// part is filled through BattleDriver::ParseSetupOption.
struct Options
{
    BattleDriver::Setup setup;
    int width = HostScreenSize::DefaultWidth;
    int height = HostScreenSize::DefaultHeight;
    bool fortressView = false;
    bool human = false;
    // Zero leaves the battle unstarted, waiting for its start.
    u32 ticks = 0;
    u32 turnLeft = 0;
    bool shades = false;
    bool wallsLowered = false;
    bool debug = false;
    bool grid = false;
    std::string script;
    std::string png;
    bool dump = false;
    bool trace = false;
    // The only option that may repeat; each occurrence adds one folder.
    std::vector<std::string> archives;
};

// False with the reason in `error`.
bool Parse(const std::vector<std::string>& args, Options& options, std::string& error)
{
    BattleDriver::Setup& setup = options.setup;
    // Every option seen so far except --archives, so that a repeat is refused.
    std::vector<std::string> given;
    // Set by --character or --invader, and checked against --fortress-view after the loop.
    bool invaderGiven = false;
    for (size_t i = 0; i < args.size(); ++i)
    {
        const std::string& option = args[i];
        if (option != "--archives")
        {
            // Every other option holds one value: a second one would silently win over the first.
            if (std::find(given.begin(), given.end(), option) != given.end())
            {
                error = option + " is given twice";
                return false;
            }
            given.push_back(option);
        }
        // Flags take no value, so they are matched first and skip the value checks below.
        bool* flag = option == "--no-fortress"     ? &setup.noFortress
                     : option == "--fortress-view" ? &options.fortressView
                     : option == "--human"         ? &options.human
                     : option == "--shades"        ? &options.shades
                     : option == "--walls-lowered" ? &options.wallsLowered
                     : option == "--debug"         ? &options.debug
                     : option == "--grid"          ? &options.grid
                     : option == "--dump"          ? &options.dump
                     : option == "--trace"         ? &options.trace
                                                   : nullptr;
        if (flag)
        {
            *flag = true;
            continue;
        }
        // Any other option needs a following value and must itself start with --; a trailing
        // option with no value, or a bare word, ends the parse here.
        if (i + 1 >= args.size() || option.rfind("--", 0) != 0)
        {
            error = "unknown option or missing value: \"" + option + "\"";
            return false;
        }
        // Takes the next argument as the value even when it starts with --, and moves the loop
        // past it.
        const std::string& value = args[++i];
        bool good = true;
        invaderGiven = invaderGiven || option == "--character" || option == "--invader";
        if (option == "--screen")
            good = HostScreenSize::Parse(value, HostScreenSize::ViewerMinSide, options.width, options.height);
        else if (option == "--ticks")
            good = CommandLine::ParseNumber(value, 100000, options.ticks);
        else if (option == "--turn-left")
            good = CommandLine::ParseNumber(value, 1000, options.turnLeft);
        else if (option == "--script")
            options.script = value;
        else if (option == "--png")
            options.png = value;
        else if (option == "--archives")
            options.archives.push_back(value);
        else if (!BattleDriver::ParseSetupOption(option, value, setup, good))
        {
            error = "unknown option \"" + option + "\"";
            return false;
        }
        // An empty value is refused even where the option's own parser accepted it.
        if (!good || value.empty())
        {
            error = "bad value \"" + value + "\" for " + option;
            return false;
        }
    }
    // These conflicts show only once every option is read; the caller turns each of them into exit
    // code 2.
    if (setup.noFortress && !setup.blueprint.empty())
    {
        error = "--blueprint and --no-fortress exclude each other";
        return false;
    }
    if (options.fortressView && (options.human || invaderGiven))
    {
        error = "--fortress-view shows no invader: --invader, --character and --human need a battle";
        return false;
    }
    if (options.fortressView && setup.noFortress)
    {
        error = "--fortress-view needs a fortress, not --no-fortress";
        return false;
    }
    if (options.human && !setup.character.empty())
    {
        error = "--human and --character exclude each other";
        return false;
    }
    return true;
}

// The record of the battle screen for the orientation: the landscape layout's, or the upright one.
const Node* ScreenRecord(bool landscape)
{
    // Without a current library there is no record, and the caller fails with 1.
    Library* library = Library::Current();
    if (!library)
        return nullptr;
    // In landscape, the first document in library order whose Landscape child holds a BattleScreen
    // wins. Otherwise, or when no document has one, the library's own BattleScreen node is used.
    if (landscape)
        for (u16 i = 0; i < library->DocumentCount(); ++i)
            if (const Node* layout = library->GetDocument(i)->FindChild("Landscape"))
                if (const Node* record = layout->FindChild("BattleScreen"))
                    return record;
    return library->FindNodeOrNull("BattleScreen");
}

void Execute(BattleScreen& screen, const char* action)
{
    // An action the screen does not have is silently skipped.
    if (Action* found = screen.FindAction(action))
        found->ExecuteNoArg();
}

// What the run made, undone in order before the viewer goes: the screen closes, the fortress
// view ends, the battle goes with the driver.
class Scene
{
public:
    explicit Scene(World& world) : driver(world) {}
    ~Scene()
    {
        if (screen)
        {
            // The screen is closed before it is released, which balances the Hold taken on it.
            screen->Close();
            screen->Release();
        }
        // After the screen is gone, ends whatever battle the current runner still holds, a
        // fortress view included.
        if (BattleRunner* runner = BattleRunner::Current())
            runner->EndBattle();
    }

    // The screen is held: a script's tap may close it.
    void Hold(BattleScreen* made)
    {
        // A null screen is stored as it is, and the caller then fails with 1.
        screen = made;
        if (screen)
            screen->Hold();
    }

    BattleDriver driver;
    BattleScreen* screen = nullptr;
};
} // namespace

int BattleviewTool::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    // Every failure prints one line on err; code 2, a command-line fault, adds the pointer to
    // --help.
    const auto fail = [&err](int code, const std::string& message)
    {
        err << Tool << ": " << message << (code == 2 ? " (battleview --help shows the usage)" : "") << "\n";
        return code;
    };
    // --help or -h anywhere in the arguments, even in a value's place, prints only the usage; a
    // failed write gives 1.
    if (std::find(args.begin(), args.end(), "--help") != args.end() ||
        std::find(args.begin(), args.end(), "-h") != args.end())
    {
        out << Usage;
        return out ? 0 : 1;
    }
    Options options;
    std::string error;
    if (!Parse(args, options, error))
        return fail(2, error);
    std::string scriptText;
    // The script is read before anything opens, so an unreadable file fails at once with 1.
    if (!options.script.empty() && !HostScript::ReadFile(options.script, scriptText))
        return fail(1, options.script + ": cannot be read");
    // Wider than high: the upright screen turned, with the landscape layout.
    const bool landscape = options.width > options.height;
    // For example, --screen 320x240 is landscape: the device is 240 wide and 320 high, and the
    // viewer gets orientation 1.
    const i16 deviceWidth = i16(landscape ? options.height : options.width);
    const i16 deviceHeight = i16(landscape ? options.width : options.height);
    // With no --archives, the build's own folder is used.
    if (options.archives.empty())
        options.archives.push_back(MARCHFEUD_ARCHIVE_FOLDER);
    // Any output option or a script makes the run headless; only a run with none of them waits in
    // a window.
    const bool window = options.png.empty() && !options.dump && !options.trace && options.script.empty();
    FormViewer viewer(deviceWidth, deviceHeight, landscape ? 1 : 0,
                      window ? FormViewer::Host::Window : FormViewer::Host::Headless);
    if (!viewer.IsOpen())
        return fail(1, viewer.Failure() + " (--png FILE runs without a window)");
    if (!viewer.LoadProgram(options.archives, error))
        return fail(1, error);
    World* world = World::Current();
    // A world without maps gives no default map, so this is a data fault (1).
    if (!world || world->GetMaps().Count() == 0)
        return fail(1, "the program's data hold no world with a map");
    BattleDriver::Setup& setup = options.setup;
    const std::string mapId = setup.map.empty() ? world->GetMaps().At(0)->GetId().CStr() : setup.map;
    // An unknown map is the user's choice, so it is a command-line fault (2).
    if (!world->FindMap(mapId.c_str()))
        return fail(2, "unknown map \"" + mapId + "\"");
    if (Settings* settings = Settings::Current())
    {
        // Written before the game starts and before the screen is created from its record.
        settings->SetBoolean("Landscape", landscape);
        settings->SetBoolean("ShowShades", options.shades);
    }
    if (!viewer.StartGame(mapId, setup.seed, 0, "", error))
        return fail(1, error);
    Session* session = Session::Current();
    // The human invader is the session's current player, or null when there is no session.
    if (options.human)
        setup.invaderPlayer = session ? session->GetCurrentPlayer() : nullptr;

    // Declared after viewer, so it is destroyed first: the screen and the battle go while the
    // viewer and its application still exist.
    Scene scene(*world);
    // A setup that Prepare refuses counts as a command-line fault (2).
    if (!scene.driver.Prepare(setup, error))
        return fail(2, error);
    // The land is selected in the session before the screen is created.
    Session::SetSelectedLand(scene.driver.GetLand());
    const Node* record = ScreenRecord(landscape);
    // The created form is kept only if it is a BattleScreen; anything else becomes null and fails
    // below.
    scene.Hold(record ? dynamic_cast<BattleScreen*>(viewer.App().CreateForm(*record)) : nullptr);
    if (!scene.screen || scene.screen->IsIncomplete())
        return fail(1, "the data's \"BattleScreen\" record makes no battle screen");
    BattleScreen& screen = *scene.screen;
    screen.SetModal(false);
    if (options.fortressView)
    {
        // The fortress view must leave a current battle; with none, the land has nothing to show,
        // a command-line fault.
        screen.ShowFortress();
        if (!Battle::Current())
            return fail(2, "the land has no fortress to view");
    }
    else
    {
        // Build runs before ShowBattle, so the screen shows the battle the driver built.
        scene.driver.Build();
        screen.ShowBattle();
    }
    BattleView* view = screen.GetBattleView();
    // Each turn goes through the screen's own TurnLeft action, N times for --turn-left N.
    for (u32 i = 0; i < options.turnLeft; ++i)
        Execute(screen, "TurnLeft");
    if (options.shades)
        screen.ApplySettings();
    if (options.wallsLowered)
        Execute(screen, "ToggleWalls");
    view->SetDebug(options.debug);
    view->SetGrid(options.grid);
    // One update paints the prepared view before any tick or trace.
    view->Invalidate();
    viewer.App().Update();

    std::vector<std::string> traced;
    if (options.trace)
        viewer.Trace([&traced](const std::string& line) { traced.push_back(line); });
    Battle* battle = Battle::Current();
    // Start is pressed only when ticks are asked for and the battle has not started yet.
    if (battle && options.ticks > 0 && !battle->IsStarted())
        Execute(screen, "Start");
    // Stops early when the battle ends or when another battle, or none, becomes current, so a
    // battle that is gone is never ticked.
    for (u32 tick = 1; battle && tick <= options.ticks && Battle::Current() == battle && !battle->HasEnded();
         ++tick)
    {
        // Cleared before each tick, so lines traced during setup and Start are never printed and
        // each tick shows only its own.
        traced.clear();
        battle->Tick();
        viewer.App().Update();
        if (options.trace)
        {
            out << "tick " << tick << ": painted " << view->LastPaints() << "\n";
            for (const std::string& line : traced)
                out << "  " << line << "\n";
        }
    }
    if (!scriptText.empty() && !viewer.Play(scriptText, error))
        return fail(viewer.Script().FailureCode() ? viewer.Script().FailureCode() : 2,
                    options.script + ": " + error);
    if (window)
        viewer.RunUntilClosed();
    // One last update, so the PNG and the dump show the state after the script or the window.
    viewer.App().Update();
    if (!options.png.empty() && !viewer.Backend().Display().WriteScreenshot(options.png))
        return fail(1, options.png + ": cannot be written");
    // Skipped when the view is no longer the current one, as after a script has closed the screen.
    if (options.dump && BattleView::Current() == view)
        out << BattleViewDump::Json(*view) << "\n";
    // A failed write to out turns success into 1.
    return out ? 0 : 1;
}
