/*
 * Holds the shown stock and its filter and repaints through ShownFigures. On each update it lays
 * the items out without drawing, compares that record with the last one, and invalidates only the
 * difference.
 */
#include "app/panels/SuppliesInfo.h"

#include "app/panels/SuppliesInfoLook.h"
#include "ui/forms/Form.h"

#include <cstdint>
#include <utility>

SuppliesInfo::SuppliesInfo(Frame* parent, const Node& node)
    : QuantityPanel(parent, node, "NoSupplies", "UnknownSupplies")
{
}

void SuppliesInfo::SetStock(const StockList* shown)
{
    stock = shown;
    UpdateInfo();
}

i16 SuppliesInfo::HeightForRows() const
{
    const auto* look = dynamic_cast<const SuppliesInfoLook*>(GetInfoLook());
    if (!look)
        return Height();
    i32 rows = 1;
    (void)look->Lay(*this, Width(), false, nullptr, &rows);
    const i32 height = Height() + (rows - 1) * i32(look->VertSpace());
    // Clamped to the i16 range, since many rows at a large spacing can pass it; for example, 1000
    // rows at 40 pixels.
    return height > INT16_MAX ? i16(INT16_MAX) : i16(height);
}

const char* SuppliesInfo::LookKind() const
{
    return SuppliesInfoLook::KindName;
}

void SuppliesInfo::ApplyLook()
{
    shown.Forget();
    QuantityPanel::ApplyLook();
}

void SuppliesInfo::InvalidateShown()
{
    // Off the screen nothing is shown to compare with: the panel is drawn whole when it shows.
    if (!form || !form->IsVisible() || visibleRect.IsEmpty())
    {
        shown.Forget();
        Invalidate();
        return;
    }
    ShownFigures now;
    if (const auto* look = dynamic_cast<const SuppliesInfoLook*>(GetInfoLook()))
        look->Lay(*this, Width(), false, &now);
    now.InvalidateChanges(shown, *this);
    // The new record becomes what the next update compares against.
    shown = std::move(now);
}
