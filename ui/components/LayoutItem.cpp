/*
 * Each new item takes the next id from the shared counter.
 */
#include "ui/components/LayoutItem.h"

u32 LayoutItem::counter = 0;

LayoutItem::LayoutItem() : id(++counter) {}

void LayoutItem::SetAlign(Alignment value)
{
    align = value;
}
