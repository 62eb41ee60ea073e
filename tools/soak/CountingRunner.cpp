/*
 * Lets the field runner fight each battle, then notes the target land with the attacker's result
 * and, when the battle was broken off, the land again.
 */
#include "tools/soak/CountingRunner.h"

#include "world/map/Land.h"

BattleRunner::Outcome CountingRunner::Fight(Player& attacker, Land& target, Presentation presentation)
{
    Outcome outcome = FieldBattleRunner::Fight(attacker, target, presentation);
    battles.push_back(std::string(target.GetId().CStr()) + (outcome.won ? " won" : " lost"));
    if (outcome.brokenOff)
        brokenOff.push_back(target.GetId().CStr());
    return outcome;
}
