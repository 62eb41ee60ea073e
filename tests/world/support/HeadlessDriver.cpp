#include "tests/world/support/HeadlessDriver.h"

#include "world/players/Player.h"
#include "world/session/Session.h"

HeadlessDriver::HeadlessDriver()
{
    GameScreens::Install(this);
}

void HeadlessDriver::EnableMapScreen()
{
    ++enables;
    enabledSinceRepaint = true;
}

void HeadlessDriver::Update()
{
    if (enabledSinceRepaint)
        ++repainted;
    enabledSinceRepaint = false;
}

void HeadlessDriver::BeginTurn()
{
    enabledSinceRepaint = false;
    if (open)
        ++violations;
    open = true;
    ++starts;
}

void HeadlessDriver::DisableMapScreen()
{
    if (!open)
        ++violations;
    open = false;
    ++ends;
}

void HeadlessDriver::Tick()
{
    clock += TickMilliseconds;
    Session* session = Session::Current();
    if (!session)
        return;
    if (session->IsTurnEnded())
    {
        session->NextTurn();
        return;
    }
    Player* player = session->GetCurrentPlayer();
    if (player && player->IsHuman() && !player->GetTurnDone())
        player->EndTurn();
}

bool HeadlessDriver::Run(u16 lastTurn, const std::function<void(Session&)>& afterTurn)
{
    ended = false;
    // Each turn takes at most two ticks (the person's end, the timer's hand-over); the bound only
    // catches a turn that never ends.
    Session* first = Session::Current();
    u32 players = first ? first->PlayerCount() : 0;
    u32 budget = (static_cast<u32>(lastTurn) + 1) * (players + 1) * 2 + 16;
    for (u32 tick = 0; tick < budget; ++tick)
    {
        Session* session = Session::Current();
        if (!session)
        {
            ended = true;
            return true;
        }
        if (session->GetTurnCounter() > lastTurn)
            return true;
        Tick();
        // A tick ends at most one turn: the person's, or the computer's that NextTurn started.
        if (Session::Current() == session && session->IsTurnEnded() && afterTurn)
            afterTurn(*session);
    }
    return false;
}
