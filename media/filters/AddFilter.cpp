#include "media/filters/AddFilter.h"

void AddFilter::ApplyPixel(u16& pixel)
{
    pixel = Color(pixel).Added(color).ToRGB565();
}
