#pragma once

// What changed on the battle view from one frame of its moving pass to the next. At every frame the
// look of each field cell (CellLook: what the moving pass draws there, told without drawing) is
// taken and compared with the last frame's; a cell whose look changed is repainted where its parts
// were and where they are now, as far as the view shows it. Its rectangles are gathered into at
// most MaxParts: each joins the part whose union with it adds the fewest pixels when that adds none
// or when there is no room for another part.
//
// The looks are kept by view cell, their rectangles in picture coordinates of the layout they were
// taken on: after Forget (a new layout, a turned or reloaded field) nothing is known and the next
// frame repaints everything. The cells that draw something are listed in the moving pass's order
// with what they cover, so that the repaints of the frame just taken draw only the cells that reach
// the part they repaint. The buffers come from the counting heap; when it refuses them the frame is
// not known, and everything is repainted.

#include "foundation/Types.h"
#include "foundation/containers/ValueArray.h"
#include "foundation/geometry/Rect.h"
#include "world/battlefield/CellLook.h"

class BattleViewLayout;
class FieldObject;
struct FieldDrawing;

class BattleViewChanges
{
public:
    static constexpr u16 MaxParts = 4;

    void Forget();
    // Takes the looks of the field's cells as they are now. True when the last frame's were known:
    // the changed rectangles within `visible` (picture coordinates) are then the parts; false when
    // everything must be repainted.
    [[nodiscard]] bool Take(const BattleViewLayout& layout, const FieldDrawing& drawing, const Rect& visible);

    // A cell that draws something in the frame taken, in the moving pass's order.
    struct Drawn
    {
        FieldObject* object;
        // What its drawing covers, in picture coordinates.
        Rect covered;
        u8 viewY;
    };
    const ValueArray<Drawn>& DrawnCells() const { return drawn; }

    u16 Count() const { return count; }
    const Rect& Part(u16 index) const { return parts[index]; }
    // A cell flashed in the frame taken.
    bool Flashes() const { return flashes; }

private:
    void AddPart(Rect rect);

    ValueArray<CellLook> looks;
    // The field object of each view cell in the frame being taken.
    ValueArray<FieldObject*> objects;
    ValueArray<Drawn> drawn;
    u8 size = 0;
    bool known = false;
    bool flashes = false;
    u16 count = 0;
    Rect within;
    Rect parts[MaxParts];
};
