#include "ui/looks/Style.h"

Look* Style::FindLook(const char*) const
{
    return nullptr;
}
