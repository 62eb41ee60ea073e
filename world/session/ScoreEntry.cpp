#include "world/session/ScoreEntry.h"

#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "world/diplomacy/DifficultyLevel.h"
#include "world/map/Map.h"
#include "world/people/Character.h"
#include "world/players/Player.h"
#include "world/rules/World.h"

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
    stream.ReadString(characterName);
    stream.ReadString(difficultyKey);
    stream.ReadString(mapId);
    score = stream.ReadU32();
    turns = stream.ReadU16();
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
    if (a.score != b.score)
        return a.score > b.score;
    return a.turns > b.turns;
}
