#include "app/panels/SuppliesInfo.h"

#include "app/panels/SuppliesInfoLook.h"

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
