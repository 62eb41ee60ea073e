/*
 * Gives plain ground its default behaviour and holds the mechanics every field object shares: the
 * moving drawing pass with its flash, the grid overlay, releasing fallen units, rolling blows
 * until a collapse, and choosing the neighbours a path search may step to. Subclasses override the
 * virtual hooks (height, destroyed, collapse, path cost), and Hit and GetNeighbour go through
 * them. GetNeighbour reads passable and cornerCut as the last GetPathCost left them, which is why
 * the search prepares all eight neighbours before weighing any step.
 */
#include "battle/field/FieldObject.h"

#include "battle/core/Battle.h"
#include "battle/field/BattleMap.h"
#include "battle/field/Direction.h"
#include "battle/units/BattleUnit.h"
#include "media/canvas/Canvas.h"
#include "media/filters/SubFilter.h"
#include "media/graphics/GraphicsManager.h"
#include "world/battlefield/CellLook.h"
#include "world/military/UnitType.h"

#include <cstdlib>

FieldObject::FieldObject() = default;

FieldObject::~FieldObject() = default;

u8 FieldObject::GetHeight(const BattleUnit*) const
{
    return GetRawHeight();
}

bool FieldObject::IsFree(const BattleUnit*) const
{
    return occupant == nullptr;
}

bool FieldObject::IsWalkable(const BattleUnit* unit) const
{
    return GetHeight(unit) == 0;
}

void FieldObject::Flatten()
{
    SetRawHeight(0);
}

bool FieldObject::HoldsObstacle() const
{
    return false;
}

bool FieldObject::OnStruck(BattleUnit*)
{
    return false;
}

bool FieldObject::IsDestroyed() const
{
    return false;
}

void FieldObject::Collapse() {}

bool FieldObject::NeedsRedraw() const
{
    return flash != 0 || occupant != nullptr || fallenUnits.Count() > 0;
}

void FieldObject::DrawStatic(const FieldDrawing&) {}

void FieldObject::Draw(const FieldDrawing& drawing)
{
    Canvas* canvas = Canvas::Current();
    // Only odd counts darken. A tap adds 3, so three drawings follow: darkened at 3, plain at 2,
    // darkened at 1; that is the blink.
    if (canvas && (flash & 1) != 0)
    {
        if (SubFilter* sub = GraphicsManager::Defaults().sub)
        {
            ::Filter* previous = canvas->Filter();
            // The previous filter is put back so that later drawing on the canvas is not darkened.
            canvas->SetFilter(sub);
            canvas->FillRect(screenRect);
            canvas->SetFilter(previous);
        }
    }
    if (flash != 0)
        --flash;
    const u8 level = GetRawHeight();
    // Only units at the cell's own height are drawn here. Fallen units come first, so the occupant
    // is painted over them.
    for (BattleUnit* fallen : fallenUnits)
        if (fallen->GetHeight() == level)
            fallen->Draw(drawing);
    if (occupant && occupant->GetHeight() == level)
        occupant->Draw(drawing);
}

void FieldObject::DescribeLook(const FieldDrawing& drawing, CellLook& look) const
{
    if ((flash & 1) != 0)
        look.Add(this, GraphicsManager::Defaults().sub, flash, screenRect);
    const u8 level = GetRawHeight();
    for (const BattleUnit* fallen : fallenUnits)
        if (fallen->GetHeight() == level)
            fallen->DescribeLook(drawing, look);
    if (occupant && occupant->GetHeight() == level)
        occupant->DescribeLook(drawing, look);
}

void FieldObject::DrawGrid() const
{
    Canvas* canvas = Canvas::Current();
    if (!canvas)
        return;
    const u8 opacity = canvas->Opacity();
    const Color pen = canvas->PenColor();
    // Pen and opacity are saved and restored, so the overlay leaves the canvas as it found it.
    canvas->SetPenColor(Color(0, 0, 0));
    canvas->SetOpacity(128);
    canvas->FrameRect(screenRect);
    // The last pixel inside the rectangle: a Left of 10 and a Width of 16 give 25.
    const i16 right = static_cast<i16>(screenRect.Left() + screenRect.Width() - 1);
    const i16 bottom = static_cast<i16>(screenRect.Top() + screenRect.Height() - 1);
    canvas->Line(screenRect.Left(), screenRect.Top(), right, bottom);
    canvas->Line(right, screenRect.Top(), screenRect.Left(), bottom);
    canvas->SetOpacity(opacity);
    canvas->SetPenColor(pen);
}

void FieldObject::GetPathCost(const BattleUnit*)
{
    cost = 0;
}

void FieldObject::Reset()
{
    occupant = nullptr;
    fallenUnits.Clear();
    SetDamage(0);
}

void FieldObject::ReleaseUnit()
{
    // The fallen unit stays listed, so it is still drawn and still marks the cell for redrawing.
    if (occupant)
        fallenUnits.Append(occupant);
    occupant = nullptr;
}

bool FieldObject::Hit(u8 chance, u16 blows)
{
    // An object that is already destroyed counts as collapsed without any roll.
    if (IsDestroyed())
        return true;
    if (blows == 0)
        return false;
    bool collapsed = false;
    for (u32 blow = 0; blow < blows && !collapsed; blow++)
    {
        // Each blow rolls twice. With a chance of 60 and a defence of 25, about 60 % of blows land
        // and 75 % of those count, so roughly 45 % do damage.
        if (std::rand() % 100 >= chance)
            continue;
        if (std::rand() % 100 < defence)
            continue;
        u8 before = GetDamage();
        // Damage stops at 255 instead of wrapping to 0.
        u8 dealt = before < 0xFF ? static_cast<u8>(before + 1) : before;
        SetDamage(dealt);
        // Reached or passed: a strength of 0 gives way to the first blow that lands.
        collapsed = dealt >= strength;
    }
    if (!collapsed)
        return false;
    // The damage is cleared after the collapse, so the next level starts undamaged. Only a
    // collapse that destroys the object is reported to the battle.
    Collapse();
    SetDamage(0);
    if (IsDestroyed())
        if (Battle* battle = Battle::Current())
            battle->NotifyFieldChanged(this);
    return true;
}

bool FieldObject::HitByAttack(const BattleUnit* unit)
{
    const UnitType* type = unit ? unit->GetType() : nullptr;
    // A missing unit gives zero blows, and a missing type gives a chance of 0, which lets no blow
    // land.
    return Hit(type ? type->GetAttack() : 0, unit ? unit->GetSoldiers() : 0);
}

bool FieldObject::HitByDigging(const BattleUnit* unit)
{
    const UnitType* type = unit ? unit->GetType() : nullptr;
    return Hit(type ? type->GetDigging() : 0, unit ? unit->GetSoldiers() : 0);
}

bool FieldObject::HitBySiege(const BattleUnit* unit)
{
    const UnitType* type = unit ? unit->GetType() : nullptr;
    return Hit(type ? type->GetSiege() : 0, unit ? unit->GetSoldiers() : 0);
}

FieldObject* FieldObject::GetNeighbour(u32 direction) const
{
    BattleMap* map = BattleMap::Current();
    if (!map || direction >= Direction::Count)
        return nullptr;
    i32 dx = Direction::StepX[direction];
    i32 dy = Direction::StepY[direction];
    FieldObject* neighbour = map->GetCell(x + dx, y + dy);
    if (!neighbour)
        return nullptr;
    // Going north-east from (5, 5) to (6, 4) passes (6, 5) and (5, 4), and both must allow corner
    // cutting.
    if (Direction::IsDiagonal(direction))
    {
        FieldObject* across = map->GetCell(x + dx, y);
        FieldObject* along = map->GetCell(x, y + dy);
        if (!across || !along || !across->cornerCut || !along->cornerCut)
            return nullptr;
    }
    return neighbour->passable ? neighbour : nullptr;
}
