#pragma once

// Turns fuzz bytes into queued input for the user-interface targets: stylus presses, moves and
// lifts anywhere on (and a little beyond) a 240 x 320 screen, key presses and releases, characters
// (any byte, so negative ones too) and ticks of 0 to 510 ms.

#include "tests/ui/support/ScriptedSystem.h"

#include <cstddef>
#include <cstdint>

inline void ScriptEvents(ScriptedSystem& system, const std::uint8_t* data, std::size_t size,
                         std::size_t limit)
{
    std::size_t position = 0;
    auto next = [&]() -> std::uint8_t { return position < size ? data[position++] : 0; };
    for (std::size_t count = 0; position < size && count < limit; ++count)
    {
        const std::uint8_t operation = next();
        const i16 x = i16(next()) - 8;
        const i16 y = i16(next() + next() / 2) - 8;
        switch (operation % 8)
        {
        case 0:
            system.Press(x, y);
            break;
        case 1:
            system.Move(x, y);
            break;
        case 2:
            system.Lift(x, y);
            break;
        case 3:
            system.KeyDown(u32(x & 0xFF));
            break;
        case 4:
            system.KeyUp(u32(x & 0xFF));
            break;
        case 5:
            system.Char(i8(x));
            break;
        default:
            system.Tick(u32(operation) * 2);
            break;
        }
    }
}

// The style "Lists" (for StyleKit::AddStyle): looks for list boxes, combo boxes and their items and
// bars, so that forms of that style lay out, draw and hit-test them as the program's style does.
inline const char* const ListsStyle = R"(Lists: Style
{
    Window { .Font(Kit.Blocks); }
    ScrollBar { .Size(10); }
    ListBox { .Border(2); }
    ListItem { .Height(10); .IconSpace(8); .TextOffset(2); .Sound(Clicks.Click); .Selected { .BackColor(248, 0, 0); } }
    ComboBox { .Border(2); .IconSpace(8); .TextOffset(2); .ButtonBitmap(Kit.Nothing); .Disabled { .TextColor(0, 0, 0); } }
    DropDownList { .Border(1); }
    DropDownItem { .Transparent; .Height(10); .IconSpace(8); .TextOffset(2); .ExtraSpace(4); }
})";
