#include "world/players/HumanPlayer.h"

#include "foundation/text/String.h"
#include "foundation/text/TextTemplate.h"
#include "world/map/Land.h"
#include "world/players/PlayerSession.h"
#include "world/records/WorldText.h"
#include "world/rules/GameScreens.h"

HumanPlayer::HumanPlayer(Character* character, DifficultyLevel* difficulty)
    : Player(ClassNameText, character, difficulty)
{
    human = 1;
}

HumanPlayer::HumanPlayer(u32 id, LoadTag tag) : Player(id, tag) {}

u8 HumanPlayer::Defend(Land* land)
{
    // Headless nobody answers: the land is given up.
    GameScreens* screens = GameScreens::Current();
    if (!screens)
        return 0;
    Player* attacker = CurrentPlayer();
    bool humanAttacker = attacker && attacker->IsHuman();
    String status;
    TextTemplate::Fill(status, WorldText("StatusBattle"), land ? land->GetName().CStr() : "");
    screens->SetStatus(status.CStr());
    if (humanAttacker)
    {
        screens->HideActions();
        screens->ScrollToLand(land);
    }
    if (CountLiveHumans() >= 2)
        screens->ShowTurnInfo(this, WorldText("DefendInfo"));
    u8 answer = screens->RunDefendDialog(land);
    if (humanAttacker)
        screens->ShowTurnInfo(attacker, WorldText("AttackInfo"));
    return answer;
}

void HumanPlayer::StartTurn()
{
    Player::StartTurn();
    // An act from the turn start's screens (a report card's diplomacy) may have ended the turn
    // already: the turn's end has run, and a save now would keep an ended turn as the turn's start,
    // which an undo would bring back unplayable. The next turn's start saves.
    if (GetTurnDone())
        return;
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
