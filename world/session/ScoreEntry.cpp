/*
 * Builds and stores one hall-of-fame result, made either from a finished player or from explicit
 * values. Each entry keeps the character's full name, the difficulty key and the map id beside the
 * pointers they resolve to. Read takes the names back byte for byte and then looks each one up in
 * the current World, leaving a pointer null when there is no world or the name is not found, so
 * Write still reproduces the names. RanksBefore supplies the ordering for sorting entries.
 */
#include "world/session/ScoreEntry.h"

#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "world/diplomacy/DifficultyLevel.h"
#include "world/map/Map.h"
#include "world/people/Character.h"
#include "world/players/Player.h"
#include "world/rules/World.h"

#include <cstring>

namespace
{

// Reads a stored name exactly as it stands, so that writing the String gives the same bytes. A
// name without a terminating NUL is damage rather than a name to mend: the stream is marked failed.
void ReadName(InStream& stream, String& name)
{
    name.Clear();
    u16 stored = stream.ReadU16();
    // A failed count read or a zero count leaves the name empty and reads nothing more.
    if (stream.ReadFailed() || stored == 0)
        return;
    // Any NUL among the stored bytes passes the check; a failed resize or short read also empties
    // the name and fails the stream.
    if (!name.Resize(stored) || !stream.ReadExact(name.Data(), stored) ||
        !std::memchr(name.Data(), 0, stored))
    {
        name.Clear();
        stream.MarkReadFailed();
    }
}

} // namespace

ScoreEntry::ScoreEntry() = default;

ScoreEntry::ScoreEntry(const Player& player)
    : ScoreEntry(player.GetCharacter(), player.GetDifficulty(), Map::Current(),
                 static_cast<u32>(player.GetScore().GetScore()), player.GetScore().GetTurn())
{
}

ScoreEntry::ScoreEntry(Character* character, DifficultyLevel* difficulty, Map* map, u32 score, u16 turns)
    : character(character), difficulty(difficulty), map(map), score(score), turns(turns)
{
    if (character)
        characterName = character->GetFullName();
    if (difficulty)
        difficultyKey = difficulty->GetKey();
    if (map)
        mapId = map->GetId();
}

void ScoreEntry::Read(InStream& stream)
{
    ReadName(stream, characterName);
    ReadName(stream, difficultyKey);
    ReadName(stream, mapId);
    score = stream.ReadU32();
    turns = stream.ReadU16();
    // Lookups happen only after every field is read; without a current world all three pointers
    // stay null.
    World* world = World::Current();
    character = world ? world->FindCharacter(characterName.CStr()) : nullptr;
    difficulty = world ? world->FindDifficulty(difficultyKey.CStr()) : nullptr;
    map = world ? world->FindMap(mapId.CStr()) : nullptr;
}

void ScoreEntry::Write(OutStream& stream) const
{
    characterName.Write(stream);
    difficultyKey.Write(stream);
    mapId.Write(stream);
    stream.WriteU32(score);
    stream.WriteU16(turns);
}

bool ScoreEntry::RanksBefore(const ScoreEntry& a, const ScoreEntry& b)
{
    // Example: equal scores of 500 with 40 and 30 turns put the 40-turn entry first.
    if (a.score != b.score)
        return a.score > b.score;
    return a.turns > b.turns;
}
