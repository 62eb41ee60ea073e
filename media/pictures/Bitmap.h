#pragma once

// A picture whose pixels come from a picture file of the virtual file system: the base of the
// three readers (DIBitmap, PortableNG, Targa).
//
// Making a bitmap reads nothing; Load reads the file's header, which gives the picture its size.
// The pixels are read when first needed, through the resource cache, which may unload them again
// over its budget; the next use reads the whole file again. Loading shrinks the pixels to the
// bitmap's scale ratio (the graphics manager's display ratio unless the picture's node says
// "NoScale"), so pictures designed for a larger screen fit the device.
//
// Pixel formats (the pixel block holds the rows top row first, no padding between rows):
//   0 indexed          1 byte:  palette index; alpha from the index's alpha entry, else 255
//   1 indexed, alpha   2 bytes: palette index, alpha
//   2 RGB565           2 bytes: RGB565 value, low byte first; alpha 255
//   3 RGB565, alpha    3 bytes: RGB565 value, alpha
//   4 RGB888           3 bytes: red, green, blue; alpha 255
//   5 RGBA8888         4 bytes: red, green, blue, alpha
// An indexed block starts with a palette area of 256 RGB565 entries (those past the palette count
// are black, so every index byte names an entry) and the alpha entries, one byte for each of the
// first alpha-entry-count palette entries.
//
// Headers are refused (Load false, no pixels) when a side is not 1 to 32767 or the block would
// pass MaxBlockBytes, at the file's size or at the scaled one. The block keeps its own layout
// (format, size, row bytes, counts), which every read of a pixel checks against: a bitmap whose
// pixels could not be read (a damaged file, a failed allocation) draws nothing, and its pixels read
// as black with alpha 0, as do points outside the picture.
//
// Bitmap::Load (the header) hides CacheableResource::Load (the pixels); calls of the latter are
// always written qualified.

#include "foundation/Types.h"
#include "foundation/cache/CacheableResource.h"
#include "foundation/geometry/Ratio.h"
#include "media/pictures/Picture.h"

class Canvas;
class DataBlock;
class Directory;
class Filter;
class FileEntry;
class InStream;
class Node;
class Palette;

class Bitmap : public Picture, public CacheableResource
{
public:
    enum : u32
    {
        Indexed = 0,
        IndexedAlpha = 1,
        RGB565 = 2,
        RGB565Alpha = 3,
        RGB888 = 4,
        RGBA8888 = 5,
    };
    static constexpr i32 MaxSide = 32767;
    // Far above the device's whole heap: 2048 x 2048 pixels of format 5.
    static constexpr u32 MaxBlockBytes = 0x1000000;
    static constexpr u32 PaletteAreaBytes = 256 * 2;

    // No file, format 2, scale 100/100.
    explicit Bitmap(const char* name);
    // The scale is the graphics manager's display ratio (100/100 without one).
    Bitmap(const char* name, FileEntry* file);
    // The name is the node's. The file is the node's text value 0, a path below the folder, or
    // else `name` (the node's name when null) followed by the default extension, looked up in
    // the folder itself. The scale is the display ratio unless the node's property "NoScale" is set.
    Bitmap(const Node& node, Directory* folder, const char* name, const char* defaultExtension);
    ~Bitmap() override;

    using Picture::Alpha;
    using Picture::Draw;
    using Picture::GetColor;
    Color GetColor(i16 x, i16 y) override;
    bool HasAlpha() override;
    u8 Alpha(i16 x, i16 y) override;
    void Draw(i16 x, i16 y) override;

    // Reads the header: format, size and palette counts, through AcceptHeader. False when the
    // stream does not hold a header this reader takes.
    [[nodiscard]] virtual bool ReadHeader(InStream& stream) = 0;
    // Draws the part of the rectangle that lies inside the picture onto the current canvas, its
    // top-left corner at the point (moved by the canvas's origin): per-pixel alpha, the canvas's
    // opacity and filter apply.
    virtual void Blit(const Rect& source, const Point& to);
    // Reads the pixels after the header: AllocatePixels, then fills the rows. False when the
    // pixels could not be had; the bitmap then keeps none.
    [[nodiscard]] virtual bool ReadPixels(InStream& stream) = 0;

    u32 ByteSize() const override;
    void LoadResource() override { Reload(); }
    void UnloadResource() override { Purge(); }

    // Reads the header from a newly opened stream and scales the size. False without a file, when
    // it cannot be opened, or when the header is refused.
    [[nodiscard]] bool Load();
    // The cache's load: header and pixels from the file, shrunk to the scale. Leaves no pixels
    // when any step fails.
    void Reload();
    // The cache's unload: drops the pixels.
    void Purge();
    // For a PixelKeeper (PixelKeeper.h): the block's bytes as a read left them (palette area, then
    // the rows), ByteSize of them; null without pixels.
    const u8* PixelData() const;
    // For a PixelKeeper: takes the bytes of an earlier read of the same file, header and scale into
    // a new block of the scaled size. False, leaving no pixels, when the block cannot be had or the
    // bytes do not fill it exactly.
    [[nodiscard]] bool AdoptPixels(const u8* bytes, u32 count);

    // True and nothing else when the ratio is the current one; otherwise stores it, unloads the
    // pixels unless they are locked, and returns Load. Locked pixels stay at the old scale until
    // they are next loaded.
    bool SetScale(const Ratio& ratio);
    bool ResetScale() { return SetScale(Ratio(100, 100)); }
    const Ratio& ScaleRef() const { return scale; }

    u32 PixelFormat() const { return pixelFormat; }
    u16 PaletteCount() const { return paletteCount; }
    u16 AlphaEntryCount() const { return alphaEntryCount; }
    u32 RowBytes() const { return rowBytes; }
    FileEntry* File() const { return file; }
    bool HasPixels() const { return block != nullptr; }

    // For the indexed formats a new palette of the stored entries (the caller owns it); null for
    // the others and without pixels.
    ::Palette* Palette();
    // The alpha-weighted mean colour of all pixels; black when none is visible.
    Color AverageColor();

    static u32 PixelBytes(u32 format);

protected:
    // Called by ReadHeader: checks and takes what the header says. The palette counts matter only
    // for the indexed formats: a palette count of 0 or above 256 becomes 256, and the alpha-entry
    // count is limited to it.
    [[nodiscard]] bool AcceptHeader(u32 format, i64 width, i64 height, u32 paletteEntries, u32 alphaEntries);
    // Called by ReadPixels: a zeroed block for the file's size in the header's format; null when
    // it cannot be made. Returns the palette area for the indexed formats, else the first row.
    u8* AllocatePixels();
    // The first row of the block AllocatePixels made.
    u8* Rows() const;
    void SetAlphaEntryCount(u16 count) { alphaEntryCount = count; }
    const Size& FileSize() const { return fileSize; }

private:
    // What the block holds; set when it is made.
    struct Layout
    {
        u32 format = RGB565;
        i32 width = 0;
        i32 height = 0;
        u32 rowBytes = 0;
        u16 paletteCount = 0;
        u16 alphaEntryCount = 0;
        u32 rowsOffset = 0;
    };

    // Where Blit draws: the first column and row of the picture shown, how many of each, and the
    // canvas point that receives the first.
    struct Placement
    {
        i32 x = 0;
        i32 y = 0;
        i32 width = 0;
        i32 rows = 0;
        Point destination;
    };

    // The part of the source rectangle of a picture of that width and height that shows inside the
    // canvas's clip when drawn with its top-left corner at the point; false when none does.
    static bool Place(const Canvas& canvas, const Rect& source, const Point& to, i32 pictureWidth,
                      i32 pictureHeight, Placement& placement);
    static u64 BlockBytes(u32 format, i64 width, i64 height, u32 alphaEntries);
    // The size scaled by the ratio; false (size 0 x 0) when the scaled picture is refused.
    bool ScaleSize();
    u8* AllocateBlock(i32 width, i32 height);
    void RescalePixels();
    // A picture of direct colours (formats 4 and 5) whose pixels show at most 256 colours as they
    // are drawn (RGB565 and alpha; every transparent pixel one) keeps them as indexes into a
    // palette of those, a byte a pixel rather than three or four: it draws the same pixels. Its
    // colours read (GetColor, AverageColor) come at the file's precision: the first such read
    // drops the indexed pixels and the picture keeps its file's format from then on.
    void IndexPixels();
    void ReadColours();
    // The colour as RGB565 and the alpha of the pixel at (x, y) of a block of that layout.
    static void Decode(const Layout& layout, const u8* data, i32 x, i32 y, u16& rgb565, u8& alpha);
    static void DecodeColor(const Layout& layout, const u8* data, i32 x, i32 y, Color& color, u8& alpha);
    static const u8* PixelPointer(const Layout& layout, const u8* data, i32 x, i32 y);
    // The per-pixel paths of Blit for one format: rows of `width` pixels from (x, y) of the block,
    // without a filter and at full opacity (BlitPlain) or with them.
    template <u32 Format>
    void BlitPlain(i32 x, i32 y, i32 width, i32 rows, u16* destination, i32 pitch) const;
    template <u32 Format>
    void BlitPixels(i32 x, i32 y, i32 width, i32 rows, u16* destination, i32 pitch, Filter* filter,
                    u8 opacity) const;

    u32 pixelFormat = RGB565;
    FileEntry* file = nullptr;
    DataBlock* block = nullptr;
    Ratio scale;
    u16 paletteCount = 0;
    u16 alphaEntryCount = 0;
    u32 rowBytes = 0;
    Size fileSize;
    Layout layout;
    // Set by the first read of the picture's colours: its pixels are no longer indexed.
    u8 coloursRead = 0;
};
