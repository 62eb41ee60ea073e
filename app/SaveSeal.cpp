#include "app/SaveSeal.h"

#include "foundation/streams/Crc32.h"
#include "foundation/streams/StoredFields.h"

void SaveSeal::Make(const void* image, u32 size, u8 (&seal)[Size])
{
    StoreU32(StoreU32(seal, size), Crc32::Of(image, size));
}

bool SaveSeal::Judge(const u8* bytes, u32 size, u32 imageEnd, std::string& why)
{
    if (imageEnd > size)
    {
        why = "the image ends beyond the file";
        return false;
    }
    const u32 after = size - imageEnd;
    if (after == 0)
        return true;
    if (after != Size)
    {
        why = std::to_string(after) + " bytes follow the image, which no save has";
        return false;
    }
    u8 expected[Size];
    Make(bytes, imageEnd, expected);
    for (u32 i = 0; i < Size; ++i)
        if (bytes[imageEnd + i] != expected[i])
        {
            why = "the image does not match the check after it (a count or quantity was changed)";
            return false;
        }
    return true;
}
