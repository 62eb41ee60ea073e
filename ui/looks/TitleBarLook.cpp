/*
 * Reads a title bar's properties and draws its caption. Draw picks the active or inactive
 * appearance from the form's state, then places the caption in the frame's client rectangle or in
 * the component's extent, moved by the offset. It draws an optional shadow first and the caption
 * after it, then restores the canvas's text colour. The copy constructor duplicates both state
 * appearances, so each look deletes only its own.
 */
#include "ui/looks/TitleBarLook.h"

#include "foundation/datatree/Node.h"
#include "media/canvas/Canvas.h"
#include "media/fonts/TextLayout.h"
#include "ui/components/Frame.h"
#include "ui/forms/Form.h"

TitleBarLook::TitleBarLook(const Appearance& parent, const Node& node) : Look(parent, node)
{
    // The bar draws no background: its dialog paints beneath it whenever it repaints.
    SetTransparent(true);
}

TitleBarLook::TitleBarLook(const TitleBarLook& other)
    : Look(other), align(other.align), height(other.height), offset(other.offset), shadow(other.shadow),
      shadowColor(other.shadowColor), active(CopyOf(other.active)), inactive(CopyOf(other.inactive))
{
}

TitleBarLook::~TitleBarLook()
{
    delete active;
    delete inactive;
}

bool TitleBarLook::ReadProperty(const Node& node)
{
    // Look's properties are read first, so a name Look knows never reaches the cases below.
    if (Look::ReadProperty(node))
        return true;
    if (node.IsName("Align"))
        align = node.GetTextAlignment(0, taLeft);
    else if (node.IsName("Height"))
        height = node.GetScaledInteger(0, 0);
    else if (node.IsName("Offset"))
        offset = Point(node);
    else if (node.IsName("Shadow"))
        shadow = node.GetBoolean(0, true) ? 1 : 0;
    else if (node.IsName("ShadowColor"))
        shadowColor.ReadProperty(node);
    else if (node.IsName("Active"))
        ReadStateAppearance(active, node);
    else if (node.IsName("Inactive"))
        ReadStateAppearance(inactive, node);
    else
        return false;
    return true;
}

void TitleBarLook::Draw(Component& component)
{
    Canvas* canvas = Canvas::Current();
    if (!canvas)
        return;
    const Form* form = component.GetForm();
    // A bar without a form counts as inactive. When the chosen state has no appearance, the look's
    // current appearance is used.
    const Appearance* chosen = form && form->IsActive() ? active : inactive;
    const Appearance& text = chosen ? *chosen : Current();
    const Frame* frame = dynamic_cast<const Frame*>(&component);
    // A frame keeps the caption inside its client rectangle; any other component uses its whole
    // extent.
    Rect rect = frame ? frame->ClientRect() : Rect(component.Extent());
    rect.Offset(offset);
    const Color before = canvas->TextColor();
    if (shadow)
    {
        canvas->SetTextColor(shadowColor);
        // The shadow is drawn before the caption so that the caption covers it. With an offset of
        // (2, 0), the caption starts at x+2 and the shadow at x+3, y+1.
        DrawTextInRect(GetFont(), rect.OffsetBy(Point(1, 1)), component.GetCaption(), align, false);
    }
    canvas->SetTextColor(text.GetTextColor());
    DrawTextInRect(GetFont(), rect, component.GetCaption(), align, false);
    // Restoring the earlier colour keeps this change out of whatever draws next.
    canvas->SetTextColor(before);
}
