/*
 * Builds and checks the eight-byte seal: StoreU32 returns where its field ends, so the length
 * lands in the first four bytes and the CRC in the next four.
 */
#include "app/SaveSeal.h"

#include "foundation/streams/Crc32.h"
#include "foundation/streams/StoredFields.h"

void SaveSeal::Make(const void* image, u32 size, u8 (&seal)[Size])
{
    StoreU32(StoreU32(seal, size), Crc32::Of(image, size));
}

bool SaveSeal::Judge(const u8* bytes, u32 size, u32 imageEnd, String& why)
{
    // Checked first, so the subtraction below cannot wrap.
    if (imageEnd > size)
    {
        (void)why.Assign("the image ends beyond the file");
        return false;
    }
    const u32 after = size - imageEnd;
    if (after == 0)
        return true;
    // A 104-byte file whose image took 100 bytes leaves 4 and is refused.
    if (after != Size)
    {
        (void)why.Format("%lu bytes follow the image, which no save has", static_cast<unsigned long>(after));
        return false;
    }
    u8 expected[Size];
    Make(bytes, imageEnd, expected);
    for (u32 i = 0; i < Size; ++i)
        if (bytes[imageEnd + i] != expected[i])
        {
            (void)why.Assign("the image does not match the check after it (a count or quantity was changed)");
            return false;
        }
    return true;
}
