#include "tools/soak/SoakScreens.h"

#include "tools/soak/TurnWatch.h"
#include "world/map/Land.h"
#include "world/session/Session.h"

void SoakScreens::BeginTurn()
{
    starts++;
    if (watch && Session::Current())
        watch->Begun(*Session::Current());
}

void SoakScreens::DisableMapScreen()
{
    ends++;
    if (watch && Session::Current())
        watch->Ended(*Session::Current());
}

void SoakScreens::FlashCapture(Land* land, Player* newOwner)
{
    // The attack's march onto the land flashes it in the attacker's colours.
    if (land && newOwner)
        attacks.push_back(land->GetId().CStr());
}
