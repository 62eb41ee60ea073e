// Reads arbitrary bytes as a picture file through PortableNG and draws it (see PictureFuzz.h).
// The mutator knows the file's chunks and mends their CRCs (see PngChunks.h), so that mutations
// reach the decoder.

#include "fuzz/PictureFuzz.h"
#include "fuzz/PngChunks.h"
#include "media/pictures/PortableNG.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return picture_fuzz::Run<PortableNG>(data, size);
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed)
{
    return png_chunks::Mutate(data, size, maxSize, seed);
}
