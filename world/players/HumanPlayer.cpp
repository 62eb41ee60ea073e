#include "world/players/HumanPlayer.h"

#include "world/session/Session.h"
#include "world/session/SessionHost.h"

HumanPlayer::HumanPlayer(Character* character, DifficultyLevel* difficulty)
    : Player(ClassNameText, character, difficulty)
{
    human = 1;
}

HumanPlayer::HumanPlayer(u32 id, LoadTag tag) : Player(id, tag) {}

void HumanPlayer::StartTurn()
{
    Player::StartTurn();
    if (SessionHost* host = SessionHost::Current())
    {
        host->SetExitEnabled(true);
        host->SaveSession();
    }
    Session* session = Session::Current();
    if (session && session->GetDebugFlag())
        EndTurn();
}

void HumanPlayer::EndTurn()
{
    Player::EndTurn();
    if (SessionHost* host = SessionHost::Current())
        host->SetExitEnabled(false);
}
