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
