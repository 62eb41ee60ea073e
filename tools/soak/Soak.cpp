/*
 * Parses the soak command line, loads the packed world from the data folder and plays one
 * computer-only game turn by turn, checking it after every turn. RunSoak fills Arguments and loads
 * GameData, then Game::Run either loads and resumes a saved image or starts a new SoakSession, and
 * loops over NextTurn until the last round or the game's end. Before each turn Seed reseeds the C
 * random generator from the seed, the round and the player's place only. A TurnWatch wraps each
 * turn and gathers its events and broken checks through SoakScreens and CountingRunner. At each
 * round's end the round is printed, console lines are typed and the image is saved if asked; the
 * result and totals come last.
 */
#include "tools/soak/Soak.h"

#include "app/GameData.h"
#include "battle/core/FieldBattleRunner.h"
#include "foundation/console/ServiceManager.h"
#include "foundation/persistence/ObjectStore.h"
#include "foundation/persistence/PersistentClass.h"
#include "foundation/settings/MemoryInstalledSettings.h"
#include "foundation/streams/MemoryStream.h"
#include "platform/host/files/HostFileSystem.h"
#include "tools/common/CommandLine.h"
#include "tools/common/ConsoleTypist.h"
#include "tools/soak/CountingRunner.h"
#include "tools/soak/SessionChecks.h"
#include "tools/soak/SoakScreens.h"
#include "tools/soak/SoakSession.h"
#include "tools/soak/TurnWatch.h"
#include "world/console/SystemConsole.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/economy/Market.h"
#include "world/economy/StockEntry.h"
#include "world/economy/Supply.h"
#include "world/fortress/Fortress.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/military/Army.h"
#include "world/people/Character.h"
#include "world/players/Player.h"
#include "world/records/IncidentRecord.h"
#include "world/records/Record.h"
#include "world/rules/GameScreens.h"
#include "world/rules/World.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <sstream>

namespace
{

// The parsed command line; players and saveAt at -1 mean not given, and an empty map, saveFile,
// loadFile or consoleFile means that option was left out.
struct Arguments
{
    std::string map;
    std::string data;
    long players = -1;
    long turns = 300;
    unsigned long seed = 1;
    bool checkImages = false;
    long saveAt = -1;
    std::string saveFile;
    std::string loadFile;
    std::string consoleFile;
    bool json = false;
};

// Accepts only 1 to 9 decimal digits, so there is no sign, space or hex, and strtol cannot
// overflow a long. For example "300" with 1..60000 sets 300 and passes, while "0" sets 0 and
// fails; value is written even when the range check fails.
bool ParseNumber(const std::string& text, long low, long high, long& value)
{
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    value = std::strtol(text.c_str(), nullptr, 10);
    return value >= low && value <= high;
}

const char* const Usage =
    "usage: soak (--map ID | --load FILE) --data DIR [--players N] [--turns T] [--seed S] [--check-images]\n"
    "            [--save-at K FILE] [--console FILE] [--json]\n"
    "Plays computer games on a map of the packed data (DIR, such as build/app) with real battles and\n"
    "checks them after every turn; prints each round's players and events, then the result.\n"
    "  --map ID           the map played\n"
    "  --load FILE        plays on a game saved with --save-at (on its own map and players)\n"
    "  --players N        the computer players (2 to the map's most, which is the default)\n"
    "  --turns T          the last round played (1 to 60000, 300 by default)\n"
    "  --seed S           the random seed (1 by default): the same arguments give the same bytes\n"
    "  --check-images     saves, loads and saves the game after every turn and compares the images\n"
    "  --save-at K FILE   saves the game after round K (up to the last round) into FILE\n"
    "  --console FILE     types FILE's lines \"ROUND SERVICE COMMAND\" into a console after that round\n"
    "                     and prints the answers\n"
    "  --json             prints one JSON object per line instead\n"
    "Each option may be given once. Exit codes: 0 done, 1 a broken check or unreadable data, 2 a\n"
    "wrong command line.\n";

// Walks the arguments once. Each option is remembered in given, so any repeat is refused,
// including a flag such as --json. Options with values consume the following arguments through the
// value lambda, and numbers go through ParseNumber with that option's range; the combinations are
// checked after the loop.
bool Parse(const std::vector<std::string>& args, Arguments& parsed, std::string& error)
{
    std::vector<std::string> given;
    for (size_t i = 0; i < args.size(); i++)
    {
        const std::string& option = args[i];
        if (std::find(given.begin(), given.end(), option) != given.end())
        {
            error = option + " is given twice";
            return false;
        }
        given.push_back(option);
        // Takes the argument after the option and moves i past it, so the loop does not read the
        // value as an option.
        auto value = [&](std::string& into) -> bool
        {
            if (i + 1 >= args.size())
            {
                error = option + " needs a value";
                return false;
            }
            into = args[++i];
            return true;
        };
        auto number = [&](long low, long high, long& into) -> bool
        {
            std::string text;
            if (!value(text))
                return false;
            if (!ParseNumber(text, low, high, into))
            {
                error =
                    option + " takes a number from " + std::to_string(low) + " to " + std::to_string(high);
                return false;
            }
            return true;
        };
        // The seed is read into a long first because number writes a long and Arguments keeps it
        // unsigned.
        long seed = 0;
        // Calls the reader that matches the option and fails only when that reader fails; flags,
        // --save-at and unknown words yield false here and are handled below.
        if (option == "--map"       ? !value(parsed.map)
            : option == "--data"    ? !value(parsed.data)
            : option == "--players" ? !number(2, 16, parsed.players)
            : option == "--turns"   ? !number(1, 60000, parsed.turns)
            : option == "--seed"    ? !number(0, 999999999, seed)
            : option == "--load"    ? !value(parsed.loadFile)
            : option == "--console" ? !value(parsed.consoleFile)
                                    : false)
            return false;
        // Value options already read above fall through to the last branch, which lists them again
        // to tell them from unknown words.
        if (option == "--seed")
            parsed.seed = static_cast<unsigned long>(seed);
        else if (option == "--check-images")
            parsed.checkImages = true;
        else if (option == "--json")
            parsed.json = true;
        else if (option == "--save-at")
        {
            // --save-at takes two values in order: the round, then the file.
            if (!number(1, 60000, parsed.saveAt) || !value(parsed.saveFile))
                return false;
        }
        else if (option.rfind("--", 0) != 0 ||
                 (option != "--map" && option != "--data" && option != "--players" && option != "--turns" &&
                  option != "--seed" && option != "--load" && option != "--console"))
        {
            error = "unknown argument \"" + option + "\"";
            return false;
        }
    }
    if (parsed.data.empty() || (parsed.map.empty() && parsed.loadFile.empty()))
    {
        error = "needs --data DIR and --map ID or --load FILE";
        return false;
    }
    // What would be silently left unused is refused: a loaded game keeps its own map and players,
    // and a save after the last round never comes.
    if (!parsed.map.empty() && !parsed.loadFile.empty())
    {
        error = "--load plays on the saved game's own map: leave out --map";
        return false;
    }
    if (parsed.players > 0 && !parsed.loadFile.empty())
    {
        error = "--load plays on with the saved game's own players: leave out --players";
        return false;
    }
    // An unset saveAt is -1, below any turn count, so this fires only when both options are given;
    // for example --turns 10 --save-at 12 is refused.
    if (parsed.saveAt > parsed.turns)
    {
        error = "--save-at " + std::to_string(parsed.saveAt) + " comes after the last round (--turns " +
                std::to_string(parsed.turns) + ")";
        return false;
    }
    return true;
}

// Escapes text for a JSON string: a quote or backslash gets a backslash, a newline becomes \n, and
// every other byte below 0x20, such as a tab or carriage return, is dropped. Bytes from 0x80 up
// pass unchanged because of the unsigned cast.
std::string Escape(const std::string& text)
{
    std::string escaped;
    for (char c : text)
    {
        if (c == '"' || c == '\\')
            escaped += '\\';
        if (c == '\n')
        {
            escaped += "\\n";
            continue;
        }
        if (static_cast<unsigned char>(c) < 0x20)
            continue;
        escaped += c;
    }
    return escaped;
}

// Hashes seed, round and place into one srand value, so a turn's random draws depend on these
// three alone and not on what earlier turns drew.
u32 Mix(u32 seed, u32 round, u32 place)
{
    u32 h = seed * 2654435761u ^ (round + 0x9E3779B9u + (seed << 6) + (seed >> 2));
    h ^= place * 40503u + (h << 6) + (h >> 2);
    return h;
}

// Reads the whole file into stream and fails on a file that does not open or on a short write; the
// stream is left at its end, so the caller rewinds before loading.
bool ReadFile(const std::string& path, MemoryStream& stream)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return stream.Write(bytes.data(), u32(bytes.size())) == bytes.size();
}

bool WriteFile(const std::string& path, const MemoryStream& stream)
{
    return HostFileSystem::WriteWhole(path.c_str(), stream.Data(), stream.Size());
}

// The console lines of the file by round.
bool ReadConsole(const std::string& path, std::multimap<long, std::string>& lines, std::string& error)
{
    // Skips empty lines and splits every other line at its first space into a round from 0 to
    // 60000 and the rest. For example "5 NAME COMMAND" files "NAME COMMAND" under 5, and lines of
    // one round keep their file order in the multimap.
    std::ifstream file(path);
    if (!file)
    {
        error = "cannot read \"" + path + "\"";
        return false;
    }
    std::string line;
    while (std::getline(file, line))
    {
        if (line.empty())
            continue;
        size_t space = line.find(' ');
        long round = 0;
        if (space == std::string::npos || !ParseNumber(line.substr(0, space), 0, 60000, round))
        {
            error = "console line \"" + line + "\" is not ROUND TEXT";
            return false;
        }
        lines.emplace(round, line.substr(space + 1));
    }
    return true;
}

// Owns the object store, the services, the system console, the console lines and the totals for
// one run. Run is its only entry, and it works on the session reached through Session::Current,
// which every load replaces.
class Game
{
public:
    Game(const Arguments& arguments, std::ostream& out, std::ostream& err)
        : args(arguments), out(out), err(err)
    {
    }

    int Run(World& world, MemoryInstalledSettings& settings);

private:
    bool RegisterClasses();
    // Assumes the current session is a SoakSession, either made by Run or loaded from an image of
    // one.
    SoakSession* Current() { return static_cast<SoakSession*>(Session::Current()); }
    // Reseeds before each turn from the seed, the round and the current player's place plus one;
    // for example seed 1, round 3 and the first player give Mix(1, 3, 1). Place 0 belongs to the
    // setup of a new game, seeded with Mix(seed, 0, 0).
    void Seed(Session& session)
    {
        i32 place = session.GetPlayers().IndexOf(session.GetCurrentPlayer());
        std::srand(Mix(u32(args.seed), session.GetTurnCounter(), u32(place + 1)));
    }
    // Reports a failed check with the round and the current player, and returns exit status 1 for
    // Run to pass on.
    int Broken(const Session& session, const std::string& what)
    {
        err << "soak: round " << session.GetTurnCounter() << " player "
            << TurnWatch::NameOf(session.GetCurrentPlayer()) << ": " << what << "\n";
        return 1;
    }
    bool CheckImages(std::string& problem);
    void PrintRound(const Session& session, u16 round, const std::vector<std::string>& events);
    void TypeConsole(long round);
    // Whether the current player is the last live one in turn order.
    static bool RoundEnds(const Session& session)
    {
        // Only later places are looked at. For example, with four players of whom the fourth has
        // vanished, the third player's turn ends the round.
        i32 index = session.GetPlayers().IndexOf(session.GetCurrentPlayer());
        for (u16 i = u16(index + 1); i < session.GetPlayers().Count(); i++)
            if (!session.GetPlayers().At(i)->IsVanished())
                return false;
        return true;
    }

    const Arguments& args;
    std::ostream& out;
    std::ostream& err;
    // Holds the game's objects; the whole image is saved and loaded through it.
    ObjectStore store;
    ServiceManager services;
    // The program's own service, as the game's console offers it beside the world's.
    SystemConsole systemConsole;
    // Console lines by round, read once from --console before play.
    std::multimap<long, std::string> consoleLines;
    // Event counts by kind and the two-ally player rounds, summed over the whole run for the final
    // report.
    SoakTotals totals;
};

// Registers each class a game image may hold so that store.Load can rebuild them; the chain stops
// at the first failure.
bool Game::RegisterClasses()
{
    return Session::RegisterClasses(store) && Record::RegisterClasses(store) &&
           store.AddClass(new PersistentClassOf<Land>("Land")) &&
           store.AddClass(new PersistentClassOf<Fortress>("Fortress")) &&
           store.AddClass(new PersistentClassOf<SoakSession>(SoakSession::ClassNameText));
}

// Saves the game, deletes the live session, loads the image back and saves again, and requires the
// two images to match byte for byte. After a success the running session is the loaded one, so
// play goes on with objects rebuilt from the image.
bool Game::CheckImages(std::string& problem)
{
    MemoryStream first;
    if (!store.Save(first))
    {
        problem = "the game does not save";
        return false;
    }
    // The live session goes away before the load, so what plays on comes from the image alone.
    delete Session::Current();
    first.Rewind();
    if (!store.Load(first) || !Session::Current())
    {
        problem = "the saved game does not load";
        return false;
    }
    MemoryStream second;
    if (!store.Save(second) || first.Size() != second.Size() ||
        std::memcmp(first.Data(), second.Data(), first.Size()) != 0)
    {
        problem = "the loaded game saves to another image";
        return false;
    }
    return true;
}

// Builds the whole round in one string and writes it at once. A player adds to twoAllyPlayers when
// at least two other live players stand at the same relation level to it as its ally. This tally
// runs over every player, vanished or not, in both modes.
void Game::PrintRound(const Session& session, u16 round, const std::vector<std::string>& events)
{
    std::ostringstream line;
    if (args.json)
        line << "{\"round\":" << round << ",\"players\":[";
    else
        line << "round " << round << "\n";
    bool first = true;
    for (Player* player : session.GetPlayers())
    {
        Player* ally = Player::FindAlly(player);
        unsigned allies = 0;
        for (Player* other : session.GetPlayers())
            if (other != player && !other->IsVanished() && ally &&
                Player::GetRelationLevel(player, other) == Player::GetRelationLevel(player, ally))
                allies++;
        if (allies >= 2)
            totals.twoAllyPlayers++;
        unsigned troops = player->GetForces().TotalCount();
        // JSON lists every player with a vanished flag, while text lists only live ones.
        if (args.json)
            line << (first ? "" : ",") << "{\"name\":\"" << Escape(TurnWatch::NameOf(player))
                 << "\",\"lands\":" << player->GetLands().Count() << ",\"troops\":" << troops
                 << ",\"money\":" << player->GetStock().GetMoney() << ",\"ally\":\""
                 << (ally ? Escape(TurnWatch::NameOf(ally)) : "")
                 << "\",\"cheat\":" << int(player->GetCheatFlag())
                 << ",\"vanished\":" << (player->IsVanished() ? "true" : "false") << "}";
        else if (!player->IsVanished())
            line << "  " << TurnWatch::NameOf(player) << " lands " << player->GetLands().Count() << " troops "
                 << troops << " money " << player->GetStock().GetMoney() << " ally "
                 << (ally ? TurnWatch::NameOf(ally) : "-") << " cheat " << int(player->GetCheatFlag())
                 << "\n";
        first = false;
    }
    if (args.json)
    {
        line << "],\"events\":[";
        for (size_t i = 0; i < events.size(); i++)
            line << (i ? "," : "") << "\"" << Escape(events[i]) << "\"";
        line << "]}\n";
    }
    else
        for (const std::string& event : events)
            line << "  * " << event << "\n";
    out << line.str();
}

// Types each console line of the round into a fresh ConsoleTypist: first "connect" with the text
// up to the first space, then the rest, and prints all answers together. For "NAME COMMAND" it
// types "connect NAME" and then "COMMAND"; a line without a space only connects.
void Game::TypeConsole(long round)
{
    auto range = consoleLines.equal_range(round);
    for (auto at = range.first; at != range.second; ++at)
    {
        ConsoleTypist typist;
        // Each line is typed by a fresh console; "connect NAME;COMMAND" is not needed: a line
        // "NAME COMMAND" connects to NAME first.
        const std::string& text = at->second;
        size_t space = text.find(' ');
        ConsoleTypist::Lines answers = typist.Type(("connect " + text.substr(0, space)).c_str());
        if (space != std::string::npos)
            for (const std::string& answer : typist.Type(text.substr(space + 1).c_str()))
                answers.push_back(answer);
        // As the console shows it: the line typed, then each answer.
        if (!args.json)
            out << "  > " << text << "\n";
        for (const std::string& answer : answers)
        {
            if (args.json)
                out << "{\"round\":" << round << ",\"console\":\"" << Escape(text) << "\",\"answer\":\""
                    << Escape(answer) << "\"}\n";
            else
            {
                // An answer of several lines shows each on its own line, indented alike.
                size_t start = 0;
                // Splits an answer at each newline and prints the last piece after the loop even
                // when it is empty; for example "a\nb" prints "  a" and "  b", and "a\n" prints "
                // a" and "  ".
                for (size_t end = answer.find('\n'); end != std::string::npos; end = answer.find('\n', start))
                {
                    out << "  " << answer.substr(start, end - start) << "\n";
                    start = end + 1;
                }
                out << "  " << answer.substr(start) << "\n";
            }
        }
    }
}

// Returns 2 for an unreadable console file or a bad map or player count, 1 for a failed
// registration, load, save or check, and 0 when play ends. Setup either resumes a loaded game or
// creates a SoakSession and plays its first turn through Start under a TurnWatch. After that each
// loop pass may close a round, then plays one NextTurn and checks it.
int Game::Run(World& world, MemoryInstalledSettings& settings)
{
    std::string error;
    if (!args.consoleFile.empty() && !ReadConsole(args.consoleFile, consoleLines, error))
    {
        err << "soak: " << error << "\n";
        return 2;
    }
    // With --load the map comes from the image, so map stays null and no player count is set.
    Map* map = args.loadFile.empty() ? world.FindMap(args.map.c_str()) : nullptr;
    if (args.loadFile.empty() && !map)
    {
        err << "soak: no map \"" << args.map << "\"\n";
        return 2;
    }
    if (map && args.players > map->GetMaxPlayers())
    {
        err << "soak: the map \"" << args.map << "\" takes at most " << int(map->GetMaxPlayers())
            << " players\n";
        return 2;
    }
    if (!RegisterClasses())
    {
        err << "soak: the classes of a game do not register\n";
        return 1;
    }
    // Set before any session exists, because the new session reads PlayersNumber when it creates
    // its players.
    settings.SetBoolean("FastMoves", true);
    if (map)
        settings.SetInteger("PlayersNumber", args.players > 0 ? args.players : map->GetMaxPlayers());

    SoakScreens screens;
    CountingRunner runner;
    std::vector<std::string> firstEvents;
    if (!args.loadFile.empty())
    {
        MemoryStream image;
        // The comma runs Rewind before Load, since ReadFile leaves the stream at its end.
        if (!ReadFile(args.loadFile, image) || (image.Rewind(), !store.Load(image)) || !Current())
        {
            err << "soak: \"" << args.loadFile << "\" holds no game\n";
            return 1;
        }
        Current()->Resume();
    }
    else
    {
        // The setup of a new game draws from round 0 and place 0, before the first player's turn
        // gets its own seed.
        std::srand(Mix(u32(args.seed), 0, 0));
        auto* session = new SoakSession(map);
        if (!session->IsUsable())
        {
            delete session;
            err << "soak: the map \"" << args.map << "\" cannot be played\n";
            return 2;
        }
        // Start plays the first turn, so that turn is seeded and watched like every later
        // NextTurn.
        Seed(*session);
        TurnWatch watch(*session, screens);
        session->Start();
        if (!session->IsTurnEnded())
            return Broken(*session, "the turn did not end");
        // The first turn's events carry into the first printed round through firstEvents.
        watch.Events(*session, runner, firstEvents, totals);
        if (!watch.Broken().empty())
            return Broken(*session, watch.Broken().front());
    }

    // A round ends after the turn of its last live player; a loaded game was saved at such an
    // end, which its straight twin has printed already.
    bool roundPrinted = !args.loadFile.empty();
    std::vector<std::string> events = firstEvents;
    // Each pass closes the round if the current player was the last live one, then plays the next
    // turn and checks it. roundPrinted keeps a loaded game from printing again the round it was
    // saved at.
    for (;;)
    {
        SoakSession* session = Current();
        u16 round = session->GetTurnCounter();
        bool printedNow = false;
        // With --turns 300, for example, the break comes right after round 300 is printed, typed
        // and saved.
        if (!roundPrinted && RoundEnds(*session))
        {
            printedNow = true;
            PrintRound(*session, round, events);
            events.clear();
            TypeConsole(round);
            // The save falls at a round's end, after printing, which is where a loaded game
            // resumes with roundPrinted already set.
            if (round == args.saveAt)
            {
                MemoryStream image;
                if (!store.Save(image) || !WriteFile(args.saveFile, image))
                {
                    err << "soak: cannot write \"" << args.saveFile << "\"\n";
                    return 1;
                }
            }
            if (round >= args.turns)
                break;
        }
        roundPrinted = false;
        // Zeroed so that the check below sees only this turn's BeginTurn and DisableMapScreen
        // calls.
        screens.starts = screens.ends = 0;
        Seed(*session);
        // The watch snapshots the state before NextTurn and stays hooked into screens until it
        // goes out of scope at the end of the pass.
        TurnWatch watch(*session, screens);
        session->NextTurn();
        if (session->IsFinished())
        {
            // A game won in the last turn of a round ends in the next NextTurn, before any other
            // turn: the round just printed is the last one.
            if (!printedNow || session->GetTurnCounter() != round || !events.empty())
                PrintRound(*session, session->GetTurnCounter(), events);
            break;
        }
        if (!session->IsTurnEnded())
            return Broken(*session, "the turn did not end");
        // Exactly one start and one end are required; a turn that ends twice, for example, reports
        // started 1 and ended 2 times.
        if (screens.starts != 1 || screens.ends != 1)
            return Broken(*session, "the turn started " + std::to_string(screens.starts) + " and ended " +
                                        std::to_string(screens.ends) + " times");
        watch.Events(*session, runner, events, totals);
        // The watch's own breaks come first, so the line reported is the first of them if there is
        // one, and otherwise the first broken invariant.
        std::vector<std::string> broken = watch.Broken();
        for (const std::string& line : CheckInvariants(*session))
            broken.push_back(line);
        if (!broken.empty())
            return Broken(*session, broken.front());
        // The image round trip is tried only on a state that has passed the checks above.
        if (args.checkImages)
        {
            std::string problem;
            if (!CheckImages(problem))
                return Broken(*session, problem);
        }
    }

    // A winner is named only when exactly one player is live; a game that ended with none live
    // also reports as unfinished.
    SoakSession* session = Current();
    Player* winner = nullptr;
    for (Player* player : session->GetPlayers())
        if (!player->IsVanished())
            winner = session->CountLivePlayers() == 1 ? player : nullptr;
    if (args.json)
    {
        out << "{\"result\":\""
            << (winner ? std::string("won by ") + Escape(TurnWatch::NameOf(winner))
                       : std::string("unfinished"))
            << "\",\"rounds\":" << session->GetTurnCounter() << ",\"twoAllyRounds\":" << totals.twoAllyPlayers
            << ",\"events\":{";
        bool first = true;
        for (const auto& [kind, count] : totals.events)
        {
            out << (first ? "" : ",") << "\"" << Escape(kind) << "\":" << count;
            first = false;
        }
        out << "}}\n";
    }
    else
    {
        out << "result "
            << (winner ? std::string("won by ") + TurnWatch::NameOf(winner) : std::string("unfinished"))
            << " after " << session->GetTurnCounter() << " rounds\n";
        for (const auto& [kind, count] : totals.events)
            out << "  " << kind << " " << count << "\n";
        out << "  two-ally player rounds " << totals.twoAllyPlayers << "\n";
    }
    delete session;
    return 0;
}

} // namespace

// Help is answered before parsing and fails only when the output stream fails. A wrong command
// line returns CommandLine::Misused, and a missing folder or archives without a world return 1.
int RunSoak(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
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
        err << "soak: " << error << " (soak --help shows the usage)\n";
        return CommandLine::Misused;
    }
    std::error_code code;
    // The error_code form keeps a missing or unreadable path from throwing; such a path then
    // counts as no folder.
    if (!std::filesystem::is_directory(parsed.data, code))
    {
        err << "soak: no folder \"" << parsed.data << "\"\n";
        return 1;
    }
    HostFileSystem folder(parsed.data.c_str());
    GameData data;
    // The world and settings the game plays with come from these archives, so they are loaded
    // before the Game exists.
    if (!folder.Root() || !data.LoadArchives(folder.Root(), 0))
    {
        err << "soak: no world in the archives of \"" << parsed.data << "\"\n";
        return 1;
    }
    Game game(parsed, out, err);
    return game.Run(data.GetWorld(), data.GetSettings());
}
