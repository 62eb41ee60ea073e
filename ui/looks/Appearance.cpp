/*
 * Builds an appearance from the defaults or from a copy of a parent, then passes each record
 * property to ReadProperty, so a later entry overrides an earlier one. Apply pushes the colours,
 * filter and opacity onto the current canvas. The filter is the only pointer the destructor and
 * SetFilter delete. Pictures, icons and fonts are looked up through the graphics manager and are
 * only pointed to.
 */
#include "ui/looks/Appearance.h"

#include "foundation/datatree/Node.h"
#include "media/canvas/Canvas.h"
#include "media/filters/Filter.h"
#include "media/graphics/GraphicsManager.h"
#include "media/pictures/Bitmap.h"

namespace
{
// This is null when no graphics manager exists. The lookups below then store null, so a Filter,
// Icon or Font entry clears what was there.
GraphicsManager* Graphics()
{
    return GraphicsManager::Current();
}
} // namespace

Appearance::Appearance() : foreColor(255, 255, 255), textColor(255, 255, 255) {}

Appearance::Appearance(const Appearance& other)
    : foreColor(other.foreColor), backColor(other.backColor), textColor(other.textColor),
      filter(other.filter ? other.filter->Clone() : nullptr), opacity(other.opacity),
      textAlign(other.textAlign), transparent(other.transparent), bitmap(other.bitmap), icon(other.icon),
      font(other.font)
{
}

Appearance::Appearance(const Node& node) : Appearance()
{
    Load(node);
}

// The parent is copied first, so the node's entries override only what they name.
Appearance::Appearance(const Appearance& parent, const Node& node) : Appearance(parent)
{
    Load(node);
}

Appearance::~Appearance()
{
    delete filter;
}

void Appearance::Load(const Node& node)
{
    for (u16 i = 0; i < node.PropertyCount(); ++i)
        ReadProperty(*node.Property(i));
}

bool Appearance::ReadProperty(const Node& node)
{
    if (node.IsName("ForeColor"))
        foreColor.ReadProperty(node);
    else if (node.IsName("BackColor"))
        backColor.ReadProperty(node);
    else if (node.IsName("TextColor"))
        textColor.ReadProperty(node);
    else if (node.IsName("Filter"))
        SetFilter(Graphics() ? Graphics()->CreateFilter(node) : nullptr);
    else if (node.IsName("TextAlign"))
        textAlign = node.GetTextAlignment(0, textAlign);
    else if (node.IsName("Transparent"))
        transparent = 1;
    else if (node.IsName("Translucent"))
    {
        opacity = 128;
        transparent = 1;
    }
    else if (node.IsName("Opaque"))
        transparent = 0;
    else if (node.IsName("Opacity"))
    {
        // Opacity(300) gives 300 & 0xFF = 44. An Opacity entry after Opaque makes the appearance
        // transparent again when the value is below 255.
        opacity = u8(node.GetInteger(0, 0) & 0xFF);
        if (!transparent && opacity < 255)
            transparent = 1;
    }
    else if (node.IsName("Bitmap"))
    {
        // The graphics manager's pictures are bitmaps; icons are named by "Icon".
        ::Bitmap* found =
            Graphics() ? dynamic_cast<::Bitmap*>(Graphics()->FindPicture(node.GetText(0))) : nullptr;
        bitmap = found;
        // The bitmap only decides transparency while the appearance is opaque. A transparent
        // appearance stays transparent even with a picture that has no alpha channel.
        if (found && !transparent)
            transparent = found->HasAlpha() ? 1 : 0;
    }
    else if (node.IsName("Icon"))
        icon = Graphics() ? Graphics()->FindIcon(node.GetText(0)) : nullptr;
    else if (node.IsName("Font"))
        font = Graphics() ? Graphics()->FindFont(node.GetText(0)) : nullptr;
    else
        return false;
    return true;
}

void Appearance::Apply() const
{
    Canvas* canvas = Canvas::Current();
    // Without a current canvas, nothing is set.
    if (!canvas)
        return;
    canvas->SetPenColor(foreColor);
    canvas->SetFillColor(backColor);
    canvas->SetTextColor(textColor);
    canvas->SetFilter(filter);
    canvas->SetOpacity(opacity);
}

void Appearance::SetFilter(::Filter* newFilter)
{
    // This check keeps the method from deleting the very filter it is given, for example when
    // called with Filter().
    if (newFilter == filter)
        return;
    delete filter;
    filter = newFilter;
}
