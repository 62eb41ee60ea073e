/*
 * Reads label look properties (icon gap, shadow kind and shadow opacity) and draws labels. Draw
 * paints the background, then an optional icon at the left, then the text with any shadow copies
 * beneath it. ShadowExtra, the shadow kind's numeric value, is how much the text rectangle shrinks
 * so that the shadow copies stay inside the label.
 */
#include "ui/looks/LabelLook.h"

#include "foundation/datatree/Node.h"
#include "media/canvas/Canvas.h"
#include "media/fonts/TextLayout.h"
#include "media/pictures/Bitmap.h"
#include "media/pictures/TiledDrawing.h"
#include "ui/controls/Label.h"

#include <cstring>

LabelLook::LabelLook(const Appearance& parent, const Node& node) : Look(parent, node)
{
    SetTransparent(true);
    // The default shadow opacity is read after the base constructor, so it equals the look's
    // opacity at creation; ShadowOpacity can later override it.
    shadowOpacity = Opacity();
}

bool LabelLook::ReadProperty(const Node& node)
{
    if (Look::ReadProperty(node))
        return true;
    if (node.IsName("IconSpace"))
        iconSpace = node.GetScaledInteger(0, 0);
    else if (node.IsName("Shadow"))
    {
        const char* value = node.GetText(0);
        // A missing or empty value counts as stNormal; an unknown name leaves shadow unchanged.
        if (!value || !value[0] || std::strcmp(value, "stNormal") == 0)
            shadow = stNormal;
        else if (std::strcmp(value, "stStroke") == 0)
            shadow = stStroke;
    }
    else if (node.IsName("ShadowOpacity"))
        shadowOpacity = u8(node.GetInteger(0, shadowOpacity));
    else
        return false;
    return true;
}

void LabelLook::Draw(Component& component)
{
    Canvas* canvas = Canvas::Current();
    const Label* label = dynamic_cast<const Label*>(&component);
    if (!canvas || !label)
    {
        Look::Draw(component);
        return;
    }
    const Appearance& appearance = Current();
    const Rect whole(component.Extent());
    if (::Bitmap* bitmap = appearance.Bitmap())
        DrawTiledAt(*bitmap, whole);
    else if (!appearance.IsTransparent())
        canvas->FillRect(whole);

    const i16 extra = ShadowExtra();
    Rect textRect = whole;
    // An outline needs room on every side, so the text moves one pixel right and down before being
    // shrunk by ShadowExtra in width and height.
    if (shadow == stStroke)
        textRect.Offset(Point(1, 1));
    textRect.Shrink(Size(extra, extra));
    if (Picture* icon = label->Icon())
    {
        // The icon is centred vertically in a strip at x 0 as high as the text rectangle; the text
        // rectangle then starts after the icon's width plus iconSpace.
        icon->DrawCenteredIn(Rect(0, 0, icon->Width(), textRect.Height()));
        const i16 iconPart = i16(icon->Width() + iconSpace);
        textRect.Origin().x = i16(textRect.Left() + iconPart);
        textRect.SetWidth(i16(textRect.Width() - iconPart));
    }

    Font* font = GetFont();
    const char* text = label->ShownText();
    const TextAlignment alignment = label->TextAlign();
    const bool wrap = label->WordWrap();
    if (shadow != stNone)
    {
        // Shadow copies use the back colour and the shadow opacity; afterwards the appearance's
        // text colour and opacity are restored for the main text.
        canvas->SetTextColor(GetBackColor());
        canvas->SetOpacity(shadowOpacity);
        if (shadow == stNormal)
            DrawTextInRect(font, textRect.OffsetBy(Point(1, 1)), text, alignment, wrap);
        else
            for (i16 dx = -1; dx <= 1; ++dx)
                for (i16 dy = -1; dy <= 1; ++dy)
                    if (dx || dy)
                        DrawTextInRect(font, textRect.OffsetBy(Point(dx, dy)), text, alignment, wrap);
        canvas->SetTextColor(appearance.GetTextColor());
        canvas->SetOpacity(appearance.Opacity());
    }
    // The label's own colour overrides the appearance's text colour for the main text only, not
    // for the shadow.
    if (label->HasTextColor())
        canvas->SetTextColor(label->OwnTextColor());
    DrawTextInRect(font, textRect, text, alignment, wrap);
}
