/*
 * The default keeper keeps nothing: Restore always returns false and Keep does nothing.
 */
#include "media/pictures/PixelKeeper.h"

bool PixelKeeper::Restore(Bitmap&)
{
    return false;
}

void PixelKeeper::Keep(const Bitmap&) {}
