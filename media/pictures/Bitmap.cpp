/*
 * Holds one picture's pixels in a block from the DataBlockRegistry and draws them on the current
 * canvas. Load reads only the header through ReadHeader, then ScaleSize applies the display ratio
 * to fileSize to give size. Reload gets the pixels from the current PixelKeeper or reads them at
 * file size. It rescales them to size and, unless colours were asked for through ReadColours,
 * turns RGB888 and RGBA8888 pixels of at most 256 colours into an indexed block. For indexed
 * formats the block holds a palette area and alpha entries ahead of the rows. layout describes the
 * block as it now is and can differ from pixelFormat after indexing. Blit clips the source against
 * the canvas and then copies, blends or filters through per-format templates picked by ForFormat.
 */
#include "media/pictures/Bitmap.h"

#include "foundation/Verify.h"
#include "foundation/datatree/Node.h"
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/memory/DataBlock.h"
#include "foundation/memory/DataBlockRegistry.h"
#include "foundation/streams/InStream.h"
#include "foundation/text/String.h"
#include "media/canvas/Canvas.h"
#include "media/color/Palette.h"
#include "media/filters/Filter.h"
#include "media/graphics/GraphicsManager.h"
#include "media/pictures/PixelKeeper.h"

#include <cstring>
#include <type_traits>

namespace
{
Ratio DisplayRatio()
{
    // Without a current manager the picture is not scaled: a default Ratio.
    GraphicsManager* manager = GraphicsManager::Current();
    return manager ? manager->DisplayRatio() : Ratio();
}

// A ratio with a zero part scales nothing: it would divide by zero.
bool Scales(const Ratio& ratio)
{
    return ratio.IsScaling() && ratio.Numerator() != 0 && ratio.Denominator() != 0;
}

u16 GetU16(const u8* bytes)
{
    // Two bytes, low first: 0x34, 0x12 gives 0x1234.
    return u16(bytes[0] | bytes[1] << 8);
}

void PutU16(u8* bytes, u16 value)
{
    bytes[0] = u8(value);
    bytes[1] = u8(value >> 8);
}

// The colour of one pixel of a known format as RGB565; `data` is the block (its palette area).
template <u32 Format> inline u16 PixelColor(const u8* data, const u8* pixel)
{
    if constexpr (Format == Bitmap::Indexed || Format == Bitmap::IndexedAlpha)
        return GetU16(data + pixel[0] * 2);
    else if constexpr (Format == Bitmap::RGB565 || Format == Bitmap::RGB565Alpha)
        return GetU16(pixel);
    else
        return Color::Pack(pixel[0], pixel[1], pixel[2]);
}

// The alpha of one pixel of a known format; for the indexed format, from the index's alpha entry
// when it has one.
template <u32 Format> inline u8 PixelAlpha(const u8* data, const u8* pixel, u16 alphaEntries)
{
    if constexpr (Format == Bitmap::Indexed)
        return pixel[0] < alphaEntries ? data[Bitmap::PaletteAreaBytes + pixel[0]] : 255;
    else if constexpr (Format == Bitmap::IndexedAlpha)
        return pixel[1];
    else if constexpr (Format == Bitmap::RGB565Alpha)
        return pixel[2];
    else if constexpr (Format == Bitmap::RGBA8888)
        return pixel[3];
    else
        return 255;
}

// The colour and alpha of one pixel of a known format; `data` is the block (its palette area).
template <u32 Format>
inline void DecodePixel(const u8* data, const u8* pixel, u16 alphaEntries, u16& rgb565, u8& alpha)
{
    rgb565 = PixelColor<Format>(data, pixel);
    alpha = PixelAlpha<Format>(data, pixel, alphaEntries);
}

// Calls work with the pixel format as a compile-time constant (std::integral_constant).
template <class Work> void ForFormat(u32 format, Work&& work)
{
    switch (format)
    {
    case Bitmap::Indexed:
        work(std::integral_constant<u32, Bitmap::Indexed>());
        break;
    case Bitmap::IndexedAlpha:
        work(std::integral_constant<u32, Bitmap::IndexedAlpha>());
        break;
    case Bitmap::RGB565:
        work(std::integral_constant<u32, Bitmap::RGB565>());
        break;
    case Bitmap::RGB565Alpha:
        work(std::integral_constant<u32, Bitmap::RGB565Alpha>());
        break;
    case Bitmap::RGB888:
        work(std::integral_constant<u32, Bitmap::RGB888>());
        break;
    // Any value past the known formats is handled as RGBA8888.
    default:
        work(std::integral_constant<u32, Bitmap::RGBA8888>());
        break;
    }
}

i32 Larger(i32 a, i32 b)
{
    return a > b ? a : b;
}

i32 Smaller(i32 a, i32 b)
{
    return a < b ? a : b;
}
} // namespace

Bitmap::Bitmap(const char* name) : Picture(name) {}

Bitmap::Bitmap(const char* name, FileEntry* file) : Picture(name), file(file), scale(DisplayRatio()) {}

Bitmap::Bitmap(const Node& node, Directory* folder, const char* name, const char* defaultExtension)
    : Picture(node.GetName())
{
    String path;
    if (const char* text = node.GetText(0))
        (void)path.Assign(text);
    else
    {
        (void)path.Assign(name ? name : node.GetName());
        (void)path.Append(defaultExtension);
    }
    if (folder && path.CStr())
        file = folder->FindFile(path.CStr(), false);
    if (!node.PropertyBoolean("NoScale", false))
        scale = DisplayRatio();
}

Bitmap::~Bitmap()
{
    Purge();
}

u32 Bitmap::PixelBytes(u32 format)
{
    // One entry per format value up to RGBA8888; any larger format gives 0 bytes.
    static const u8 bytes[] = {1, 2, 2, 3, 3, 4};
    return format <= RGBA8888 ? bytes[format] : 0;
}

u64 Bitmap::BlockBytes(u32 format, i64 width, i64 height, u32 alphaEntries)
{
    // Computed in u64 so that the largest sides cannot wrap. For indexed formats the palette area
    // and alpha entries come on top of the rows.
    u64 rows = u64(width) * u64(height) * PixelBytes(format);
    return format <= IndexedAlpha ? rows + PaletteAreaBytes + alphaEntries : rows;
}

bool Bitmap::AcceptHeader(u32 format, i64 width, i64 height, u32 paletteEntries, u32 alphaEntries)
{
    if (format > RGBA8888 || width < 1 || height < 1 || width > MaxSide || height > MaxSide)
        return false;
    if (format <= IndexedAlpha)
    {
        // A palette count of 0, or over 256, means a full 256 entries, and there can be no more
        // alpha entries than palette entries.
        if (paletteEntries == 0 || paletteEntries > 256)
            paletteEntries = 256;
        if (alphaEntries > paletteEntries)
            alphaEntries = paletteEntries;
    }
    else
    {
        paletteEntries = 0;
        alphaEntries = 0;
    }
    if (BlockBytes(format, width, height, alphaEntries) > MaxBlockBytes)
        return false;
    // The members change only once the header is accepted, so a rejected header leaves the
    // previous state.
    pixelFormat = format;
    paletteCount = u16(paletteEntries);
    alphaEntryCount = u16(alphaEntries);
    rowBytes = u32(width) * PixelBytes(format);
    fileSize.Set(i16(width), i16(height));
    size = fileSize;
    return true;
}

bool Bitmap::ScaleSize()
{
    size = fileSize;
    if (!Scales(scale))
        return true;
    const i64 numerator = scale.Numerator();
    const i64 denominator = scale.Denominator();
    // Rounded to the nearest: 33 wide at 2/3 gives (66 + 1) / 3 = 22, and at 1/2 gives 34 / 2 =
    // 17.
    const i64 width = (fileSize.width * numerator + denominator / 2) / denominator;
    const i64 height = (fileSize.height * numerator + denominator / 2) / denominator;
    if (width < 1 || height < 1 || width > MaxSide || height > MaxSide ||
        BlockBytes(pixelFormat, width, height, alphaEntryCount) > MaxBlockBytes)
    {
        // A scaled size that is out of range empties size, and the load fails.
        size.Clear();
        return false;
    }
    size.Set(i16(width), i16(height));
    return true;
}

bool Bitmap::Load()
{
    if (!file)
        return false;
    InStream* stream = file->OpenRead();
    if (!stream)
        return false;
    bool accepted = ReadHeader(*stream);
    delete stream;
    // The header alone: no pixels are read here.
    return accepted && ScaleSize();
}

void Bitmap::Reload()
{
    // It starts from no pixels, so a file that cannot be opened leaves none.
    Purge();
    if (!file)
        return;
    InStream* stream = file->OpenRead();
    if (!stream)
        return;
    // A keeper's copy stands for the pixels once the header is read, which tells it the picture.
    PixelKeeper* keeper = PixelKeeper::Current();
    bool read = ReadHeader(*stream) && ScaleSize();
    // Pixels are read only when the keeper cannot restore them. The keeper is given them after
    // rescaling, so the copy it keeps is already at size.
    if (read && !(keeper && keeper->Restore(*this)))
    {
        read = ReadPixels(*stream) && block;
        if (read)
            RescalePixels();
        if (read && keeper && block)
            keeper->Keep(*this);
    }
    if (!read)
        Purge();
    else if (!coloursRead)
        IndexPixels();
    delete stream;
}

bool Bitmap::AdoptPixels(const u8* bytes, u32 count)
{
    u8* data = AllocateBlock(size.width, size.height);
    // The block is sized for size, so count must match it exactly; otherwise nothing is kept.
    if (!data || !bytes || block->Size() != count)
    {
        Purge();
        return false;
    }
    std::memcpy(data, bytes, count);
    return true;
}

const u8* Bitmap::PixelData() const
{
    return block ? block->Data() : nullptr;
}

void Bitmap::Purge()
{
    if (block)
        block->Release();
    block = nullptr;
}

u32 Bitmap::ByteSize() const
{
    return block ? block->Size() : 0;
}

u8* Bitmap::AllocatePixels()
{
    // At file size, as the pixels are read unscaled before RescalePixels.
    return AllocateBlock(fileSize.width, fileSize.height);
}

u8* Bitmap::AllocateBlock(i32 width, i32 height)
{
    // The old block goes first, even when the new one cannot be had.
    Purge();
    DataBlockRegistry* registry = DataBlockRegistry::Current();
    const u64 bytes = BlockBytes(pixelFormat, width, height, alphaEntryCount);
    if (!registry || width < 1 || height < 1 || bytes > MaxBlockBytes)
        return nullptr;
    block = registry->Add(u32(bytes));
    if (!block || !block->Data())
    {
        Purge();
        return nullptr;
    }
    // Zeroed, so unused palette and alpha bytes read as 0.
    std::memset(block->Data(), 0, bytes);
    layout.format = pixelFormat;
    layout.width = width;
    layout.height = height;
    layout.rowBytes = u32(width) * PixelBytes(pixelFormat);
    layout.paletteCount = pixelFormat <= IndexedAlpha ? paletteCount : 0;
    layout.alphaEntryCount = pixelFormat <= IndexedAlpha ? alphaEntryCount : 0;
    layout.rowsOffset = pixelFormat <= IndexedAlpha ? PaletteAreaBytes + alphaEntryCount : 0;
    return block->Data();
}

u8* Bitmap::Rows() const
{
    return block ? block->Data() + layout.rowsOffset : nullptr;
}

const u8* Bitmap::PixelPointer(const Layout& layout, const u8* data, i32 x, i32 y)
{
    // Example: RGB565 10 wide has 20 bytes a row, so pixel (3, 2) is at offset 40 + 6 = 46 past
    // the rows' start.
    return data + layout.rowsOffset + u32(y) * layout.rowBytes + u32(x) * PixelBytes(layout.format);
}

void Bitmap::Decode(const Layout& layout, const u8* data, i32 x, i32 y, u16& rgb565, u8& alpha)
{
    const u8* pixel = PixelPointer(layout, data, x, y);
    ForFormat(layout.format, [&](auto format)
              { DecodePixel<decltype(format)::value>(data, pixel, layout.alphaEntryCount, rgb565, alpha); });
}

void Bitmap::DecodeColor(const Layout& layout, const u8* data, i32 x, i32 y, Color& color, u8& alpha)
{
    // The 8-bit channels are read directly, losing nothing to RGB565.
    if (layout.format == RGB888 || layout.format == RGBA8888)
    {
        const u8* pixel = PixelPointer(layout, data, x, y);
        color.Set(pixel[0], pixel[1], pixel[2]);
        alpha = layout.format == RGBA8888 ? pixel[3] : 255;
        return;
    }
    u16 rgb565 = 0;
    Decode(layout, data, x, y, rgb565, alpha);
    color.SetRGB565(rgb565);
}

void Bitmap::ReadColours()
{
    if (coloursRead)
        return;
    // The first request marks the colours as wanted. If the block was indexed from full colours,
    // it is unloaded so that the pixels come back unindexed.
    coloursRead = 1;
    if (block && layout.format != pixelFormat)
        CacheableResource::Unload();
}

Color Bitmap::GetColor(i16 x, i16 y)
{
    ReadColours();
    CacheableResource::Load();
    Color color;
    u8 alpha = 0;
    // Outside the picture, or without pixels, the colour is a default Color.
    if (block && x >= 0 && y >= 0 && x < layout.width && y < layout.height)
        DecodeColor(layout, block->Data(), x, y, color, alpha);
    return color;
}

u8 Bitmap::Alpha(i16 x, i16 y)
{
    CacheableResource::Load();
    // Outside the picture, or without pixels, the alpha is 0.
    if (!block || x < 0 || y < 0 || x >= layout.width || y >= layout.height)
        return 0;
    u16 rgb565 = 0;
    u8 alpha = 0;
    Decode(layout, block->Data(), x, y, rgb565, alpha);
    return alpha;
}

bool Bitmap::HasAlpha()
{
    switch (pixelFormat)
    {
    // This follows the file's format: an indexed file has alpha only with alpha entries.
    case Indexed:
        return alphaEntryCount > 0;
    case IndexedAlpha:
    case RGB565Alpha:
    case RGBA8888:
        return true;
    default:
        return false;
    }
}

bool Bitmap::Place(const Canvas& canvas, const Rect& source, const Point& to, i32 pictureWidth,
                   i32 pictureHeight, Placement& placement)
{
    // The part of the rectangle inside the picture, drawn with its top-left corner at the point.
    const i32 left = Larger(source.Left(), 0);
    const i32 top = Larger(source.Top(), 0);
    const i32 right = Smaller(source.Left() + i32(source.Width()), pictureWidth);
    const i32 bottom = Smaller(source.Top() + i32(source.Height()), pictureHeight);
    if (right <= left || bottom <= top)
        return false;
    const Rect& clip = canvas.ClipRef();
    const i32 toX = i32(to.x) + canvas.OriginRef().x;
    const i32 toY = i32(to.y) + canvas.OriginRef().y;
    const i32 destinationLeft = Larger(toX, clip.Left());
    const i32 destinationTop = Larger(toY, clip.Top());
    const i32 destinationRight = Smaller(toX + (right - left), clip.Left() + i32(clip.Width()));
    const i32 destinationBottom = Smaller(toY + (bottom - top), clip.Top() + i32(clip.Height()));
    if (destinationRight <= destinationLeft || destinationBottom <= destinationTop)
        return false;
    // Example: a source from x = -5 of width 20 on a 12-wide picture keeps columns 0 to 12. Drawn
    // at toX = 100 with the clip starting at 105, it begins at placement.x = 0 + 105 - 100 = 5.
    placement.x = left + destinationLeft - toX;
    placement.y = top + destinationTop - toY;
    placement.width = destinationRight - destinationLeft;
    placement.rows = destinationBottom - destinationTop;
    placement.destination = Point(i16(destinationLeft), i16(destinationTop));
    return true;
}

void Bitmap::Blit(const Rect& source, const Point& to)
{
    Canvas* canvas = Canvas::Current();
    if (!canvas || !canvas->HasPixels())
        return;
    // Pictures step along rows of memory, which a turned screen does not follow.
    Verify(!canvas->IsTurned());
    // Verify aside, a turned canvas draws nothing.
    if (canvas->IsTurned())
        return;
    // Pixels not in memory are read only when the picture's size, known from its header, leaves
    // something to draw inside the clip: a picture wholly outside it costs no read.
    Placement placement;
    if (!block && !size.IsEmpty() && !Place(*canvas, source, to, size.width, size.height, placement))
        return;
    CacheableResource::Load();
    // Placed again with the block's own sides, which are the ones its rows follow.
    if (!block || !Place(*canvas, source, to, layout.width, layout.height, placement))
        return;
    const i32 x = placement.x;
    const i32 y = placement.y;
    const i32 width = placement.width;
    const i32 rows = placement.rows;
    u16* destination = canvas->PixelAt(placement.destination);
    const i32 pitch = canvas->Pitch();
    ::Filter* filter = canvas->Filter();
    const u8 opacity = canvas->Opacity();

    // Only unfiltered, fully opaque RGB565 rows can be copied whole.
    if (layout.format == RGB565 && !filter && opacity == 255)
    {
        // Rows of RGB565 values, low byte first: the canvas's own pixels on a little-endian machine.
        const u8* data = block->Data();
        for (i32 row = 0; row < rows; ++row, destination += pitch)
            std::memcpy(destination, PixelPointer(layout, data, x, y + row), size_t(width) * 2);
        return;
    }
    if (!filter && opacity == 255)
    {
        ForFormat(layout.format, [&](auto format)
                  { BlitPlain<decltype(format)::value>(x, y, width, rows, destination, pitch); });
        return;
    }
    ForFormat(layout.format,
              [&](auto format) {
                  BlitPixels<decltype(format)::value>(x, y, width, rows, destination, pitch, filter, opacity);
              });
}

template <u32 Format>
void Bitmap::BlitPlain(i32 x, i32 y, i32 width, i32 rows, u16* destination, i32 pitch) const
{
    const u8* data = block->Data();
    const u32 pixelBytes = PixelBytes(Format);
    // The indexed format's alpha per index, looked up once rather than tested per pixel.
    u8 alphas[256];
    // Only Indexed needs this table; IndexedAlpha keeps the alpha in each pixel.
    if constexpr (Format == Indexed)
        for (u32 index = 0; index < 256; ++index)
            alphas[index] = index < layout.alphaEntryCount ? data[PaletteAreaBytes + index] : 255;
    for (i32 row = 0; row < rows; ++row, destination += pitch)
    {
        const u8* pixel = PixelPointer(layout, data, x, y + row);
        u16* out = destination;
        for (i32 column = 0; column < width; ++column, pixel += pixelBytes, ++out)
        {
            // The alpha first: a transparent pixel's colour is never decoded.
            u8 alpha = 0;
            if constexpr (Format == Indexed)
                alpha = alphas[pixel[0]];
            else
                alpha = PixelAlpha<Format>(data, pixel, layout.alphaEntryCount);
            if (alpha == 0)
                continue;
            const u16 rgb565 = PixelColor<Format>(data, pixel);
            if (alpha == 255)
                *out = rgb565;
            else
                Color::BlendRGB565(*out, rgb565, alpha);
        }
    }
}

template <u32 Format>
void Bitmap::BlitPixels(i32 x, i32 y, i32 width, i32 rows, u16* destination, i32 pitch, ::Filter* filter,
                        u8 opacity) const
{
    const u8* data = block->Data();
    const u32 pixelBytes = PixelBytes(Format);
    // The indexed formats' palette entries go through the filter once per draw rather than once
    // per pixel (a filter's pixel is a function of the pixel alone), each when a pixel first shows
    // it: a small part of a picture uses few of its entries.
    constexpr bool IsIndexed = Format == Indexed || Format == IndexedAlpha;
    u16 filtered[256];
    u64 entriesFiltered[4] = {0, 0, 0, 0};
    // Held here rather than read from the layout at every pixel, which the writes to the canvas
    // might change as far as the compiler knows.
    const u16 alphaEntries = layout.alphaEntryCount;
    // The indexed format's alpha per index at the draw's opacity, worked out once per draw; the
    // indexes past the alpha entries are opaque.
    u8 alphas[256];
    if constexpr (Format == Indexed)
    {
        // The table has 256 slots, so no more alpha entries than that are read.
        const u32 entries = alphaEntries < 256 ? alphaEntries : 256;
        for (u32 index = 0; index < entries; ++index)
        {
            const u8 alpha = data[PaletteAreaBytes + index];
            // A fully opaque pixel takes the opacity exactly, since 255 * 255 >> 8 would give 254;
            // alpha 128 at opacity 128 gives 64.
            alphas[index] = opacity == 255 ? alpha : alpha == 255 ? opacity : u8((alpha * opacity) >> 8);
        }
        // Indexes past the alpha entries are opaque, so they take the opacity itself.
        std::memset(alphas + entries, opacity, 256 - entries);
    }
    for (i32 row = 0; row < rows; ++row, destination += pitch)
    {
        const u8* pixel = PixelPointer(layout, data, x, y + row);
        u16* out = destination;
        for (i32 column = 0; column < width; ++column, pixel += pixelBytes, ++out)
        {
            // The alpha first: a transparent pixel's colour is never decoded.
            u8 alpha = 0;
            if constexpr (Format == Indexed)
                alpha = alphas[pixel[0]];
            else
            {
                alpha = PixelAlpha<Format>(data, pixel, alphaEntries);
                if (opacity < 255)
                    alpha = alpha == 255 ? opacity : u8((alpha * opacity) >> 8);
            }
            if (alpha == 0)
                continue;
            u16 rgb565 = 0;
            if constexpr (IsIndexed)
            {
                const u8 index = pixel[0];
                if (!filter)
                    rgb565 = PixelColor<Format>(data, pixel);
                else if ((entriesFiltered[index >> 6] >> (index & 63) & 1) != 0)
                    rgb565 = filtered[index];
                else
                {
                    rgb565 = PixelColor<Format>(data, pixel);
                    filter->ApplyPixel(rgb565);
                    filtered[index] = rgb565;
                    entriesFiltered[index >> 6] |= u64(1) << (index & 63);
                }
            }
            else
            {
                rgb565 = PixelColor<Format>(data, pixel);
                if (filter)
                    filter->ApplyPixel(rgb565);
            }
            if (alpha == 255)
                *out = rgb565;
            else
                Color::BlendRGB565(*out, rgb565, alpha);
        }
    }
}

void Bitmap::Draw(i16 x, i16 y)
{
    // The whole picture at its scaled size.
    Blit(Rect(0, 0, size.width, size.height), Point(x, y));
}

bool Bitmap::SetScale(const Ratio& ratio)
{
    // The same ratio keeps the picture as it is. A new one drops the pixels and reads the header
    // again, so size follows the new scale.
    if (ratio.Equals(scale))
        return true;
    scale.Assign(ratio);
    CacheableResource::Unload();
    return Load();
}

::Palette* Bitmap::Palette()
{
    CacheableResource::Load();
    // Null for a non-indexed file, and for a block that is no longer indexed.
    if (!block || pixelFormat > IndexedAlpha || layout.format > IndexedAlpha)
        return nullptr;
    ::Palette* palette = new ::Palette(layout.paletteCount);
    const u8* entries = block->Data();
    for (u16 i = 0; i < palette->Count(); ++i)
        palette->Set(u8(i), GetU16(entries + i * 2));
    return palette;
}

Color Bitmap::AverageColor()
{
    ReadColours();
    CacheableResource::Load();
    if (!block)
        return Color();
    u64 red = 0;
    u64 green = 0;
    u64 blue = 0;
    u64 alphas = 0;
    const u8* data = block->Data();
    Color color;
    u8 alpha = 0;
    for (i32 y = 0; y < layout.height; ++y)
    {
        for (i32 x = 0; x < layout.width; ++x)
        {
            DecodeColor(layout, data, x, y, color, alpha);
            // Weighted by alpha: transparent pixels count for nothing, and a wholly transparent
            // picture gives a default Color.
            red += u64(color.Red()) * alpha;
            green += u64(color.Green()) * alpha;
            blue += u64(color.Blue()) * alpha;
            alphas += alpha;
        }
    }
    if (alphas == 0)
        return Color();
    return Color(u8(red / alphas), u8(green / alphas), u8(blue / alphas));
}

void Bitmap::RescalePixels()
{
    if (!block || !Scales(scale))
        return;
    const Layout from = layout;
    DataBlock* old = block;
    // Cleared first so that AllocateBlock's Purge does not release the block still being read.
    block = nullptr;
    u8* fresh = AllocateBlock(size.width, size.height);
    if (!fresh)
    {
        // Without room at the new size the picture is left with no pixels.
        old->Release();
        return;
    }
    const u8* source = old->Data();
    // The palette and alpha entries stay as they are.
    std::memcpy(fresh, source, Smaller(i32(from.rowsOffset), i32(layout.rowsOffset)));

    const u64 numerator = scale.Numerator();
    const u64 denominator = scale.Denominator();
    // Only a shrinking ratio averages blocks of k x k pixels; k = 1 and enlarging take the nearest.
    const i32 k = i32(denominator / numerator);
    const u32 pixelBytes = PixelBytes(layout.format);
    const bool indexed = layout.format <= IndexedAlpha;
    const bool withAlpha =
        layout.format == IndexedAlpha || layout.format == RGB565Alpha || layout.format == RGBA8888;
    for (i32 y = 0; y < layout.height; ++y)
    {
        // The source row is y * denominator / numerator, clamped to the last row: at 1/2, row 4
        // reads row 8.
        const i32 top = i32(Smaller(i64(u64(y) * denominator / numerator), from.height - 1));
        u8* target = fresh + layout.rowsOffset + u32(y) * layout.rowBytes;
        for (i32 x = 0; x < layout.width; ++x, target += pixelBytes)
        {
            const i32 left = i32(Smaller(i64(u64(x) * denominator / numerator), from.width - 1));
            if (k < 2)
            {
                std::memcpy(target, PixelPointer(from, source, left, top), pixelBytes);
                continue;
            }
            // The block's pixels inside the source picture, row by row, left to right.
            const i32 right = Smaller(left + k, from.width);
            const i32 bottom = Smaller(top + k, from.height);
            u64 red = 0;
            u64 green = 0;
            u64 blue = 0;
            u64 alphas = 0;
            u8 largest = 0;
            u8 index = 0;
            Color color;
            u8 alpha = 0;
            for (i32 sy = top; sy < bottom; ++sy)
            {
                for (i32 sx = left; sx < right; ++sx)
                {
                    const u8* pixel = PixelPointer(from, source, sx, sy);
                    DecodeColor(from, source, sx, sy, color, alpha);
                    // Indices cannot be averaged, so one pixel's index stands for the block. For
                    // Indexed it is the last pixel's; for IndexedAlpha it is the first of the most
                    // opaque pixels.
                    if (layout.format == Indexed)
                        index = pixel[0];
                    else if (layout.format == IndexedAlpha && alpha > largest)
                        index = pixel[0];
                    if (alpha > largest)
                        largest = alpha;
                    red += u64(color.Red()) * alpha;
                    green += u64(color.Green()) * alpha;
                    blue += u64(color.Blue()) * alpha;
                    alphas += alpha;
                }
            }
            if (indexed)
                target[0] = index;
            else
            {
                // A wholly transparent block keeps the colour of its last pixel.
                if (alphas > 0)
                    color.Set(u8(red / alphas), u8(green / alphas), u8(blue / alphas));
                if (layout.format <= RGB565Alpha)
                    PutU16(target, color.ToRGB565());
                else
                {
                    target[0] = color.Red();
                    target[1] = color.Green();
                    target[2] = color.Blue();
                }
            }
            if (withAlpha)
                target[pixelBytes - 1] = largest;
        }
    }
    old->Release();
}

void Bitmap::IndexPixels()
{
    // Only the formats with 8-bit channels are indexed.
    if (!block || (layout.format != RGB888 && layout.format != RGBA8888))
        return;
    const u8* source = block->Data();
    const bool withAlpha = layout.format == RGBA8888;
    const u32 pixelBytes = PixelBytes(layout.format);
    const u32 pixels = u32(layout.width) * u32(layout.height);
    // The colours as drawn, (RGB565 << 8 | alpha) + 1 in an open-addressed table of twice the
    // entries a palette holds, with the entry each was given; every transparent pixel is one
    // colour, as nothing of it is drawn.
    constexpr u32 Slots = 512;
    // A key of 0 marks an empty slot, so keys are stored plus 1: opaque black is (0 << 8 | 255) +
    // 1 = 256.
    u32 keys[Slots] = {};
    u8 entries[Slots] = {};
    u16 colours[256] = {};
    u8 alphas[256] = {};
    u32 count = 0;
    bool translucent = false;
    const auto entryOf = [&](const u8* pixel) -> i32
    {
        const u8 alpha = withAlpha ? pixel[3] : 255;
        // Every transparent pixel gets colour 0, so all of them share one key.
        const u16 rgb565 = alpha == 0 ? u16(0) : Color::Pack(pixel[0], pixel[1], pixel[2]);
        const u32 key = (u32(rgb565) << 8 | alpha) + 1;
        // A multiplicative hash: the top nine bits of the 32-bit product pick one of the 512
        // slots, and collisions try the next slot, wrapping round.
        for (u32 slot = (key * 2654435761u) >> 23;; slot = (slot + 1) & (Slots - 1))
        {
            if (keys[slot] == key)
                return entries[slot];
            if (keys[slot] != 0)
                continue;
            // A 257th colour stops the indexing.
            if (count == 256)
                return -1;
            keys[slot] = key;
            entries[slot] = u8(count);
            colours[count] = rgb565;
            alphas[count] = alpha;
            translucent = translucent || alpha < 255;
            return i32(count++);
        }
    };
    const u8* pixel = source;
    for (u32 i = 0; i < pixels; ++i, pixel += pixelBytes)
        if (entryOf(pixel) < 0)
            return;

    const Layout from = layout;
    // Alpha entries are kept only when some colour is translucent, and then there is one for each
    // palette entry.
    const u16 alphaEntries = translucent ? u16(count) : u16(0);
    DataBlockRegistry* registry = DataBlockRegistry::Current();
    DataBlock* indexed =
        registry ? registry->Add(u32(BlockBytes(Indexed, from.width, from.height, alphaEntries))) : nullptr;
    // Without room for the indexes the picture keeps its colours as they are.
    if (!indexed || !indexed->Data())
    {
        if (indexed)
            indexed->Release();
        return;
    }
    DataBlock* old = block;
    block = indexed;
    u8* data = block->Data();
    std::memset(data, 0, PaletteAreaBytes);
    for (u32 i = 0; i < count; ++i)
        PutU16(data + i * 2, colours[i]);
    std::memcpy(data + PaletteAreaBytes, alphas, alphaEntries);
    // pixelFormat stays the file's, which is how ReadColours tells that the block was indexed
    // here.
    layout.format = Indexed;
    layout.rowBytes = u32(from.width);
    layout.paletteCount = u16(count);
    layout.alphaEntryCount = alphaEntries;
    layout.rowsOffset = PaletteAreaBytes + alphaEntries;
    u8* index = data + layout.rowsOffset;
    pixel = source;
    // Every colour is already in the table from the first pass, so each lookup finds its entry and
    // none gives -1.
    for (u32 i = 0; i < pixels; ++i, pixel += pixelBytes)
        *index++ = u8(entryOf(pixel));
    // The old block is released only after the last read from it.
    old->Release();
}
