/*
 * Holds the common part of the bitmap fonts: reading metrics from the node, measuring the glyph
 * strip, scaling metrics, clipping a glyph against the canvas and allocating glyph stores. Build
 * drives construction. It loads the strip, looks in the font cache under a key of node, ratio and
 * file bytes, and then either copies a kept cut or measures the strip, lets the concrete font cut
 * it, scales the result and keeps it. The concrete fonts supply CutGlyphs, ScaleGlyphs and the
 * offset hooks, and decide the layout of the store that this code allocates and releases.
 */
#include "media/fonts/Font.h"

#include "foundation/Verify.h"
#include "foundation/datatree/Node.h"
#include "foundation/files/FileEntry.h"
#include "foundation/geometry/Ratio.h"
#include "foundation/memory/DataBlock.h"
#include "foundation/memory/DataBlockRegistry.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/MemoryStream.h"
#include "media/canvas/Canvas.h"
#include "media/fonts/FontCache.h"
#include "media/graphics/Drawables.h"
#include "media/graphics/GraphicsManager.h"
#include "media/pictures/Bitmap.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{
// The first value of the child of that name as atoi reads it; the default without the child.
i32 Metric(const Node& node, const char* key, i32 defaultValue)
{
    // A present child with no first value gives 0, not the default. The text goes through atoi, so
    // "12px" reads as 12 and "x" reads as 0.
    const Node* child = node.FindChild(key);
    if (!child)
        return defaultValue;
    const char* text = child->GetText(0);
    return text ? std::atoi(text) : 0;
}

bool WriteWord(MemoryStream& out, u32 word)
{
    // Bytes are written low first, so the key does not depend on the host's byte order.
    const u8 bytes[4] = {u8(word), u8(word >> 8), u8(word >> 16), u8(word >> 24)};
    return out.Write(bytes, 4) == 4;
}

// A text with its length before it, so that two keys compare equal only for equal texts; a null
// text as a length no text has.
bool WriteText(MemoryStream& out, const char* text)
{
    if (!text)
        return WriteWord(out, 0xFFFFFFFFu);
    const u32 length = u32(std::strlen(text));
    return WriteWord(out, length) && out.Write(text, length) == length;
}

// The node whole: name, type, values, properties and children.
bool WriteNode(MemoryStream& out, const Node& node)
{
    // Each count is written before its items, so trees of a different shape give different keys.
    if (!WriteText(out, node.GetName()) || !WriteText(out, node.GetType()) ||
        !WriteWord(out, node.ValueCount()))
        return false;
    for (u8 i = 0; i < node.ValueCount(); ++i)
        if (!WriteText(out, node.GetText(i)))
            return false;
    if (!WriteWord(out, node.PropertyCount()))
        return false;
    for (u16 i = 0; i < node.PropertyCount(); ++i)
        if (!WriteNode(out, *node.Property(i)))
            return false;
    if (!WriteWord(out, node.ChildCount()))
        return false;
    for (u16 i = 0; i < node.ChildCount(); ++i)
        if (!WriteNode(out, *node.Child(i)))
            return false;
    return true;
}
} // namespace

Font::Font(const Node& node)
    : name(node.GetName()), tracking(i8(Metric(node, "Tracking", 0))),
      leading(i8(Metric(node, "Leading", 0))), spacing(u8(Metric(node, "Spacing", 0))),
      underline(u8(Metric(node, "Underline", 1)))
{
    height = u8(Metric(node, "Height", 0));
}

Font::~Font()
{
    // The store is null when the strip could not be cut or the store could not be had.
    if (store)
        store->Release();
}

bool Font::Matches(const char* text) const
{
    if (name == text)
        return true;
    if (!name || !text)
        return false;
    return std::strcmp(name, text) == 0;
}

i16 Font::TextWidth(const char* text) const
{
    if (!text)
        return 0;
    i16 widest = 0;
    i16 width = 0;
    for (const char* at = text; *at; ++at)
    {
        const u8 code = u8(*at);
        if (code == '\r' || code == '\n')
        {
            // A line break closes the current line; widest holds the longest line so far.
            widest = width > widest ? width : widest;
            width = 0;
            continue;
        }
        // Tracking goes only between glyphs. For "ab" with advances 5 and 6 and tracking 1, the
        // width is 5 + 1 + 6 = 12.
        if (width > 0)
            width = i16(width + tracking);
        width = i16(width + advances[code]);
    }
    return width > widest ? width : widest;
}

void Font::Build(const Node& node, Directory* folder)
{
    const Node* bitmapNode = node.FindChild("Bitmap");
    Bitmap* strip = bitmapNode ? CreatePicture(*bitmapNode, folder) : nullptr;
    if (!strip)
        return;
    FontCache* cache = FontCache::Current();
    MemoryStream key;
    // When no key can be written, for example because the strip has no file, the cache is switched
    // off for this font, so it neither finds nor keeps.
    if (cache && !WriteKey(node, *strip, key))
        cache = nullptr;
    // A hit skips decoding and cutting. The kept cut was stored after scaling, so Scale is not run
    // again.
    if (const FontCut* kept = cache ? cache->Find(key.Data(), key.Size()) : nullptr)
    {
        delete strip;
        TakeCut(*kept);
        return;
    }
    // The font scales itself, after cutting.
    if (!strip->ResetScale() || strip->Height() > MaxHeight)
    {
        delete strip;
        return;
    }
    u16 starts[256] = {};
    // Codes past the strip's last glyph keep a start of 0, and MeasureStrip gives them advance 0.
    MeasureStrip(*strip, u8(Metric(node, "Divider", 1)), starts);
    cut = CutGlyphs(*strip, starts);
    delete strip;
    if (!cut)
        return;
    GraphicsManager* manager = GraphicsManager::Current();
    // Without a graphics manager the font stays at the strip's own size.
    if (manager && !node.ChildBoolean("NoScale", false))
        Scale(manager->DisplayRatio());
    // Keeping after Scale stores the scaled metrics and glyphs, which is what a later TakeCut
    // restores.
    if (cache)
        KeepCut(*cache, key);
}

bool Font::WriteKey(const Node& node, const Bitmap& strip, MemoryStream& key)
{
    FileEntry* file = strip.File();
    std::unique_ptr<InStream> stream(file ? file->OpenRead() : nullptr);
    if (!stream || !WriteNode(key, node))
        return false;
    // The ratio the cut is scaled by, or none.
    const GraphicsManager* manager = GraphicsManager::Current();
    const Ratio ratio = manager ? manager->DisplayRatio() : Ratio();
    // The flag tells a font built with no manager apart from one built with a default ratio.
    if (!WriteWord(key, manager ? 1 : 0) || !WriteWord(key, ratio.Numerator()) ||
        !WriteWord(key, ratio.Denominator()))
        return false;
    u8 chunk[4096];
    // The strip file's bytes end the key, so a changed picture misses the cache even when the node
    // is identical.
    for (u32 count; (count = stream->Read(chunk, sizeof chunk)) > 0;)
        if (key.Write(chunk, count) != count)
            return false;
    return true;
}

void Font::TakeCut(const FontCut& kept)
{
    // On a missing or wrongly sized store the metrics stay untouched and the font stays uncut.
    store = NewStore(kept.glyphBytes);
    if (!store || store->Size() != kept.glyphBytes)
        return;
    std::memcpy(store->Data(), kept.glyphs, kept.glyphBytes);
    std::memcpy(advances, kept.advances, sizeof(advances));
    height = kept.height;
    tracking = kept.tracking;
    leading = kept.leading;
    spacing = kept.spacing;
    underline = kept.underline;
    TakeOffsets(kept);
    cut = true;
}

void Font::KeepCut(FontCache& cache, const MemoryStream& key) const
{
    FontCut kept;
    std::memcpy(kept.advances, advances, sizeof(advances));
    kept.height = height;
    kept.tracking = tracking;
    kept.leading = leading;
    kept.spacing = spacing;
    kept.underline = underline;
    // glyphs points into this font's own store; Keep takes its own copy of those bytes.
    kept.glyphs = store->Data();
    kept.glyphBytes = store->Size();
    SaveOffsets(kept);
    cache.Keep(key.Data(), key.Size(), kept);
}

void Font::SaveOffsets(FontCut&) const {}

void Font::TakeOffsets(const FontCut&) {}

void Font::MeasureStrip(Bitmap& strip, u8 divider, u16* starts)
{
    height = u8(strip.Height());
    // Spacing takes the height only when the node gave 0.
    if (spacing == 0)
        spacing = height;
    std::memset(advances, 0, sizeof(advances));
    const i32 width = strip.Width();
    const Color dividerColor = strip.GetColor(0, 0);
    // For example, with divider 1, glyph 0 starts at column 1. If the next divider-coloured column
    // is 6, glyph 0 has advance 5, and glyph 1 starts at column 7.
    i32 x = divider;
    for (u32 code = 0; code < 256 && x < width; ++code)
    {
        i32 end = x;
        // The cap of 255 keeps each advance within a u8.
        while (end < width && end - x < MaxGlyphWidth && !strip.GetColor(i16(end), 0).Equals(dividerColor))
            ++end;
        starts[code] = u16(x);
        advances[code] = u8(end - x);
        x = end + divider;
    }
}

void Font::Scale(const Ratio& ratio)
{
    // A non-scaling ratio or a zero term leaves the font as it was cut; a zero numerator would
    // also divide by zero in BlockOf.
    if (!ratio.IsScaling() || ratio.Numerator() == 0 || ratio.Denominator() == 0)
        return;
    const u8 oldHeight = height;
    u8 oldAdvances[256];
    std::memcpy(oldAdvances, advances, sizeof(advances));
    // Enlarging ratios are kept within the fields.
    auto scaled = [&ratio](u8 value) { return u8(ratio.Scale(value) < 255 ? ratio.Scale(value) : 255); };
    height = scaled(height);
    tracking = i8(ratio.Scale(tracking));
    leading = i8(ratio.Scale(leading));
    spacing = scaled(spacing);
    for (u8& advance : advances)
        advance = scaled(advance);
    // The old height and advances are passed on because the fields now hold the new values, while
    // the store still has the old layout.
    ScaleGlyphs(ratio, oldHeight, oldAdvances);
}

Font::Block Font::BlockOf(const Ratio& ratio, i32 newRow, i32 newColumn)
{
    const i32 numerator = ratio.Numerator();
    const i32 denominator = ratio.Denominator();
    // At 1/2, k is 2, and new pixel (3, 5) reads old rows 6–7 and columns 10–11. At 2/1, k is 1,
    // and new pixel (3, 5) reads old pixel (1, 2), the nearest one.
    const i32 k = numerator < denominator ? denominator / numerator : 1;
    return {newRow * denominator / numerator, newColumn * denominator / numerator, k};
}

DataBlock* Font::NewStore(u32 bytes)
{
    DataBlockRegistry* registry = DataBlockRegistry::Current();
    // A request for zero bytes asks for one, so a font whose advances are all 0 still gets a
    // store.
    DataBlock* block = registry ? registry->Add(bytes > 0 ? bytes : 1) : nullptr;
    // Zero-filling makes any byte that is never written read as blank.
    if (block)
        std::memset(block->Data(), 0, block->Size());
    return block;
}

bool Font::PlaceGlyph(i16 x, i16 y, u8 code, Canvas*& canvas, GlyphArea& area) const
{
    canvas = Canvas::Current();
    // A code with advance 0 has no glyph to draw.
    if (!canvas || !canvas->HasPixels() || !store || advances[code] == 0)
        return false;
    // Glyphs step along rows of memory.
    Verify(!canvas->IsTurned());
    // Even if Verify returns, a turned canvas draws nothing.
    if (canvas->IsTurned())
        return false;
    const i32 glyphLeft = i32(x) + canvas->OriginRef().x;
    const i32 glyphTop = i32(y) + canvas->OriginRef().y;
    const Rect& clip = canvas->ClipRef();
    // For example, a glyph at surface x 5 with advance 10, under a clip from 8 to 100, gives left
    // 8, right 15, width 7 and dx 3.
    const i32 left = glyphLeft > clip.Left() ? glyphLeft : clip.Left();
    const i32 top = glyphTop > clip.Top() ? glyphTop : clip.Top();
    const i32 glyphRight = glyphLeft + advances[code];
    const i32 glyphBottom = glyphTop + height;
    const i32 clipRight = clip.Left() + i32(clip.Width());
    const i32 clipBottom = clip.Top() + i32(clip.Height());
    const i32 right = glyphRight < clipRight ? glyphRight : clipRight;
    const i32 bottom = glyphBottom < clipBottom ? glyphBottom : clipBottom;
    if (right <= left || bottom <= top)
        return false;
    area = {left, top, right - left, bottom - top, left - glyphLeft, top - glyphTop};
    return true;
}
