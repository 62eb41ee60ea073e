#pragma once

// The pixels of every picture a fuzz target's games read, kept across its inputs (see
// media/pictures/PixelKeeper.h): each input plays a game that reads the same archives' pictures
// again, and the battle screen empties the resource cache as it opens, so without it every input
// spent a third of its time reading and scaling the same files. A copy is known by the reader's
// class, the file's path and size, the header the bitmap has just read and its scale, so that two
// bitmaps of one file that read it differently never share one. The copies are the target's own
// memory, not the framework heap's; the archives do not change while the target runs.
//
//     static KeptPixels pixels;   // before the game starts, installed while it lives

#include "foundation/files/FileEntry.h"
#include "foundation/text/String.h"
#include "media/pictures/Bitmap.h"
#include "media/pictures/PixelKeeper.h"

#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

class KeptPixels : public PixelKeeper
{
public:
    KeptPixels() { Install(this); }

    bool Restore(Bitmap& bitmap) override
    {
        const auto kept = copies.find(KeyOf(bitmap));
        return kept != copies.end() && bitmap.AdoptPixels(kept->second.data(), u32(kept->second.size()));
    }

    void Keep(const Bitmap& bitmap) override
    {
        if (const u8* bytes = bitmap.PixelData())
            copies[KeyOf(bitmap)].assign(bytes, bytes + bitmap.ByteSize());
    }

private:
    static std::string KeyOf(const Bitmap& bitmap)
    {
        String path;
        if (FileEntry* file = bitmap.File())
            file->Path(path);
        const Ratio& scale = bitmap.ScaleRef();
        std::string key = typeid(bitmap).name();
        key += '|';
        key += path.CStr() ? path.CStr() : "";
        for (u32 value :
             {bitmap.File() ? bitmap.File()->Size() : 0u, u32(scale.Numerator()), u32(scale.Denominator()),
              bitmap.PixelFormat(), u32(bitmap.PaletteCount()), u32(bitmap.AlphaEntryCount()),
              u32(bitmap.SizeRef().width), u32(bitmap.SizeRef().height)})
            key += '|' + std::to_string(value);
        return key;
    }

    std::unordered_map<std::string, std::vector<u8>> copies;
};
