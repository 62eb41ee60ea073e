// Reads arbitrary bytes as a picture file through PortableNG and draws it (see PictureFuzz.h).
// The mutator mends the chunk CRCs (see Checksums.h), so that mutations reach the decoder.

#include "fuzz/Checksums.h"
#include "fuzz/PictureFuzz.h"
#include "media/pictures/PortableNG.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return picture_fuzz::Run<PortableNG>(data, size);
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed)
{
    return checksums::Mutate<checksums::MendPng>(data, size, maxSize, seed);
}
