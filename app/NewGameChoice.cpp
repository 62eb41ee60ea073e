/*
 * Turns a new game's settings into a checked choice of game type, map, characters, difficulty,
 * resources and player count, and back again. Read fills the choice from Settings, taking the
 * world's first fitting map, characters and level for names left empty. On the first problem it
 * stops, returns false and leaves the reason in why. Choose sets every field directly, Store
 * writes them back with a played-games counter, and MakeSession builds a single or hotseat session
 * only when the choice is complete. Both Read and Choose clamp the player count through
 * KeepPlayersNumber.
 */
#include "app/NewGameChoice.h"

#include "foundation/settings/Settings.h"
#include "foundation/text/String.h"
#include "world/diplomacy/DifficultyLevel.h"
#include "world/map/Map.h"
#include "world/people/Character.h"
#include "world/people/Nation.h"
#include "world/rules/PreferenceCatalogue.h"
#include "world/rules/World.h"
#include "world/session/HotseatSession.h"
#include "world/session/SingleSession.h"

#include <limits>

namespace
{
// The level every computer player takes.
constexpr char ComputerLevel[] = "CPU";

// The refusals of a preference that holds a number where a name belongs, or a value that does not
// read at all (a text stored without its end).
constexpr char NumberNotName[] = "the preference \"%s\" holds a number, not a name";
constexpr char DamagedValue[] = "the preference \"%s\" is damaged: it holds no text to read a name from";

// Maps are tried in the world's order, and the first one whose requirements are met wins.
Map* FirstMap(const World& world)
{
    for (Map* map : world.GetMaps())
        if (map->RequirementsMet())
            return map;
    return nullptr;
}

// The first character of the world other than the one given.
Character* FirstCharacter(const World& world, const Character* other)
{
    // Nations and then their characters are walked in order, so "first" means the first nation's
    // first character, skipping only the one given.
    for (Nation* nation : world.GetNations())
        for (Character* character : nation->GetCharacters())
            if (character != other)
                return character;
    return nullptr;
}
} // namespace

// Always returns false, so every failing check in Read can simply return this call.
bool NewGameChoice::Refuse(const char* format, const char* text)
{
    // A refusal too long for the formatter is cut, never lost.
    if (!why.Format(format, text))
        why.Clear();
    return false;
}

bool NewGameChoice::ReadName(Settings* settings, const char* name, String& out)
{
    (void)out.Assign("");
    // Without a store every name reads as empty, so all of Read's defaults apply.
    if (!settings)
        return true;
    settings->GetString(out, name, "");
    if (!out.IsEmpty())
        return true;
    // The store answers its default only when no number is stored under the name; a damaged value
    // reads as if none were stored, but it is no choice to fill in.
    return settings->GetInteger(name, 0) != settings->GetInteger(name, 1) && !settings->HoldsUnreadable(name);
}

bool NewGameChoice::RefuseName(Settings* settings, const char* name)
{
    // Checked first, because a damaged value also makes ReadName fail and would otherwise be
    // reported as a number.
    if (settings && settings->HoldsUnreadable(name))
        return Refuse(DamagedValue, name);
    return Refuse(NumberNotName, name);
}

bool NewGameChoice::Read(const World& world, Settings* settings)
{
    why.Clear();
    String type;
    if (!ReadName(settings, "GameType", type))
        return RefuseName(settings, "GameType");
    // An empty type is accepted and, matching neither name, makes a single-player game.
    if (!type.IsEmpty() && !type.Equals(SingleType) && !type.Equals(HotseatType))
        return Refuse("the game type \"%s\" is not one the game has", type.CStr());
    hotseat = type.Equals(HotseatType);

    String mapName;
    if (!ReadName(settings, "Map", mapName))
        return RefuseName(settings, "Map");
    // A named map is looked up even if its requirements are unmet; that case gets its own refusal
    // a few lines on.
    map = mapName.IsEmpty() ? FirstMap(world) : world.FindMap(mapName.CStr());
    if (!map && mapName.IsEmpty())
        return Refuse("the world has no map to play");
    if (!map)
        return Refuse("the map \"%s\" is not in the world", mapName.CStr());
    if (!map->RequirementsMet())
        return Refuse("the map \"%s\" cannot be played (its requirements are not met)",
                      mapName.CStr() ? mapName.CStr() : "");

    // A single game reads only "Character"; a hotseat game reads "Player1" and "Player2". The
    // pointer table lets one loop fill either first or second.
    const char* const names[2] = {hotseat ? "Player1" : "Character", "Player2"};
    Character** const chosen[2] = {&first, &second};
    // Cleared first, so a single game never keeps a second character from an earlier read.
    second = nullptr;
    for (u8 index = 0; index < (hotseat ? 2 : 1); ++index)
    {
        String name;
        if (!ReadName(settings, names[index], name))
            return RefuseName(settings, names[index]);
        // For the second hotseat player an empty name takes the first character other than first.
        // For example, with "Player1" naming character X and "Player2" empty, the second player is
        // the world's first character that is not X.
        Character* character = name.IsEmpty() ? FirstCharacter(world, index == 0 ? nullptr : first)
                                              : world.FindCharacter(name.CStr());
        if (!character && name.IsEmpty())
            return Refuse("the world has no character to play");
        if (!character)
            return Refuse("the character \"%s\" is not in the world", name.CStr());
        *chosen[index] = character;
    }
    // Only two names that find the same character can reach here with equal pointers.
    if (hotseat && first == second)
        return Refuse("one character cannot play both sides");

    String levelName;
    if (!ReadName(settings, "Difficulty", levelName))
        return RefuseName(settings, "Difficulty");
    // An empty name takes the world's first level directly, without PlayableLevel's check.
    level = levelName.IsEmpty() ? world.GetDifficultyLevels().At(0) : PlayableLevel(world, levelName.CStr());
    if (!level && levelName.IsEmpty())
        return Refuse("the world has no difficulty level");
    if (!level)
        return Refuse("the difficulty \"%s\" is not one a person plays at", levelName.CStr());

    // Without a store, the catalogue's default is used.
    randomResources = settings ? settings->GetBoolean("RandomResources",
                                                      PreferenceCatalogue::DefaultBoolean("RandomResources"))
                               : PreferenceCatalogue::DefaultBoolean("RandomResources");
    const i32 players = PreferenceCatalogue::DefaultInteger("PlayersNumber");
    KeepPlayersNumber(settings ? settings->GetInteger("PlayersNumber", players) : players);
    return true;
}

DifficultyLevel* NewGameChoice::PlayableLevel(const World& world, const char* key)
{
    DifficultyLevel* level = key ? world.FindDifficulty(key) : nullptr;
    // A level counts only when it is found and is not the same object as the computer players'
    // level.
    return level && level != world.FindDifficulty(ComputerLevel) ? level : nullptr;
}

void NewGameChoice::KeepPlayersNumber(i32 wanted)
{
    // Example: a map allowing 4 players turns a wish of 7 into 4 and a wish of 1 into 2; without a
    // map, or with a maximum of 2 or less, the count is always 2.
    const i32 most = map && map->GetMaxPlayers() > 2 ? map->GetMaxPlayers() : 2;
    playersNumber = wanted < 2 ? 2 : wanted > most ? most : wanted;
}

void NewGameChoice::Choose(bool hotseatGame, Map* chosenMap, Character* firstCharacter,
                           Character* secondCharacter, DifficultyLevel* chosenLevel, bool random, i32 players)
{
    why.Clear();
    hotseat = hotseatGame;
    map = chosenMap;
    first = firstCharacter;
    // A single game drops any second character handed in.
    second = hotseatGame ? secondCharacter : nullptr;
    level = chosenLevel;
    randomResources = random;
    KeepPlayersNumber(players);
}

void NewGameChoice::Store(Settings& settings) const
{
    settings.SetString("GameType", hotseat ? HotseatType : SingleType);
    // An empty name is stored when nothing was chosen; Read treats it as "take the first".
    settings.SetString("Map", map ? map->GetId().CStr() : "");
    settings.SetBoolean("RandomResources", randomResources);
    settings.SetInteger("PlayersNumber", playersNumber);
    settings.SetString("Difficulty", level ? level->GetKey().CStr() : "");
    const char* const names[2] = {hotseat ? "Player1" : "Character", "Player2"};
    const Character* const characters[2] = {first, second};
    // A missing character is not written, so the name stored before stays in place.
    for (u8 index = 0; index < (hotseat ? 2 : 1); ++index)
        if (characters[index])
            settings.SetString(names[index], characters[index]->GetFullName().CStr());
    // The count only picks the start screen's logo by its parity: past the largest number it starts
    // again from none, which keeps the logos taking turns.
    const i32 played = settings.GetInteger("PlayedGames", PreferenceCatalogue::DefaultInteger("PlayedGames"));
    settings.SetInteger("PlayedGames", played < std::numeric_limits<i32>::max() ? played + 1 : 0);
}

Session* NewGameChoice::MakeSession() const
{
    // Checked again here because Choose does no validation; an incomplete choice, or one character
    // on both sides, builds nothing.
    if (!map || !first || !level || (hotseat && (!second || second == first)))
        return nullptr;
    if (hotseat)
        return new HotseatSession(map, first, second, level);
    return new SingleSession(map, first, level);
}
