#include "world/players/HumanPlayer.h"

#include "world/players/PlayerSession.h"
#include "world/rules/GameScreens.h"

HumanPlayer::HumanPlayer(Character* character, DifficultyLevel* difficulty)
    : Player(ClassNameText, character, difficulty)
{
    human = 1;
}

HumanPlayer::HumanPlayer(u32 id, LoadTag tag) : Player(id, tag) {}

void HumanPlayer::StartTurn()
{
    Player::StartTurn();
    if (GameScreens* screens = GameScreens::Current())
        screens->SetExitEnabled(true);
    PlayerSession* session = PlayerSession::Current();
    if (!session)
        return;
    session->SaveSession();
    if (session->GetDebugFlag())
        EndTurn();
}

void HumanPlayer::EndTurn()
{
    Player::EndTurn();
    if (GameScreens* screens = GameScreens::Current())
        screens->SetExitEnabled(false);
}
