#pragma once

// One victory in the hall of fame: who won (character), at which difficulty, on which map, with
// what score and after how many turns.
//
// The entry keeps the three names it was made or read with beside what they resolve to in the
// loaded world, so an entry whose character, level or map the world no longer has still ranks by
// score and turns and is written back exactly as it was read.
//
// Stored form: the character's full name, the difficulty level's key and the map's id (each a
// String), u32 score, u16 turns. Read marks the stream failed for a name without its terminating
// NUL; names are kept byte for byte otherwise.

#include "foundation/Types.h"
#include "foundation/text/Serializable.h"
#include "foundation/text/String.h"

class Character;
class DifficultyLevel;
class Map;
class Player;

class ScoreEntry : public Serializable
{
public:
    // An empty entry, filled by Read.
    ScoreEntry();
    // The player's result on the current map: its score (0 while negative) and the turn of its
    // last ended turn.
    explicit ScoreEntry(const Player& player);
    ScoreEntry(Character* character, DifficultyLevel* difficulty, Map* map, u32 score, u16 turns);

    void Read(InStream& stream) override;
    void Write(OutStream& stream) const override;

    Character* GetCharacter() const { return character; }
    DifficultyLevel* GetDifficulty() const { return difficulty; }
    Map* GetMap() const { return map; }
    u32 GetScore() const { return score; }
    u16 GetTurns() const { return turns; }
    const String& GetCharacterName() const { return characterName; }
    const String& GetDifficultyKey() const { return difficultyKey; }
    const String& GetMapId() const { return mapId; }

    // Higher score first; on equal scores more turns first.
    static bool RanksBefore(const ScoreEntry& a, const ScoreEntry& b);

private:
    Character* character = nullptr;
    DifficultyLevel* difficulty = nullptr;
    Map* map = nullptr;
    u32 score = 0;
    u16 turns = 0;
    String characterName;
    String difficultyKey;
    String mapId;
};
