#pragma once

// The seal after a save's image: eight bytes, the image's length (u32) and its CRC-32 (u32), both
// little-endian, right after the image. The image's structure cannot show every damage (a changed
// count or quantity reads as well as the right one); the seal does.
//
// The reader of the image stops where the image ends and reads nothing after it, so a sealed save
// stays readable by a reader that knows no seal. A save written before the seal existed ends with
// its image: it loads as before, checked by its structure only.

#include "foundation/Types.h"
#include "foundation/text/String.h"

class SaveSeal
{
public:
    static constexpr u32 Size = 8;

    // The seal of the image's `size` bytes.
    static void Make(const void* image, u32 size, u8 (&seal)[Size]);

    // Judges the bytes after a loaded image: `bytes` holds `size` bytes of which the image took the
    // first `imageEnd`. True when nothing follows (a save from before the seal) or the seal of
    // exactly those bytes does; false, with the reason in `why`, otherwise.
    static bool Judge(const u8* bytes, u32 size, u32 imageEnd, String& why);
};
