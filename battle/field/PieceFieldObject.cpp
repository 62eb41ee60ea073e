/*
 * Reads and writes a fortress piece's height and damage through the piece object, and turns a
 * strike into a hazard strike back followed by a siege hit. Collapse removes one level and, while
 * a battle runs, refits the view, counts a fallen piece, shakes the screen and queues the
 * material's sound. GetPathCost feeds the search through CostToBreak, which subclasses reuse with
 * their own chance and weight.
 */
#include "battle/field/PieceFieldObject.h"

#include "battle/core/Battle.h"
#include "battle/units/BattleUnit.h"
#include "world/fortress/FortressPart.h"
#include "world/fortress/Material.h"
#include "world/fortress/PieceKind.h"
#include "world/fortress/PieceObject.h"
#include "world/military/UnitType.h"

PieceFieldObject::PieceFieldObject(PieceObject* piece) : piece(piece)
{
    x = piece->GetX();
    y = piece->GetY();
    strength = piece->GetStrength();
    defence = piece->GetDefence();
    fortressFlag = 1;
}

u8 PieceFieldObject::GetRawHeight() const
{
    return piece->GetHeight();
}

void PieceFieldObject::SetRawHeight(u8 value)
{
    piece->SetHeight(value);
}

u8 PieceFieldObject::GetDamage() const
{
    return piece->GetDamage();
}

void PieceFieldObject::SetDamage(u8 value)
{
    piece->SetDamage(value);
}

MaterialEntry* PieceFieldObject::GetEntry() const
{
    PieceKind* kind = piece->GetKind();
    return kind ? kind->GetEntry() : nullptr;
}

bool PieceFieldObject::IsFree(const BattleUnit* unit) const
{
    FortressPart* part = piece->GetPart();
    // A piece that belongs to no part is never free.
    return !occupant && part && part->Accepts(unit ? unit->GetType() : nullptr);
}

bool PieceFieldObject::StrikeBack(BattleUnit* unit)
{
    MaterialEntry* entry = GetEntry();
    // Strike's result is negated so that true means the unit still has soldiers; with no entry the
    // unit is struck with hazard 0.
    return !unit->Strike(entry ? entry->GetHazard() : 0, 1);
}

bool PieceFieldObject::HitBack(BattleUnit* unit)
{
    if (!unit || !StrikeBack(unit))
        return false;
    return HitBySiege(unit);
}

bool PieceFieldObject::OnStruck(BattleUnit* unit)
{
    return HitBack(unit);
}

bool PieceFieldObject::IsDestroyed() const
{
    return GetRawHeight() == 0;
}

void PieceFieldObject::Collapse()
{
    u8 levels = GetRawHeight();
    if (levels > 0)
        SetRawHeight(static_cast<u8>(levels - 1));
    Battle* battle = Battle::Current();
    if (!battle)
        return;
    battle->RequestRefit();
    battle->NotePieceFallen();
    // The height is read after the decrement, so the longer shake marks the piece's last level.
    battle->SetShake(GetRawHeight() == 0 ? 4 : 2);
    PieceKind* kind = piece->GetKind();
    Material* material = kind ? kind->GetMaterial() : nullptr;
    battle->QueueSound(material ? material->GetSound() : nullptr);
}

bool PieceFieldObject::MayBreak(const BattleUnit* unit, u8 chance) const
{
    // Defence is a percentage of landed blows absorbed: from 100 on nothing gets through.
    return !Battle::IsOver() && !Battle::IsDefending(unit) && chance > 0 && defence < 100;
}

void PieceFieldObject::GetPathCost(const BattleUnit* unit)
{
    // This uses GetHeight rather than the raw height, so a subclass such as the gate can report 0
    // for defenders and open the cell to them.
    u8 standing = GetHeight(unit);
    if (standing == 0)
    {
        OpenForSearch();
        return;
    }
    const UnitType* type = unit ? unit->GetType() : nullptr;
    // Example: 3 standing levels of strength 50 give weight 150.
    CostToBreak(unit, type ? type->GetSiege() : 0, u32(standing) * strength, defence);
}

void PieceFieldObject::CostToBreak(const BattleUnit* unit, u8 chance, u32 weight, u8 against)
{
    cornerCut = 0;
    passable = MayBreak(unit, chance) ? 1 : 0;
    // Up to 255 levels x 255 strength x 100: reckoned in 32 bits, then held at what a u16 stores.
    cost = passable ? SaturatedCost(weight * unit->EstimateMissChance(chance, against)) : 0;
}

void PieceFieldObject::DrawStatic(const FieldDrawing& drawing)
{
    PieceKind* kind = piece ? piece->GetKind() : nullptr;
    if (kind)
        kind->Draw(*piece, drawing, screenRect.Height());
}
