#pragma once

// What a player knows of other lands' garrisons: one LandIntel per land, in the order the entries
// were added. The list owns its entries.
//
// Stored form (inside its player's links): u16 entry count, then each entry's stored form. Reading
// appends the entries in stored order; an entry whose land the image does not hold, or whose land
// already has an entry, is dropped, so the list keeps at most one entry per land.

#include "foundation/Types.h"
#include "foundation/containers/ObjectList.h"
#include "world/players/LandIntel.h"

class Army;
class InStream;
class Land;
class OutStream;
class Player;

class IntelList
{
public:
    // The turn that IntelList::Record reads as "now", the session's current turn.
    static constexpr u16 CurrentTurnMark = 0xFFFF;
    // Information this many turns old is forgotten at the next refresh.
    static constexpr u16 MaxAge = 10;

    IntelList() = default;
    IntelList(const IntelList&) = delete;
    IntelList& operator=(const IntelList&) = delete;
    virtual ~IntelList();

    // False when the stream ran short or an entry does not fit the world; the entries read up to
    // there stay.
    [[nodiscard]] virtual bool Load(InStream& stream);
    virtual void Save(OutStream& stream) const;

    LandIntel* Find(const Land* land) const;
    // Finds or appends the land's entry, then updates it; CurrentTurnMark stands for the current
    // turn. Returns the entry, null when it could not be added.
    LandIntel* Record(Land* land, const Army& army, u16 turn);
    // Takes every entry of the other list: newer or equally new information updates an entry of
    // the same land, an unknown land's entry is copied with all its fields.
    void Merge(const IntelList& other);
    void RemoveLand(const Land* land);
    // The owner's turn-start refresh: merges the lists of the other players at a level that
    // shares scouting with the owner (vanished ones included), forgets entries MaxAge or more
    // turns old, and clears every seenArmy flag.
    void Refresh(const Player& owner);
    void Clear() { entries.DeleteAll(); }

    u16 Count() const { return entries.Count(); }
    LandIntel* At(u16 index) const { return entries.At(index); }

private:
    ObjectList<LandIntel> entries;
};
