/*
 * Builds the view's one-line JSON by joining strings, in a fixed order of keys. Small helpers
 * format pairs, rectangles, booleans and escaped strings. Json reads the view and its field
 * layout, then the current screen canvas, then the current battle. Nothing is cached: every call
 * walks all size by size cells, every view row and every unit again.
 */
#include "tools/battleview/BattleViewDump.h"

#include "app/views/BattleView.h"
#include "battle/core/Battle.h"
#include "battle/field/FieldObject.h"
#include "battle/units/BattleUnit.h"
#include "media/canvas/ScreenCanvas.h"
#include "ui/region/Region.h"
#include "world/military/UnitType.h"

#include <string>

namespace
{
// Formats two integers as a JSON array; for example 3 and -4 give [3,-4].
std::string Pair(i32 a, i32 b)
{
    return "[" + std::to_string(a) + "," + std::to_string(b) + "]";
}

// Left, top, width, height, in that order: a rectangle at 10,20 of 30 by 40 gives [10,20,30,40].
std::string RectJson(const Rect& rect)
{
    return "[" + std::to_string(rect.Left()) + "," + std::to_string(rect.Top()) + "," +
           std::to_string(rect.Width()) + "," + std::to_string(rect.Height()) + "]";
}

const char* Flag(bool value)
{
    return value ? "true" : "false";
}

// A JSON string of an identifier: quotes, backslashes and control characters escaped.
std::string Quoted(const char* text)
{
    std::string quoted = "\"";
    // A null text gives an empty JSON string.
    for (const char* c = text ? text : ""; *c; ++c)
    {
        // Compared as unsigned, so bytes of 0x80 and above are copied through as they are and
        // never count as control characters.
        const auto byte = static_cast<unsigned char>(*c);
        if (byte == '"' || byte == '\\')
            quoted.append(1, '\\').append(1, *c);
        else if (byte < 0x20)
        {
            static const char Digits[] = "0123456789abcdef";
            quoted.append("\\u00").append(1, Digits[byte >> 4]).append(1, Digits[byte & 15]);
        }
        else
            quoted.append(1, *c);
    }
    return quoted + "\"";
}
} // namespace

std::string BattleViewDump::Json(const BattleView& view)
{
    const BattleViewLayout& layout = view.FieldLayout();
    std::string json = "{";
    const ScreenCanvas* screen = ScreenCanvas::Current();
    // With no current screen canvas the size reads [0,0] instead of failing.
    json += "\"screen\":" + (screen ? Pair(screen->Width(), screen->Height()) : Pair(0, 0));
    json += ",\"rotation\":" + std::to_string(view.GetRotation());
    json += std::string(",\"wallsLowered\":") + Flag(view.AreWallsLowered());
    json += std::string(",\"shades\":") + Flag(view.ShowsShades());
    json += ",\"picture\":" + Pair(view.PictureWidth(), view.PictureHeight());
    json += ",\"margins\":[" + std::to_string(layout.GetLeft()) + "," + std::to_string(layout.GetTop()) +
            "," + std::to_string(layout.GetRight()) + "," + std::to_string(layout.GetBottom()) + "]";
    json += ",\"scroll\":" + Pair(view.ScrollOrigin().x, view.ScrollOrigin().y);
    json += ",\"visible\":" + Pair(view.Width(), view.Height());

    const u8 size = layout.GetSize();
    json += ",\"cells\":[";
    // ToField gives the field cell under each view cell for the layout's rotation. ScreenToField
    // gives the object there, which may be null.
    for (u32 viewY = 0; viewY < size; ++viewY)
        for (u32 viewX = 0; viewX < size; ++viewX)
        {
            u8 x = 0;
            u8 y = 0;
            BattleViewLayout::ToField(size, layout.GetRotation(), u8(viewX), u8(viewY), x, y);
            const FieldObject* cell = layout.ScreenToField(u8(viewX), u8(viewY));
            // Only the first cell, at view 0,0, goes without a leading comma.
            if (viewX || viewY)
                json += ",";
            // A missing cell still gets an entry, with a default Rect and shade false, so the list
            // keeps size times size entries in view order.
            json += "{\"view\":" + Pair(i32(viewX), i32(viewY)) + ",\"field\":" + Pair(x, y) +
                    ",\"rect\":" + RectJson(cell ? cell->GetScreenRect() : Rect()) +
                    ",\"shade\":" + Flag(cell && cell->IsHidden()) + "}";
        }
    json += "],\"rows\":[";
    for (u32 row = 0; row < size; ++row)
    {
        json += row ? ",[" : "[";
        // A row without a region still gives an empty array, so the list keeps one entry per view
        // row.
        if (const Region* region = layout.GetRowRegion(u8(row)))
            for (u16 i = 0; i < region->Count(); ++i)
                json += (i ? "," : "") + RectJson(*region->Get(i));
        json += "]";
    }
    json += "],\"units\":[";
    // With no current battle the units list stays empty.
    if (const Battle* battle = Battle::Current())
    {
        bool first = true;
        for (const BattleUnit* unit : battle->GetUnits())
        {
            if (!first)
                json += ",";
            first = false;
            const UnitType* type = unit->GetType();
            // A unit whose side is null or is not the invader side is written as defender; a null
            // type gives an empty type string.
            json += std::string("{\"side\":") +
                    (unit->GetSide() && unit->GetSide() == battle->GetInvaderSide() ? "\"invader\""
                                                                                    : "\"defender\"") +
                    ",\"type\":" + Quoted(type ? type->GetId() : "") +
                    ",\"soldiers\":" + std::to_string(unit->GetSoldiers()) +
                    ",\"cell\":" + Pair(unit->GetX(), unit->GetY()) +
                    ",\"at\":" + Pair(unit->GetPosition().x, unit->GetPosition().y) +
                    ",\"frame\":" + std::to_string(unit->GetFrame()) +
                    ",\"placed\":" + Flag(unit->IsPlaced()) + "}";
        }
    }
    return json + "]}";
}
