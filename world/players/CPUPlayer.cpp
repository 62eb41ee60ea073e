#include "world/players/CPUPlayer.h"

#include "foundation/settings/System.h"
#include "world/council/Council.h"
#include "world/council/DiplomacyAdvisor.h"
#include "world/rules/GameScreens.h"
#include "world/rules/PreferenceCatalogue.h"
#include "world/rules/World.h"

namespace
{

DifficultyLevel* ComputerLevel()
{
    World* world = World::Current();
    return world ? world->FindDifficulty("CPU") : nullptr;
}

} // namespace

CPUPlayer::CPUPlayer(Character* character) : Player(ClassNameText, character, ComputerLevel()) {}

CPUPlayer::CPUPlayer(u32 id, LoadTag tag) : Player(id, tag) {}

u8 CPUPlayer::Defend(Land*)
{
    return 1;
}

void CPUPlayer::StartTurn()
{
    Player::StartTurn();
    // The council plays the turn. Its final proposal ends the turn when it acts; a turn that is
    // still open (nothing final drawn, or the action refused) ends here, once.
    (void)GetCouncil().Deliberate();
    if (!GetTurnDone())
        EndTurn();
}

void CPUPlayer::EndTurn()
{
    // The screen is made current before the pause; headless there is neither.
    if (GameScreens* screens = GameScreens::Current())
        screens->Update();
    if (System* system = System::Current())
    {
        if (!PreferenceCatalogue::GetBoolean("FastMoves"))
            system->Delay(500);
    }
    Player::EndTurn();
}

void CPUPlayer::ConsiderAlliance(ProposeAllianceRecord& offer)
{
    GetCouncil().GetDiplomacy()->ConsiderAlliance(offer);
}

void CPUPlayer::ConsiderPeace(ProposePeaceRecord& offer)
{
    GetCouncil().GetDiplomacy()->ConsiderPeace(offer);
}

void CPUPlayer::ConsiderDemand(DemandRecord& demand)
{
    GetCouncil().GetDiplomacy()->ConsiderDemand(demand);
}
