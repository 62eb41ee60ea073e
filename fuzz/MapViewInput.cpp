// Feeds arbitrary stylus, key and tick events (0 to 510 ms) to the map view of a small fixture map
// with its mini view, under preferences the first byte chooses (scroll areas, tap drag, flashing,
// double taps). After every run the view's origin lies within the picture's scroll range and the
// selected land is one of the map's lands or none; nothing may crash or read freed memory.

#include "app/views/MapView.h"
#include "foundation/memory/MallocHeap.h"
#include "fuzz/UiFuzzInput.h"
#include "tests/app/support/ViewFixture.h"
#include "ui/app/Application.h"
#include "world/map/Map.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || size > 4096)
        return 0;
    // The framework's containers allocate from the current heap, as on the device.
    static MallocHeap heap;
    ViewFixture fixture;
    const std::uint8_t choice = data[0];
    fixture.settings.SetBoolean("ShowScrollAreas", (choice & 1) != 0);
    fixture.settings.SetBoolean("AllowTapDrag", (choice & 2) != 0);
    fixture.settings.SetBoolean("FlashSelected", (choice & 4) != 0);
    fixture.settings.SetBoolean("AllowDoubleTaps", (choice & 8) != 0);
    MapView* view = fixture.ShowMap("    Mini : MiniView (2) { .Align(alNone); }\n");
    if (!view)
        std::abort();
    ScriptEvents(fixture.ui.system, data + 1, size - 1, 1024);
    fixture.Run();
    const Point& origin = view->ScrollOrigin();
    const i32 maxX = view->PictureWidth() > view->Width() ? view->PictureWidth() - view->Width() : 0;
    const i32 maxY = view->PictureHeight() > view->Height() ? view->PictureHeight() - view->Height() : 0;
    if (origin.x < 0 || origin.x > maxX || origin.y < 0 || origin.y > maxY)
        std::abort();
    Land* selected = MapView::SelectedLand();
    if (selected && !Map::Current()->GetLands().Contains(selected))
        std::abort();
    if (Application::Current()->RunDepth() != 0)
        std::abort();
    return 0;
}
