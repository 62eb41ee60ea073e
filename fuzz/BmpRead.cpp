// Reads arbitrary bytes as a picture file through DIBitmap and draws it (see PictureFuzz.h).

#include "fuzz/PictureFuzz.h"
#include "media/pictures/DIBitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return picture_fuzz::Run<DIBitmap>(data, size);
}
