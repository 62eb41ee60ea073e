#include "media/filters/SubFilter.h"

void SubFilter::ApplyPixel(u16& pixel)
{
    pixel = Color(pixel).Subtracted(color).ToRGB565();
}
