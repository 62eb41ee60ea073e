#pragma once

// The diplomatic relation of two players of a session: their rating (0 to 100) and the diplomacy
// level whose band holds it. The session owns every relation and saves it.
//
// A relation always has a level while the world has any: where the world's bands leave a gap, or
// a save names a level the world lacks, the level whose band lies nearest the rating is taken.
//
// Stored form: the level's id as a stored String, then the rating byte; the references part holds
// the object references of player A and player B.

#include "foundation/Types.h"
#include "foundation/persistence/Persistent.h"

class DiplomacyLevel;
class InStream;
class Nation;
class ObjectStore;
class OutStream;

class Relation : public Persistent
{
public:
    static constexpr const char* ClassNameText = "Relation";

    // A new relation between two players whose characters belong to the given nations: the world
    // setting "RelativeRating" when the nations are the same, else "DefaultRating".
    Relation(Persistent* playerA, Persistent* playerB, const Nation* nationA, const Nation* nationB);
    // The empty relation that the object store fills by Load.
    Relation(u32 id, LoadTag tag);
    ~Relation() override;

    // Registers the class with the store, so that saved relations can be made again.
    [[nodiscard]] static bool Register(ObjectStore& store);

    void Load(InStream& stream) override;
    void Save(OutStream& stream) const override;
    void LoadReferences(InStream& stream) override;
    void SaveReferences(OutStream& stream) const override;

    Persistent* GetPlayerA() const { return playerA; }
    Persistent* GetPlayerB() const { return playerB; }
    DiplomacyLevel* GetLevel() const { return level; }
    u8 GetRating() const { return rating; }

    // Whether the relation joins p and q in either order; a null argument matches any player.
    bool Involves(const Persistent* p, const Persistent* q = nullptr) const;
    // Whether the relation joins p and q in either order, both given: the sessions' searches ask
    // this of every relation, so it is inline.
    bool Joins(const Persistent* p, const Persistent* q) const
    {
        return (p == playerA && q == playerB) || (p == playerB && q == playerA);
    }
    // Sets the level; a rating outside its band moves to the middle of the band.
    void SetLevel(DiplomacyLevel* newLevel);
    // Sets the rating (at most 100) and moves the level in the direction of the change to the
    // first level whose band holds it.
    void SetRating(u8 newRating);
    // Changes the rating by delta, stopping at 0.
    void AddRating(i8 delta);

private:
    Persistent* playerA = nullptr;
    Persistent* playerB = nullptr;
    DiplomacyLevel* level = nullptr;
    u8 rating = 0;
};
