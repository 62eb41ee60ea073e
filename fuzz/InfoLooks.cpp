// Stocks, armies, scouting reports of any age and looks of any spaces, shown by the supplies and
// army panels whose records leave their size to the look. Each panel is sized, then drawn on a
// plain screen: its items keep to one row within the width the look gave, so no pixel of it lies
// below its one row's height or right of its width, and it is exactly one row high.
//
// Bytes: the choices (zeroes shown, filters, a report in place of the army, the history icon), the
// three spaces (-8 to 23 each), the three supplies and the three unit types (16 bits each), the
// report's age in turns.

#include "app/panels/ArmyInfo.h"
#include "app/panels/SuppliesInfo.h"
#include "foundation/datatree/Node.h"
#include "foundation/memory/MallocHeap.h"
#include "media/color/Color.h"
#include "media/fonts/TextLayout.h"
#include "tests/app/support/PanelWorld.h"
#include "tests/ui/support/StyleKit.h"
#include "tests/ui/support/UiHarness.h"
#include "tests/world/support/TestWorld.h"
#include "ui/app/Application.h"
#include "ui/forms/Form.h"
#include "world/economy/Resource.h"
#include "world/economy/Stock.h"
#include "world/military/Army.h"
#include "world/players/LandIntel.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
const u16 Ground = Color(0, 0, 128).ToRGB565();

struct Reader
{
    const std::uint8_t* data;
    std::size_t size;
    std::size_t position = 0;

    std::uint8_t Byte() { return position < size ? data[position++] : 0; }
    u16 Word()
    {
        const u16 low = Byte();
        return u16(low | u16(Byte()) << 8);
    }
};

std::string Looks(i32 icon, i32 horizontal, i32 vertical, bool history)
{
    const std::string spaces = " IconSpace(" + std::to_string(icon) + "); HorizSpace(" +
                               std::to_string(horizontal) + "); VertSpace(" + std::to_string(vertical) +
                               "); }\n";
    return "Fuzz: Style\n{\n    Window { .Font(Kit.Blocks); .TextColor(248, 252, 248); }\n"
           "    SuppliesInfo {" +
           spaces + "    ArmyInfo {" + (history ? " .HistoryIcon(Kit.Clock.Clock);" : "") + spaces + "}\n";
}

// A panel of the record at the screen's top left, shown; it must draw within its one row.
template <class T, class Show>
void Check(UiHarness& ui, Form& host, const char* record, Show show, i16 rowHeight)
{
    auto* panel = dynamic_cast<T*>(ui.App().CreateControl(&host, *ui.Load(record)));
    if (!panel)
        std::abort();
    show(*panel);
    ui.Update();
    if (panel->Height() != rowHeight)
        std::abort();
    // Right of the panel, and below it.
    const i16 width = std::clamp<i16>(panel->Width(), 0, 240);
    const i16 height = std::clamp<i16>(panel->Height(), 0, 320);
    if (!ui.screen.IsFilled(Rect(width, 0, i16(240 - width), 320), Ground) ||
        !ui.screen.IsFilled(Rect(0, height, width, i16(320 - height)), Ground))
        std::abort();
    delete panel;
    ui.Update();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 64)
        return 0;
    // The framework's containers allocate from the current heap, as on the device.
    static MallocHeap heap;
    Reader bytes{data, size};
    const std::uint8_t choice = bytes.Byte();
    const i32 iconSpace = i32(bytes.Byte() % 32) - 8;
    const i32 horizSpace = i32(bytes.Byte() % 32) - 8;
    const i32 vertSpace = i32(bytes.Byte() % 32) - 8;

    UiHarness ui;
    StyleKit kit;
    const std::string looks = Looks(iconSpace, horizSpace, vertSpace, (choice & 16) != 0);
    PanelWorld panels(ui, kit, looks.c_str());
    Form* host = ui.ShowForm("Host: FlatScreen { .Style(Fuzz); .Color(0, 0, 128); }");
    if (!panels.registered || !host)
        std::abort();
    const i16 rowHeight = TextHeight(panels.font, "0");

    Stock stock;
    for (u16 i = 0; i < 3; ++i)
        stock.Set(i, bytes.Word());
    const u16 knights = bytes.Word();
    const u16 elites = bytes.Word();
    const u16 archers = bytes.Word();
    const Army army = MakeArmy(knights, elites, archers);
    const u16 age = bytes.Byte();
    panels.session->turn = u16(age + 1);
    LandIntel report(panels.MakeLand("Moor { Name (\"Moor\"); }"));
    report.Update(army, 1);

    const char* supplies =
        choice & 1 ? "S: SuppliesInfo(0, 0, 0, 0) { .ShowZeroes; }" : "S: SuppliesInfo(0, 0, 0, 0);";
    Check<SuppliesInfo>(
        ui, *host, supplies,
        [&](SuppliesInfo& panel)
        {
            if (choice & 4)
                panel.Filter().Append(panels.world->FindResource("Wood"));
            panel.SetStock(choice & 32 ? nullptr : &stock);
        },
        rowHeight);
    const char* forces = choice & 2 ? "A: ArmyInfo(0, 0, 0, 0) { .ShowZeroes; }" : "A: ArmyInfo(0, 0, 0, 0);";
    Check<ArmyInfo>(
        ui, *host, forces,
        [&](ArmyInfo& panel)
        {
            if (choice & 64)
                panel.Filter().Append(panels.world->FindUnitType("Elite"));
            if (choice & 8)
                panel.SetIntel(&report);
            else
                panel.SetArmy(choice & 128 ? nullptr : &army);
        },
        rowHeight);
    return 0;
}
