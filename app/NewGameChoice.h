#pragma once

// The choices of a new game as the new-game menu keeps them in the preferences: "GameType"
// ("Single" or "Hotseat"), "Map" (a map's identifier), "Character" (single) or "Player1" and
// "Player2" (hotseat: full character names, nation "." character), "Difficulty" (a level's key),
// "RandomResources" and "PlayersNumber". Where a preference is empty the world's first choice
// stands in: a single game, the first map whose requirements are met, the first character of the
// first nation that has one (for the second player the first other one), the first difficulty
// level. A name that the game or the world does not hold (or the computers' own level), and a
// number or a damaged value stored where a name belongs (ReadName), are refused, as the menu
// leaves that choice empty and its start disabled. The players number is kept between 2 and the
// map's "MaxPlayers".
//
// Store writes the choices back as the menu does when it starts a game (and counts it in
// "PlayedGames"); the session reads "PlayersNumber" and "RandomResources" from there, so Store comes
// before MakeSession.

#include "foundation/Types.h"
#include "foundation/text/String.h"

class Character;
class DifficultyLevel;
class Map;
class Session;
class Settings;
class World;

class NewGameChoice
{
public:
    // False, with Why saying what is missing, when the world and the preferences make no game.
    // The settings may be null (every preference empty).
    bool Read(const World& world, Settings* settings);
    // The choices the new-game menu made: the second character only for a hotseat game; the
    // players number is kept between 2 and the map's "MaxPlayers".
    void Choose(bool hotseatGame, Map* chosenMap, Character* firstCharacter, Character* secondCharacter,
                DifficultyLevel* chosenLevel, bool random, i32 players);
    void Store(Settings& settings) const;
    // The session of the choices, current from now on; the caller owns it.
    Session* MakeSession() const;

    // The level of that key a person may play at: one the world holds, other than the computer
    // players' own ("CPU"); null for any other key.
    static DifficultyLevel* PlayableLevel(const World& world, const char* key);
    // The text stored under the name (empty when there is none, or without settings); false when
    // the name holds a number instead, or a value that does not read (a text stored without its
    // end), which names nothing: the menu and Read refuse it alike.
    static bool ReadName(Settings* settings, const char* name, String& out);

    // "GameType"'s values, which are also the names of the menu's items.
    static constexpr char SingleType[] = "Single";
    static constexpr char HotseatType[] = "Hotseat";

    const char* Why() const { return why.CStr() ? why.CStr() : ""; }
    bool IsHotseat() const { return hotseat; }
    Map* GetMap() const { return map; }
    Character* GetCharacter(u8 index) const { return index == 0 ? first : second; }
    DifficultyLevel* GetLevel() const { return level; }
    i32 PlayersNumber() const { return playersNumber; }

private:
    // Sets Why from the format (a literal of ours) and its texts; false.
    bool Refuse(const char* format, const char* text = "") __attribute__((format(printf, 2, 0)));
    // Refuses the preference that ReadName found no name in, saying what it holds instead.
    bool RefuseName(Settings* settings, const char* name);
    // The players number kept between 2 and the map's "MaxPlayers".
    void KeepPlayersNumber(i32 wanted);

    bool hotseat = false;
    Map* map = nullptr;
    Character* first = nullptr;
    Character* second = nullptr;
    DifficultyLevel* level = nullptr;
    bool randomResources = false;
    i32 playersNumber = 2;
    String why;
};
