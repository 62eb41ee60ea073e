/*
 * Keeps a player's garrison intelligence as a list of owned entries that are loaded and saved one
 * by one, updated by Record and Merge, and aged at each turn start by Refresh. Find searches the
 * entries linearly by land. Load, Record and Merge all go through Find, so the list holds one
 * entry per land.
 */
#include "world/players/IntelList.h"

#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"

IntelList::~IntelList() = default;

bool IntelList::Load(InStream& stream)
{
    u16 count = stream.ReadU16();
    for (u16 i = 0; i < count && !stream.ReadFailed(); i++)
    {
        // The entry is made without a land, so the constructor's seenArmy test finds no owner and
        // stores 0. The entry's Load then overwrites every field from the stream.
        LandIntel* entry = new LandIntel(nullptr);
        if (!entry->Load(stream))
        {
            delete entry;
            stream.MarkReadFailed();
            return false;
        }
        // An entry whose land reference resolved to nothing, or whose land an earlier entry
        // already holds, is discarded. Reading goes on, so the entries after it are still read in
        // stream order.
        if (!entry->GetLand() || Find(entry->GetLand()))
            delete entry;
        else
            entries.Adopt(entry);
    }
    return !stream.ReadFailed();
}

void IntelList::Save(OutStream& stream) const
{
    stream.WriteU16(entries.Count());
    for (LandIntel* entry : entries)
        entry->Save(stream);
}

LandIntel* IntelList::Find(const Land* land) const
{
    if (!land)
        return nullptr;
    for (LandIntel* entry : entries)
        if (entry->GetLand() == land)
            return entry;
    return nullptr;
}

LandIntel* IntelList::Record(Land* land, const Army& army, u16 turn)
{
    if (!land)
        return nullptr;
    LandIntel* entry = Find(land);
    if (!entry)
    {
        entry = new LandIntel(land);
        if (!entries.Adopt(entry))
        {
            return nullptr;
        }
    }
    // A turn of 0xFFFF is CurrentTurnMark and becomes the session's turn; any other value is
    // passed on, and Update ignores it when the entry is already newer.
    entry->Update(army, turn == CurrentTurnMark ? CurrentTurn() : turn);
    return entry;
}

void IntelList::Merge(const IntelList& other)
{
    if (&other == this)
        return;
    for (LandIntel* theirs : other.entries)
    {
        if (LandIntel* mine = Find(theirs->GetLand()))
        {
            mine->Update(theirs->GetArmy(), theirs->GetTurn());
            continue;
        }
        LandIntel* copy = new LandIntel(*theirs);
        entries.Adopt(copy);
    }
}

void IntelList::RemoveLand(const Land* land)
{
    if (LandIntel* entry = Find(land))
        entries.Delete(entry);
}

void IntelList::Refresh(const Player& owner)
{
    if (PlayerSession* session = PlayerSession::Current())
    {
        for (u16 i = 0; i < session->PlayerCount(); i++)
        {
            Player* other = session->PlayerAt(i);
            if (!other || other == &owner)
                continue;
            DiplomacyLevel* level = Player::GetRelationLevel(&owner, other);
            if (level && level->SharesScout())
                Merge(other->GetIntelligence());
        }
    }
    u16 turn = CurrentTurn();
    // Walks backwards so that Delete does not shift the entries still to be visited. Example: at
    // turn 12 an entry from turn 2 is 10 turns old and goes, while one from turn 3 stays.
    for (u16 i = entries.Count(); i > 0; i--)
    {
        LandIntel* entry = entries.At(u16(i - 1));
        if (u16(turn - entry->GetTurn()) >= MaxAge)
            entries.Delete(entry);
    }
    // Runs after the merge, so entries copied from allies are cleared too.
    for (LandIntel* entry : entries)
        entry->SetSeenArmy(0);
}
