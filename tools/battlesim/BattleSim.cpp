/*
 * Runs battlesim: parses the command line into Arguments, loads the first world from the packed
 * archives of a folder, and hands the setup to a BattleDriver. The run command then fights the
 * battle and writes one JSON summary line, with optional per-tick lines before it. The field
 * command builds the deployed grid and prints it as JSON rows. The path command places a probe
 * unit and prints one path search. Output goes to `out`, messages to `err`; the status is Misused
 * for a bad command line, 1 when the folder or its world cannot be read, and 2 when Prepare fails
 * or the path arguments are refused.
 */
#include "tools/battlesim/BattleSim.h"

#include "app/GameData.h"
#include "battle/core/Battle.h"
#include "battle/field/BattleMap.h"
#include "battle/field/FieldObject.h"
#include "battle/field/GateFieldObject.h"
#include "battle/field/MoatFieldObject.h"
#include "battle/field/ObstacleObject.h"
#include "battle/field/PieceFieldObject.h"
#include "battle/units/BattleSide.h"
#include "battle/units/BattleUnit.h"
#include "foundation/containers/ReferenceList.h"
#include "platform/host/files/HostFileSystem.h"
#include "tools/battlesim/BattleDriver.h"
#include "tools/common/CommandLine.h"
#include "world/battlefield/Obstacle.h"
#include "world/fortress/Blueprint.h"
#include "world/fortress/Fortress.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/military/Army.h"
#include "world/military/UnitType.h"
#include "world/players/Player.h"
#include "world/rules/World.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace
{
// Holds everything parsed from the command line; fields after setup are used only by path, apart
// from trace, which only run sets.
struct Arguments
{
    std::string command;
    std::string data;
    BattleDriver::Setup setup;
    // Set only for run; for other commands, --trace is read as an option that needs a value.
    bool trace = false;
    // path
    std::string type;
    // A probe of at least one soldier; Parse refuses 0.
    u32 soldiers = 1;
    std::string side = "invader";
    // Direction 0 to 7, handed to Occupy.
    u32 facing = 0;
    // May be negative or up to 255 after parsing; they are checked against the field size only
    // after the field is built.
    int fromX = 0, fromY = 0, toX = 0, toY = 0;
    // Both must be set for path. Each is assigned the result of ParseCell, so a refused cell
    // leaves its flag false.
    bool fromGiven = false, toGiven = false;
};

// "X,Y", each a whole number that may be negative: a cell off the field is refused against the
// field's size, the same on every side.
bool ParseCell(const std::string& text, int& x, int& y)
{
    // Only the first comma splits the text, so "-3,5" gives x = -3 and y = 5, and text without a
    // comma fails.
    size_t comma = text.find(',');
    if (comma == std::string::npos)
        return false;
    auto coordinate = [](std::string part, int& value)
    {
        // A leading '-' is removed before the digits are parsed, so each magnitude is limited to
        // 255 on either side of zero.
        const bool negative = !part.empty() && part[0] == '-';
        u32 magnitude = 0;
        if (!CommandLine::ParseNumber(negative ? part.substr(1) : part, 255, magnitude))
            return false;
        value = negative ? -int(magnitude) : int(magnitude);
        return true;
    };
    return coordinate(text.substr(0, comma), x) && coordinate(text.substr(comma + 1), y);
}

const char* const Usage =
    "usage: battlesim run|field|path --data DIR [--map ID] [--land ID] [--blueprint ID | --no-fortress]\n"
    "                 [--integrity P] [--invader T=N,...] [--defender T=N,...]\n"
    "                 [--character Nation.Character] [--seed N] [--max-ticks N]\n"
    "       battlesim run ... [--trace]\n"
    "       battlesim path ... --type T --from X,Y --to X,Y [--soldiers N] [--side invader|defender]\n"
    "                 [--facing F]\n"
    "Fights armies on a land of the packed data (DIR, such as build/app) without a screen.\n"
    "run fights the battle and prints one JSON line; field prints the deployed grid; path searches\n"
    "one path of a probe unit on it.\n"
    "  --map ID, --land ID      the land fought over (the world's first map and land by default)\n"
    "  --blueprint ID           the fortress on the land (by default the land's own)\n"
    "  --no-fortress            open ground\n"
    "  --integrity P            the fortress's integrity in percent (0 to 100)\n"
    "  --invader T=N,...        the invading army: N soldiers of each unit type T\n"
    "  --defender T=N,...       the defenders (by default the land's garrison); they are spread over\n"
    "                           the field as the seed falls, not placed in the order given\n"
    "  --character N.C          the invader's character (the world's first by default)\n"
    "  --seed N                 the random seed (1 by default): the same seed fights the same battle\n"
    "  --max-ticks N            the battle ends unfinished after N ticks\n"
    "  --trace                  run: a JSON line per tick first\n"
    "  --type T, --soldiers N   path: the probe unit's type and soldiers (1)\n"
    "  --side S, --facing F     path: its side (invader) and facing (0 to 7)\n"
    "  --from X,Y, --to X,Y     path: the cells searched between, inside the field\n"
    "Each option may be given once. Exit codes: 0 done, 1 the data cannot be read, 2 a wrong command\n"
    "line.\n";

// False with the reason in `error`.
bool Parse(const std::vector<std::string>& args, Arguments& parsed, std::string& error)
{
    if (args.empty())
    {
        error = "no command given";
        return false;
    }
    parsed.command = args[0];
    if (parsed.command != "run" && parsed.command != "field" && parsed.command != "path")
    {
        error = "unknown command \"" + parsed.command + "\"";
        return false;
    }
    BattleDriver::Setup& setup = parsed.setup;
    // Only option names go into `given`; values are skipped by the ++i below, so a value never
    // counts as a repeat.
    std::vector<std::string> given;
    for (size_t i = 1; i < args.size(); i++)
    {
        const std::string& option = args[i];
        // Every option holds one value: a second one would silently win over the first.
        if (std::find(given.begin(), given.end(), option) != given.end())
        {
            error = option + " is given twice";
            return false;
        }
        given.push_back(option);
        // The option is taken as a flag only under run; under any other command it falls through
        // and is treated as an option that needs a value.
        if (option == "--trace" && parsed.command == "run")
        {
            parsed.trace = true;
            continue;
        }
        if (option == "--no-fortress")
        {
            setup.noFortress = true;
            continue;
        }
        // An option with no value after it ends parsing here, whether or not the option name is
        // known.
        if (i + 1 >= args.size())
        {
            error = "unknown option or missing value: \"" + option + "\"";
            return false;
        }
        const std::string& value = args[++i];
        bool good = true;
        // Options that belong only to path, given under another command, fall through to
        // ParseSetupOption, which does not know them, and so are reported as unknown.
        if (option == "--data")
            parsed.data = value;
        else if (option == "--max-ticks")
            good = CommandLine::ParseNumber(value, 0xFFFFFFFFu, setup.maxTicks);
        else if (option == "--type" && parsed.command == "path")
            parsed.type = value;
        else if (option == "--soldiers" && parsed.command == "path")
            good = CommandLine::ParseNumber(value, 0xFFFF, parsed.soldiers) && parsed.soldiers > 0;
        else if (option == "--side" && parsed.command == "path")
        {
            parsed.side = value;
            good = value == "invader" || value == "defender";
        }
        else if (option == "--facing" && parsed.command == "path")
            good = CommandLine::ParseNumber(value, 7, parsed.facing);
        else if (option == "--from" && parsed.command == "path")
            good = parsed.fromGiven = ParseCell(value, parsed.fromX, parsed.fromY);
        else if (option == "--to" && parsed.command == "path")
            good = parsed.toGiven = ParseCell(value, parsed.toX, parsed.toY);
        else if (!BattleDriver::ParseSetupOption(option, value, setup, good))
        {
            error = "unknown option \"" + option + "\"";
            return false;
        }
        if (!good)
        {
            error = "bad value \"" + value + "\" for " + option;
            return false;
        }
    }
    if (parsed.data.empty())
    {
        error = "--data DIR is required";
        return false;
    }
    // Cross-checks that only make sense once every option has been read.
    if (setup.noFortress && !setup.blueprint.empty())
    {
        error = "--blueprint and --no-fortress exclude each other";
        return false;
    }
    if (parsed.command == "path" && (parsed.type.empty() || !parsed.fromGiven || !parsed.toGiven))
    {
        error = "path needs --type, --from X,Y and --to X,Y";
        return false;
    }
    return true;
}

// A JSON string: quotes, backslashes and control characters escaped.
std::string Quoted(const char* text)
{
    std::string quoted = "\"";
    for (const char* c = text ? text : ""; *c; c++)
    {
        unsigned char byte = static_cast<unsigned char>(*c);
        if (byte == '"' || byte == '\\')
        {
            quoted += '\\';
            quoted += *c;
        }
        else if (byte < 0x20)
        {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            quoted += escaped;
        }
        else
            quoted += *c;
    }
    return quoted + "\"";
}

std::string ArmyJson(const Army& army)
{
    // Only entries with a unit type and a nonzero count are written, so an empty army prints as {}
    // and a filled one as {"T":12}.
    std::string json = "{";
    bool first = true;
    for (u16 i = 0; i < army.Count(); i++)
    {
        ArmyEntry* entry = army.At(i);
        if (!entry || entry->GetCount() == 0 || !entry->GetUnitType())
            continue;
        if (!first)
            json += ',';
        json.append(Quoted(entry->GetUnitType()->GetId()))
            .append(":")
            .append(std::to_string(entry->GetCount()));
        first = false;
    }
    return json + "}";
}

const char* KindOf(const FieldObject* cell)
{
    // The casts are tried in this order, and the first that matches names the cell; a cell
    // matching none of them is ground.
    if (dynamic_cast<const MoatFieldObject*>(cell))
        return "moat";
    if (dynamic_cast<const GateFieldObject*>(cell))
        return "gate";
    if (dynamic_cast<const PieceFieldObject*>(cell))
        return "piece";
    if (dynamic_cast<const ObstacleObject*>(cell))
        return "obstacle";
    return "ground";
}

std::string SideName(const Battle& battle, const BattleUnit* unit)
{
    return unit->GetSide() == battle.GetInvaderSide() ? "invader" : "defender";
}

void WriteField(BattleDriver& driver, std::ostream& out)
{
    // Builds a fresh battle map and battle from the prepared setup, so the grid shows the
    // deployment before any tick has run.
    driver.Build();
    BattleMap& map = *driver.GetBattleMap();
    Battle& battle = *driver.GetBattle();
    i32 index = driver.GetMap()->GetLands().IndexOf(driver.GetLand());
    out << "{\"land\":" << Quoted(driver.GetLand()->GetId().CStr()) << ",\"index\":" << index
        << ",\"size\":" << int(map.GetSize()) << ",\"xOffset\":" << map.GetXOffset()
        << ",\"yOffset\":" << map.GetYOffset() << ",\"rows\":[";
    // Rows are indexed by y and cells by x, so the JSON is read as rows[y][x].
    for (i32 y = 0; y < map.GetSize(); y++)
    {
        out << (y ? "," : "") << "[";
        for (i32 x = 0; x < map.GetSize(); x++)
        {
            FieldObject* cell = map.GetCell(x, y);
            out << (x ? "," : "") << "{\"kind\":\"" << KindOf(cell) << "\"";
            // An obstacle cell with no obstacle attached prints null for its name.
            if (auto* obstacle = dynamic_cast<ObstacleObject*>(cell))
                out << ",\"obstacle\":"
                    << (obstacle->GetObstacle() ? Quoted(obstacle->GetObstacle()->GetName()) : "null");
            out << ",\"height\":" << int(cell->GetRawHeight());
            if (BattleUnit* unit = cell->GetOccupant())
                out << ",\"occupant\":{\"side\":\"" << SideName(battle, unit)
                    << "\",\"type\":" << Quoted(unit->GetType()->GetId())
                    << ",\"soldiers\":" << unit->GetSoldiers() << "}";
            out << "}";
        }
        out << "]";
    }
    out << "]}\n";
}

int WritePath(BattleDriver& driver, const Arguments& args, std::ostream& out, std::ostream& err)
{
    // The unit type is looked up in the current world before any building, so an unknown type
    // fails without a battle.
    UnitType* type = nullptr;
    if (World* world = World::Current())
        type = world->FindUnitType(args.type.c_str());
    if (!type)
    {
        err << "battlesim: unknown unit type \"" << args.type << "\"\n";
        return 2;
    }
    driver.Build();
    Battle& battle = *driver.GetBattle();
    BattleMap& map = *driver.GetBattleMap();
    // A cell outside the field is refused as a negative one is, before any search.
    const int size = int(map.GetSize());
    // Both cells are checked against this field's size before any search; for a field of 40, the
    // cell 40,0 is refused just as -1,0 is.
    for (const auto& [x, y] : {std::pair(args.fromX, args.fromY), std::pair(args.toX, args.toY)})
    {
        if (x < 0 || y < 0 || x >= size || y >= size)
        {
            err << "battlesim: the cell " << x << "," << y << " lies outside the field of " << size << " x "
                << size << " cells\n";
            return 2;
        }
    }
    BattleSide* side = args.side == "invader" ? battle.GetInvaderSide() : battle.GetDefenderSide();
    BattleUnit probe(side, type, static_cast<u16>(args.soldiers));
    FieldObject* start = map.GetCell(args.fromX, args.fromY);
    // The probe takes the start cell from whoever was deployed there.
    if (start && start->GetOccupant())
        start->SetOccupant(nullptr);
    if (!probe.Occupy(args.fromX, args.fromY, args.facing))
    {
        err << "battlesim: the cell " << args.fromX << "," << args.fromY << " does not take a " << args.type
            << "\n";
        return 2;
    }
    ReferenceList<FieldObject> path;
    // The node count is the difference of the global search counter across this one search, so
    // searches made during deployment are not included.
    u32 before = BattleMap::GetSearchCount();
    bool searched = map.FindPath(&probe, args.toX, args.toY, path, false);
    u32 nodes = BattleMap::GetSearchCount() - before;
    // The probe is a local unit, so it is taken off the start cell before it goes out of scope.
    start->SetOccupant(nullptr);
    // A false return from FindPath is reported as "budget". A true return with an empty path means
    // no path exists.
    const char* result = !searched ? "budget" : path.Count() > 0 ? "found" : "none";
    out << "{\"result\":\"" << result << "\",\"cells\":[";
    for (u16 i = 0; i < path.Count(); i++)
    {
        // The list is walked from its end, so cells come out in the opposite order to how FindPath
        // stored them.
        FieldObject* cell = path.At(static_cast<u16>(path.Count() - 1 - i));
        out << (i ? "," : "") << "[" << int(cell->GetX()) << "," << int(cell->GetY()) << "]";
    }
    out << "],\"nodes\":" << nodes << "}\n";
    return 0;
}

void WriteRun(BattleDriver& driver, bool trace, std::ostream& out)
{
    // Copies of both armies are taken before the fight, because fighting changes the campaign army
    // and the guard in place.
    Army invaderBefore = driver.GetInvader()->GetCampaign();
    Army defenderBefore = driver.GetLand()->GetGuard();
    // Called after each tick when tracing; it prints soldiers and active units per side and the
    // running search count.
    auto line = [&](const Battle& battle)
    {
        out << "{\"tick\":" << battle.GetTickCount();
        const BattleSide* sides[] = {battle.GetInvaderSide(), battle.GetDefenderSide()};
        const char* names[] = {"invader", "defender"};
        for (int s = 0; s < 2; s++)
        {
            u32 soldiers = 0;
            for (BattleUnit* unit : sides[s]->GetUnits())
                soldiers += unit->GetSoldiers();
            out << ",\"" << names[s] << "\":{\"soldiers\":" << soldiers
                << ",\"active\":" << int(sides[s]->CountActive()) << "}";
        }
        out << ",\"nodes\":" << BattleMap::GetSearchCount() << "}\n";
    };
    BattleDriver::Outcome outcome = trace ? driver.Fight(line) : driver.Fight();
    Fortress* fortress = driver.GetLand()->GetFortress();
    // 16 hex digits plus the terminator fit the 20-byte buffer.
    char digest[20];
    std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(outcome.digest));
    // Everything after the fight is read back from the driver and the land, which still hold the
    // fought battle.
    out << "{\"seed\":" << driver.GetSetup().seed << ",\"land\":" << Quoted(driver.GetLand()->GetId().CStr())
        << ",\"size\":" << int(driver.GetBattleMap()->GetSize())
        << ",\"fortress\":" << (fortress ? Quoted(fortress->GetBlueprint()->GetId()) : "null")
        << ",\"integrityBefore\":" << driver.GetIntegrityBefore()
        << ",\"integrityAfter\":" << (fortress ? int(fortress->GetIntegrity()) : 0)
        << ",\"ticks\":" << outcome.ticks << ",\"ended\":" << (outcome.ended ? "true" : "false")
        << ",\"withdrew\":" << (outcome.withdrew ? "true" : "false") << ",\"winner\":\"" << outcome.winner
        << "\""
        << ",\"invaderBefore\":" << ArmyJson(invaderBefore)
        << ",\"invaderAfter\":" << ArmyJson(driver.GetInvader()->GetCampaign())
        << ",\"defenderBefore\":" << ArmyJson(defenderBefore)
        << ",\"defenderAfter\":" << ArmyJson(driver.GetLand()->GetGuard()) << ",\"nodes\":" << outcome.nodes
        << ",\"digest\":\"" << digest << "\"}\n";
}
} // namespace

int RunBattleSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    // Help goes to `out`; a failed write to that stream turns into the Failed status.
    if (CommandLine::AsksForHelp(args))
    {
        out << Usage;
        out.flush();
        return out ? CommandLine::Done : CommandLine::Failed;
    }
    Arguments parsed;
    std::string error;
    if (!Parse(args, parsed, error))
    {
        err << "battlesim: " << error << " (battlesim --help shows the usage)\n";
        return CommandLine::Misused;
    }
    // The program's own start-up over the folder's archives, for the first world.
    std::error_code code;
    // A missing folder is reported before the file system is opened on it.
    if (!std::filesystem::is_directory(parsed.data, code))
    {
        err << "battlesim: no folder \"" << parsed.data << "\"\n";
        return 1;
    }
    HostFileSystem folder(parsed.data.c_str());
    GameData data;
    // The archives are loaded from the folder's root with 0 as the second argument. A missing root
    // or a failed load is reported as no world.
    if (!folder.Root() || !data.LoadArchives(folder.Root(), 0))
    {
        err << "battlesim: no world in the archives of \"" << parsed.data << "\"\n";
        return 1;
    }
    int status = 0;
    {
        // The driver lives in its own block so that it is destroyed, releasing its battle and any
        // map it loaded, before the game data and world it uses.
        BattleDriver driver(data.GetWorld());
        if (!driver.Prepare(parsed.setup, error))
        {
            err << "battlesim: " << error << "\n";
            // A Prepare failure, such as an unknown name or a count that does not fit, returns 2.
            return 2;
        }
        if (parsed.command == "run")
            WriteRun(driver, parsed.trace, out);
        else if (parsed.command == "field")
            WriteField(driver, out);
        else
            status = WritePath(driver, parsed, out, err);
    }
    return status;
}
