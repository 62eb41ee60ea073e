/*
 * Keeps the rating between two players and the diplomacy level whose band holds it, and stores
 * both. The constructor and Load take the level from the current world; Load first tries the saved
 * level's id and falls back to the band that holds the rating. SetRating and SetLevel keep level
 * and rating in agreement afterwards, and AddRating goes through SetRating. The player references
 * are stored in a separate part.
 */
#include "world/diplomacy/Relation.h"

#include "foundation/persistence/ObjectStore.h"
#include "foundation/persistence/PersistentClass.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "foundation/text/KeyText.h"
#include "foundation/text/String.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/rules/World.h"

Relation::Relation(Persistent* playerA, Persistent* playerB, const Nation* nationA, const Nation* nationB)
    : Persistent(ClassNameText), playerA(playerA), playerB(playerB)
{
    World* world = World::Current();
    bool sameNation = nationA && nationA == nationB;
    // Without a current world the rating is 75 for the same nation and 50 otherwise; two null
    // nations count as different.
    i32 start = sameNation ? 75 : 50;
    if (world)
        start = sameNation ? world->GetSetting("RelativeRating", 75) : world->GetSetting("DefaultRating", 50);
    rating = u8(start);
    if (rating > 100)
        rating = 100;
    level = world ? world->FindDiplomacyLevelFor(rating) : nullptr;
}

Relation::Relation(u32 id, LoadTag tag) : Persistent(id, tag) {}

Relation::~Relation() = default;

bool Relation::Register(ObjectStore& store)
{
    return store.AddClass(new PersistentClassOf<Relation>(ClassNameText));
}

void Relation::Load(InStream& stream)
{
    KeyText levelId(stream);
    // A stored rating above 100 is brought down to 100 before the level is looked up.
    rating = stream.ReadU8();
    if (rating > 100)
        rating = 100;
    World* world = World::Current();
    // The saved id is tried first; an id the world lacks falls back to the band that holds the
    // rating.
    level = world ? world->FindDiplomacyLevel(levelId.CStr()) : nullptr;
    if (!level && world)
        level = world->FindDiplomacyLevelFor(rating);
}

void Relation::Save(OutStream& stream) const
{
    // A relation without a level saves a null text as its id.
    stream.WriteText(level ? level->GetId() : nullptr);
    stream.WriteU8(rating);
}

void Relation::LoadReferences(InStream& stream)
{
    playerA = ReadObjectReference(stream);
    playerB = ReadObjectReference(stream);
}

void Relation::SaveReferences(OutStream& stream) const
{
    WriteObjectReference(stream, playerA);
    WriteObjectReference(stream, playerB);
}

bool Relation::Involves(const Persistent* p, const Persistent* q) const
{
    // Both null matches every relation; with one null, the other must be either player.
    if (!p && !q)
        return true;
    if (!q)
        return p == playerA || p == playerB;
    if (!p)
        return q == playerA || q == playerB;
    return Joins(p, q);
}

void Relation::SetLevel(DiplomacyLevel* newLevel)
{
    level = newLevel;
    // Example: a band of 40 to 60 with rating 75 sets the rating to (40+60)/2 = 50. A null level
    // keeps the rating.
    if (level && !level->Holds(rating))
        rating = u8((level->GetMinimum() + level->GetMaximum()) / 2);
}

void Relation::SetRating(u8 newRating)
{
    if (newRating > 100)
        newRating = 100;
    // The direction is taken before the rating changes, because the walk below goes up or down
    // from the old level.
    bool rose = newRating > rating;
    rating = newRating;
    if (level && level->Holds(rating))
        return;
    World* world = World::Current();
    if (!world)
        return;
    const ObjectList<DiplomacyLevel>& levels = world->GetDiplomacyLevels();
    i32 index = levels.IndexOf(level);
    // A level missing from the world's list gives index -1 and skips the walk.
    if (index >= 0)
        for (i32 i = rose ? index + 1 : index - 1; i >= 0 && i < levels.Count(); i += rose ? 1 : -1)
            if (levels.At(u16(i))->Holds(rating))
            {
                level = levels.At(u16(i));
                return;
            }
    // No band in the direction of the change holds the rating (a gap between bands, or a level
    // the world does not list): the nearest band is taken, so the level always fits the rating.
    DiplomacyLevel* nearest = world->FindDiplomacyLevelFor(rating);
    if (nearest)
        level = nearest;
}

void Relation::AddRating(i8 delta)
{
    // Example: rating 5 with delta -8 would fall below 0, so it becomes 0. The sum is at most 100
    // + 127, which fits a byte, and SetRating clamps it to 100.
    if (delta < 0 && -delta > rating)
        SetRating(0);
    else
        SetRating(u8(rating + delta));
}
