/*
 * Lay alone serves drawing, auto sizing, row counting and change recording, so all four see the
 * same layout. It walks the stock in order and skips entries outside a non-empty filter, and zero
 * quantities unless zeroes are shown. Each remaining item is placed through FlowItem with the
 * running x and y.
 */
#include "app/panels/SuppliesInfoLook.h"

#include "app/panels/ShownFigures.h"
#include "app/panels/SuppliesInfo.h"
#include "media/pictures/Icon.h"
#include "world/economy/StockList.h"
#include "world/economy/Supply.h"

#include <cstdint>

void SuppliesInfoLook::Draw(Component& component)
{
    if (const auto* panel = dynamic_cast<const SuppliesInfo*>(&component))
        Lay(*panel, panel->Width(), true);
}

void SuppliesInfoLook::AutoSize(InfoPanel& panel)
{
    if (const auto* supplies = dynamic_cast<const SuppliesInfo*>(&panel))
        panel.Resize(ClampWidth(Lay(*supplies, INT32_MAX, false)), FontHeight());
}

i32 SuppliesInfoLook::Lay(const SuppliesInfo& panel, i32 width, bool draw, ShownFigures* shown,
                          i32* rows) const
{
    if (rows)
        *rows = 1;
    const StockList* stock = panel.GetStock();
    if (shown)
        shown->Start(ClampWidth(width));
    if (!stock)
    {
        if (shown)
            shown->Forget();
        if (draw)
            DrawCentred(panel, panel.NullText());
        return TextWidthOf(panel.NullText());
    }
    const PointerArray<Supply>& filter = panel.Filter();
    i32 x = 0;
    i32 y = 0;
    bool allZero = true;
    for (u16 i = 0; i < stock->Count(); ++i)
    {
        const StockEntry* entry = stock->At(i);
        Supply* supply = entry->GetSupply();
        if (!filter.IsEmpty() && !filter.Contains(supply))
            continue;
        const u16 quantity = entry->GetQuantity();
        if (quantity != 0)
            allZero = false;
        else if (!panel.ShowsZeroes())
            continue;
        char text[12];
        NumberText(text, quantity);
        FlowItem(supply ? supply->GetIcon() : nullptr, text, width, x, y, draw, shown);
    }
    if (allZero && !panel.ShowsZeroes())
    {
        if (shown)
            shown->Forget();
        if (draw)
            DrawCentred(panel, panel.EmptyText());
        return TextWidthOf(panel.EmptyText());
    }
    if (rows && VertSpace() > 0)
        *rows = y / VertSpace() + 1;
    // An empty row gives 0; otherwise one horizontal space is taken off x, so the result measures
    // the items and the spaces between them.
    return x > 0 ? x - HorizSpace() : 0;
}
