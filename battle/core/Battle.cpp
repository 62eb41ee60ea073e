#include "battle/core/Battle.h"

#include "battle/units/BattleSide.h"
#include "battle/units/BattleUnit.h"
#include "foundation/Verify.h"

Battle* Battle::current = nullptr;

Battle::Battle(BattleSide* invaderSide, BattleSide* defenderSide)
    : invaderSide(invaderSide), defenderSide(defenderSide)
{
    // One battle at a time.
    Verify(!current);
    current = this;
}

Battle::~Battle()
{
    if (current == this)
        current = nullptr;
    delete invaderSide;
    delete defenderSide;
}

bool Battle::IsOver()
{
    return current && current->HasEnded();
}

bool Battle::IsDefending(const BattleUnit* unit)
{
    return current && unit && current->defenderSide && unit->GetSide() == current->defenderSide;
}

void Battle::QueueSound(Sound* sound)
{
    if (!sound || soundsNow.Contains(sound) || soundsPrevious.Contains(sound) || soundsOlder.Contains(sound))
        return;
    soundsNow.Append(sound);
}

void Battle::RefreshCell(u8, u8) {}

void Battle::NotifyFieldChanged(FieldObject* object)
{
    // A unit may leave the list while it hears of the change; the walk holds a copy.
    PointerList listeners(units.Count());
    for (BattleUnit* unit : units)
        if (unit->GetSide() == invaderSide)
            listeners.Append(unit);
    for (BattleUnit* unit : units)
        if (unit->GetSide() != invaderSide)
            listeners.Append(unit);
    for (u16 i = 0; i < listeners.Count(); i++)
    {
        BattleUnit* unit = static_cast<BattleUnit*>(listeners.At(i));
        if (units.Contains(unit) && unit->GetSoldiers() > 0)
            unit->OnFieldChanged(object);
    }
}

void Battle::AddUnit(BattleUnit* unit)
{
    units.Append(unit);
}

void Battle::RemoveUnit(BattleUnit* unit)
{
    units.Remove(unit);
}
