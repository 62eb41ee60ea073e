/*
 * Owns a fixed array of 256 black colours and frees it on destruction.
 */
#include "media/color/ColorPalette.h"

ColorPalette::ColorPalette(u16) : colors(new Color[256]) {}

ColorPalette::~ColorPalette()
{
    delete[] colors;
}
