/*
 * Gives the base session its standalone answers, and builds FindRelation only on RelationCount and
 * RelationAt, so a session overriding those two gets a working search. The free shortcuts fall
 * back to the same standalone values when no session is installed.
 */
#include "world/players/PlayerSession.h"

#include "world/diplomacy/Relation.h"
#include "world/players/Player.h"

Player* PlayerSession::GetCurrentPlayer() const
{
    return nullptr;
}

u16 PlayerSession::GetTurnCounter() const
{
    return 1;
}

u16 PlayerSession::PlayerCount() const
{
    return 0;
}

Player* PlayerSession::PlayerAt(u16) const
{
    return nullptr;
}

u16 PlayerSession::RelationCount() const
{
    return 0;
}

Relation* PlayerSession::RelationAt(u16) const
{
    return nullptr;
}

// A linear scan in index order returns the first relation whose Joins accepts the pair, in either
// order, or null.
Relation* PlayerSession::FindRelation(const Player* a, const Player* b) const
{
    if (!a || !b || a == b)
        return nullptr;
    const u16 count = RelationCount();
    for (u16 i = 0; i < count; i++)
    {
        Relation* relation = RelationAt(i);
        if (relation && relation->Joins(a, b))
            return relation;
    }
    return nullptr;
}

u8 PlayerSession::GetDebugFlag() const
{
    return 0;
}

void PlayerSession::SetTurnEnded() {}

void PlayerSession::SaveSession() {}

Player* CurrentPlayer()
{
    PlayerSession* session = PlayerSession::Current();
    return session ? session->GetCurrentPlayer() : nullptr;
}

u16 CurrentTurn()
{
    PlayerSession* session = PlayerSession::Current();
    return session ? session->GetTurnCounter() : 1;
}

u8 CountLiveHumans()
{
    PlayerSession* session = PlayerSession::Current();
    u8 count = 0;
    // With no session the loop never runs and the count is 0.
    for (u16 i = 0; session && i < session->PlayerCount(); i++)
    {
        Player* player = session->PlayerAt(i);
        // The count stops at 255 so it cannot wrap the u8 result.
        if (player && player->IsHuman() && !player->IsVanished() && count < 0xFF)
            count++;
    }
    return count;
}
