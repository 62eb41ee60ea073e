#include "world/players/HumanPlayer.h"

#include "foundation/text/String.h"
#include "world/map/Land.h"
#include "world/players/PlayerSession.h"
#include "world/records/WorldText.h"
#include "world/rules/GameScreens.h"
#include "world/session/Session.h"
#include "world/session/SessionHost.h"

HumanPlayer::HumanPlayer(Character* character, DifficultyLevel* difficulty)
    : Player(ClassNameText, character, difficulty)
{
    human = 1;
}

HumanPlayer::HumanPlayer(u32 id, LoadTag tag) : Player(id, tag) {}

u8 HumanPlayer::Defend(Land* land)
{
    GameScreens* screens = GameScreens::Current();
    SessionHost* host = SessionHost::Current();
    Player* attacker = CurrentPlayer();
    bool humanAttacker = attacker && attacker->IsHuman();
    if (screens)
    {
        String status;
        FormatWithText(status, WorldText("StatusBattle"), land ? land->GetName().CStr() : "");
        screens->SetStatus(status.CStr());
        if (humanAttacker)
        {
            screens->HideActions();
            screens->ScrollToLand(land);
        }
    }
    if (host && CountLiveHumans() >= 2)
        host->ShowTurnInfo(this, WorldText("DefendInfo"));
    u8 answer = screens ? screens->RunDefendDialog(land) : 0;
    if (host && humanAttacker)
        host->ShowTurnInfo(attacker, WorldText("AttackInfo"));
    return answer;
}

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
