/*
 * Reads the look's spacing from its record and gives the subclasses two layouts: one icon-and-text
 * row, and items that flow left to right and wrap to new rows. Widths and positions are summed in
 * 32 bits and clamped into the 16-bit range before they reach a panel or a rectangle.
 */
#include "app/panels/InfoLook.h"

#include "app/panels/InfoPanel.h"
#include "app/panels/ShownFigures.h"
#include "foundation/datatree/Node.h"
#include "media/fonts/Font.h"
#include "media/fonts/TextLayout.h"
#include "media/pictures/Picture.h"

#include <cstdio>

namespace
{
// The largest i16; wider sums are clamped, and items placed beyond it are not drawn.
constexpr i32 Limit = 32767;

// A space entry of the look's record: scaled, never negative.
i16 ReadSpace(const Node& node, const char* name)
{
    const Node* entry = node.FindChild(name);
    const i16 value = entry ? entry->GetScaledInteger(0, 0) : i16(0);
    return value > 0 ? value : i16(0);
}
} // namespace

InfoLook::InfoLook(const Appearance& parent, const Node& node)
    : Look(parent, node), iconSpace(ReadSpace(node, "IconSpace")), horizSpace(ReadSpace(node, "HorizSpace")),
      vertSpace(ReadSpace(node, "VertSpace"))
{
    SetTransparent(true);
}

bool InfoLook::ReadProperty(const Node& node)
{
    if (Look::ReadProperty(node))
        return true;
    // LightColor is the only property added to Look's; the spaces are child entries read in the
    // constructor.
    if (!node.IsName("LightColor"))
        return false;
    lightColor.ReadProperty(node);
    return true;
}

void InfoLook::AutoSize(InfoPanel&) {}

i16 InfoLook::IconWidth(const Picture* icon)
{
    return icon ? icon->Width() : i16(0);
}

i16 InfoLook::FontHeight() const
{
    const Font* font = GetFont();
    return font ? i16(font->Height()) : i16(0);
}

i16 InfoLook::TextWidthOf(const char* text) const
{
    return text ? TextWidth(GetFont(), text) : i16(0);
}

void InfoLook::DrawIconAndText(Picture* icon, const char* text) const
{
    if (icon)
        icon->Draw(0, 0);
    if (text)
        DrawTextAt(GetFont(), ClampWidth(i32(IconWidth(icon)) + iconSpace), 0, text);
}

void InfoLook::SizeIconAndText(InfoPanel& panel, const Picture* icon, const char* text) const
{
    i32 width = i32(panel.ExtraSpace()) + IconWidth(icon);
    if (text)
        width += iconSpace + TextWidthOf(text);
    panel.Resize(ClampWidth(width), FontHeight());
}

i32 InfoLook::ItemWidth(const Picture* icon, const char* text) const
{
    return i32(TextWidthOf(text)) + IconWidth(icon) + iconSpace;
}

void InfoLook::FlowItem(Picture* icon, const char* text, i32 width, i32& x, i32& y, bool draw,
                        ShownFigures* shown) const
{
    const i32 itemWidth = ItemWidth(icon, text);
    // An item wider than the panel stays on a row of its own rather than leaving an empty one.
    if (x > 0 && itemWidth + x > width)
    {
        x = 0;
        y += vertSpace;
    }
    // Items past the 16-bit range are still advanced over and recorded, with clamped positions,
    // but not drawn.
    if (draw && x + itemWidth <= Limit && y <= Limit)
    {
        if (icon)
            icon->Draw(i16(x), i16(y));
        DrawTextAt(GetFont(), i16(x + IconWidth(icon) + iconSpace), i16(y), text);
    }
    if (shown)
    {
        const i16 left = ClampWidth(x);
        const i16 top = ClampWidth(y);
        shown->Add(icon, Rect(left, top, IconWidth(icon), icon ? icon->Height() : i16(0)), text,
                   Rect(ClampWidth(x + IconWidth(icon) + iconSpace), top, TextWidthOf(text), FontHeight()));
    }
    // The next item starts after this one and the horizontal gap, even when that passes the width;
    // the next call wraps it.
    x += itemWidth + horizSpace;
}

i16 InfoLook::ClampWidth(i32 width)
{
    return width < 0 ? i16(0) : width > Limit ? i16(Limit) : i16(width);
}

void InfoLook::NumberText(char (&text)[12], i32 value)
{
    // Twelve characters hold the longest 32-bit value, -2147483648, with its terminator.
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(value));
}

void InfoLook::DrawCentred(const InfoPanel& panel, const char* text) const
{
    if (text)
        DrawTextInRect(GetFont(), Rect(panel.Extent()), text, taCenter, false);
}
