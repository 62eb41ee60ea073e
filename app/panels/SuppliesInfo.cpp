#include "app/panels/SuppliesInfo.h"

#include "app/panels/SuppliesInfoLook.h"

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
    ShownFigures now;
    if (const auto* look = dynamic_cast<const SuppliesInfoLook*>(GetInfoLook()))
        look->Lay(*this, Width(), false, &now);
    now.InvalidateChanges(shown, *this);
    shown = std::move(now);
}
