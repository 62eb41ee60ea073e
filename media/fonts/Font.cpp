#include "media/fonts/Font.h"

#include "foundation/Verify.h"
#include "foundation/datatree/Node.h"
#include "foundation/geometry/Ratio.h"
#include "foundation/memory/DataBlock.h"
#include "foundation/memory/DataBlockRegistry.h"
#include "media/canvas/Canvas.h"
#include "media/graphics/Drawables.h"
#include "media/graphics/GraphicsManager.h"
#include "media/pictures/Bitmap.h"

#include <cstdlib>
#include <cstring>

namespace
{
// The first value of the child of that name as atoi reads it; the default without the child.
i32 Metric(const Node& node, const char* key, i32 defaultValue)
{
    const Node* child = node.FindChild(key);
    if (!child)
        return defaultValue;
    const char* text = child->GetText(0);
    return text ? std::atoi(text) : 0;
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
            widest = width > widest ? width : widest;
            width = 0;
            continue;
        }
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
    // The font scales itself, after cutting.
    if (!strip->ResetScale() || strip->Height() > MaxHeight)
    {
        delete strip;
        return;
    }
    u16 starts[256] = {};
    MeasureStrip(*strip, u8(Metric(node, "Divider", 1)), starts);
    cut = CutGlyphs(*strip, starts);
    delete strip;
    if (!cut)
        return;
    GraphicsManager* manager = GraphicsManager::Current();
    if (manager && !node.ChildBoolean("NoScale", false))
        Scale(manager->DisplayRatio());
}

void Font::MeasureStrip(Bitmap& strip, u8 divider, u16* starts)
{
    height = u8(strip.Height());
    if (spacing == 0)
        spacing = height;
    std::memset(advances, 0, sizeof(advances));
    const i32 width = strip.Width();
    const Color dividerColor = strip.GetColor(0, 0);
    i32 x = divider;
    for (u32 code = 0; code < 256 && x < width; ++code)
    {
        i32 end = x;
        while (end < width && end - x < MaxGlyphWidth && !strip.GetColor(i16(end), 0).Equals(dividerColor))
            ++end;
        starts[code] = u16(x);
        advances[code] = u8(end - x);
        x = end + divider;
    }
}

void Font::Scale(const Ratio& ratio)
{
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
    ScaleGlyphs(ratio, oldHeight, oldAdvances);
}

Font::Block Font::BlockOf(const Ratio& ratio, i32 newRow, i32 newColumn)
{
    const i32 numerator = ratio.Numerator();
    const i32 denominator = ratio.Denominator();
    const i32 k = numerator < denominator ? denominator / numerator : 1;
    return {newRow * denominator / numerator, newColumn * denominator / numerator, k};
}

DataBlock* Font::NewStore(u32 bytes)
{
    DataBlockRegistry* registry = DataBlockRegistry::Current();
    DataBlock* block = registry ? registry->Add(bytes > 0 ? bytes : 1) : nullptr;
    if (block)
        std::memset(block->Data(), 0, block->Size());
    return block;
}

bool Font::PlaceGlyph(i16 x, i16 y, u8 code, Canvas*& canvas, GlyphArea& area) const
{
    canvas = Canvas::Current();
    if (!canvas || !canvas->HasPixels() || !store || advances[code] == 0)
        return false;
    // Glyphs step along rows of memory.
    Verify(!canvas->IsTurned());
    if (canvas->IsTurned())
        return false;
    const i32 glyphLeft = i32(x) + canvas->OriginRef().x;
    const i32 glyphTop = i32(y) + canvas->OriginRef().y;
    const Rect& clip = canvas->ClipRef();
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
