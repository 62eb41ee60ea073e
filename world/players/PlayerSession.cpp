#include "world/players/PlayerSession.h"

PlayerSession* PlayerSession::current = nullptr;

PlayerSession::~PlayerSession()
{
    if (current == this)
        current = nullptr;
}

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
