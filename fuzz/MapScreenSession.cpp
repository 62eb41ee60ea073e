// Random taps, presses, keys and waits of 0 to 510 ms over a new game on Fenreach of a person
// against three computers, played by the whole game application on the headless host over the
// build's archives on the screen the input's first byte chooses (ScreenShapes.h), started once and
// restored for every input (RunningGame.h): taps anywhere, on the map screen's buttons and bars, on
// the lands and on the message box's answers, each step played on its own (a step whose target is
// hidden is skipped). Once the steps are played out the game may go on by itself for a bounded game
// time: a battle still fighting or waiting for its start ends a few seconds later as the person's
// retreat ends it, a window left open closes, and a minute after the last step the application
// quits, so that every input ends in bounded time and replays alike. Afterwards the run's log must
// show one end for every turn start before the next start, and a save after each person's turn
// start; nothing may crash, leak or read freed memory.

#include "foundation/RunLog.h"
#include "foundation/memory/MallocHeap.h"
#include "fuzz/RunningGame.h"
#include "fuzz/ScreenMutator.h"
#include "fuzz/WholeGameSchedule.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/NewGamePreferences.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/people/Character.h"
#include "world/players/Player.h"
#include "world/session/Session.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace
{
class Log : public RunLog
{
public:
    Log() { RunLog::Install(this); }
    void Write(const char* what) override { lines.push_back(what); }
    std::vector<std::string> lines;
};

const char* const Targets[] = {
    "@MapScreen.SideBar.TurnButton",
    "@MapScreen.SideBar.LandButton",
    "@MapScreen.SideBar.WarningButton",
    "@MapScreen.SideBar.SideExpand",
    "@MapScreen.SideBar.SideShrink",
    "@MapScreen.SideBar.ExpandButton",
    "@MapScreen.SummaryBar.SummaryExpand",
    "@MapScreen.SummaryBar.SummaryShrink",
    "@MapScreen.TitleBar.MenuButton",
    "@MapScreen.TitleBar.HelpButton",
    "@MessageBox.ButtonsFrame.YesButton",
    "@MessageBox.ButtonsFrame.NoButton",
    "@MapScreen.SummaryBar.ButtonsFrame.ProductionButton",
    "@MapScreen.SummaryBar.ButtonsFrame.DiplomacyButton",
    "@MapScreen.SummaryBar.ButtonsFrame.ScoutButton",
    "@MapScreen.SummaryBar.ButtonsFrame.MoveButton",
    "@MapScreen.SummaryBar.ButtonsFrame.AttackButton",
    "@MapScreen.SummaryFrame.LandSummary.Nation",
};
constexpr std::size_t TargetCount = sizeof(Targets) / sizeof(Targets[0]);

void AddHumans(std::set<std::string>& humans)
{
    if (Session* session = Session::Current())
        for (Player* player : session->GetPlayers())
            if (player->IsHuman() && player->GetCharacter() && player->GetCharacter()->GetName())
                humans.insert(player->GetCharacter()->GetName());
}

// "turn N: NAME starts" or "... ends": the name and whether it starts; false for other lines.
bool TurnLine(const std::string& line, std::string& name, bool& starts)
{
    const std::size_t colon = line.find(": ");
    if (line.rfind("turn ", 0) != 0 || colon == std::string::npos)
        return false;
    starts = line.size() > 7 && line.compare(line.size() - 7, 7, " starts") == 0;
    const bool ends = line.size() > 5 && line.compare(line.size() - 5, 5, " ends") == 0;
    if (!starts && !ends)
        return false;
    name = line.substr(colon + 2, line.size() - colon - 2 - (starts ? 7 : 5));
    return true;
}

// Stops the run with the log it read, so that a finding shows the turns that broke the rule.
[[noreturn]] void Fail(const std::vector<std::string>& lines, const char* why)
{
    for (const std::string& line : lines)
        std::fprintf(stderr, "log: %s\n", line.c_str());
    std::fprintf(stderr, "MapScreenSession: %s\n", why);
    std::abort();
}

void CheckLog(const std::vector<std::string>& lines, const std::set<std::string>& humans)
{
    // Every input starts inside the person's first turn: on the game restored from its image, whose
    // log starts that turn again, or on the new game that the input before started when it could not
    // end its own (RunningGame.h), whose start and save went into that input's log. The process's
    // first input holds the start-up itself.
    bool open = true;
    bool awaitingSave = false;
    // A restored game starts again the turn it was saved in, which its save already holds.
    bool resumed = false;
    for (const std::string& line : lines)
    {
        // A game that ends or starts afresh closes what was open.
        if (line.rfind("session: ", 0) == 0 && line.find("file") == std::string::npos)
        {
            open = false;
            awaitingSave = false;
            resumed = line.rfind("session: restored", 0) == 0;
            continue;
        }
        if (line.find("session file: rename Thornmarch.rdy Thornmarch.sav: done") != std::string::npos)
            awaitingSave = false;
        std::string name;
        bool starts = false;
        if (!TurnLine(line, name, starts))
            continue;
        if (awaitingSave)
            Fail(lines, "a person's turn start went by without its save");
        if (starts == open)
            Fail(lines, "two starts without an end, or an end without a start");
        open = starts;
        awaitingSave = starts && humans.count(name) != 0 && !resumed;
        resumed = false;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2 || size > 1025)
        return 0;
    const std::size_t shape = ShapeOf(data[0]);
    // The framework's containers allocate from the current heap, as on the device.
    static MallocHeap heap;
    // Made before the game, whose start the first input's log holds.
    Log log;
    static RunningGame running(
        []
        {
            GameHarness::Setup setup;
            setup.options.newGame = true;
            setup.files = {{"Data/MapScreenSession.dat",
                            NewGamePreferences{.confirmEndTurn = true, .landscape = std::nullopt}.Record(
                                "MapScreenSession")}};
            setup.grace = GameHarness::FuzzGrace;
            setup.bound = GameHarness::FuzzBound;
            return setup;
        }());
    std::set<std::string> humans;
    {
        GameHarness& game = running.Start(shape);
        AddHumans(humans);
        // The steps, each after its wait; the lands are those of the game as it starts.
        std::vector<std::string> lines;
        const ScreenPoints screen(shape);
        std::size_t position = 1;
        auto next = [&]() -> std::uint8_t { return position < size ? data[position++] : 0; };
        while (position < size && lines.size() < 200)
        {
            const std::uint8_t operation = next();
            const std::uint8_t a = next();
            const std::uint8_t b = next();
            const std::string x = std::to_string(screen.X(int(a) - 8));
            const std::string y = std::to_string(screen.Y(int(b) + int(b) / 4 - 8));
            std::string line = "+" + std::to_string(unsigned(next()) * 2) + " ";
            switch (operation % 8)
            {
            case 0:
                line += "tap " + x + " " + y;
                break;
            case 1:
            case 2:
                line += std::string("tap ") + Targets[a % TargetCount];
                break;
            case 3:
                if (Map* map = Map::Current(); map && !map->GetLands().IsEmpty())
                    line += "tap @land:" +
                            std::string(map->GetLands().At(u16(a % map->GetLands().Count()))->GetId().CStr());
                break;
            case 4:
                line += "key " + std::to_string(a % 2 ? 13 : 27);
                break;
            case 5:
                line += "down " + x + " " + y;
                break;
            case 6:
                line += "up " + x + " " + y;
                break;
            default:
                line += "key " + std::to_string(37 + a % 4);
                break;
            }
            lines.push_back(line);
        }
        // A step whose target is not there stops the script at its line: the rest plays on from
        // the step after it, inside whatever window is open then.
        for (std::size_t first = 0; first < lines.size();)
        {
            std::string script;
            for (std::size_t i = first; i < lines.size(); ++i)
                script += lines[i] + "\n";
            std::string error;
            if (game.Play(script, error))
                break;
            std::size_t failed = 0;
            if (error.rfind("line ", 0) != 0 || (failed = std::strtoul(error.c_str() + 5, nullptr, 10)) == 0)
                break;
            first += failed;
            AddHumans(humans);
        }
        AddHumans(humans);
        running.Finish();
    }
    CheckLog(log.lines, humans);
    return 0;
}
