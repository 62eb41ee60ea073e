#include "ui/looks/Look.h"

void Look::Draw(Component&) {}

bool Look::IsTransparent() const
{
    return false;
}

Margins Look::GetBorder() const
{
    return Margins();
}
