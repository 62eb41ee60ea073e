/*
 * Reads a check box look's Height and Space properties and draws the box and its caption. Height
 * falls back to the look's font height, or to the current graphics manager's default font, when no
 * Height was given. BoxWidth and PreferredWidth build on Height. Draw uses Height both as the box
 * side and as the row height of a bitmap strip.
 */
#include "ui/looks/CheckBoxLook.h"

#include "foundation/datatree/Node.h"
#include "media/canvas/Canvas.h"
#include "media/fonts/Font.h"
#include "media/fonts/TextLayout.h"
#include "media/graphics/GraphicsManager.h"
#include "media/pictures/Bitmap.h"
#include "ui/controls/CheckBox.h"

CheckBoxLook::CheckBoxLook(const Appearance& parent, const Node& node) : Look(parent, node)
{
    SetTransparent(true);
}

bool CheckBoxLook::ReadProperty(const Node& node)
{
    if (Look::ReadProperty(node))
        return true;
    if (node.IsName("Height"))
    {
        height = node.GetScaledInteger(0, 0);
        // The flag records that Height was set, so an explicit 0 still overrides the font height.
        heightGiven = 1;
    }
    else if (node.IsName("Space"))
        space = node.GetScaledInteger(0, 0);
    else
        return false;
    return true;
}

i16 CheckBoxLook::Height() const
{
    if (heightGiven)
        return height;
    Font* font = GetFont();
    // A look without a font uses the current graphics manager's default font; with neither, the
    // height is 0.
    if (!font && GraphicsManager::Current())
        font = GraphicsManager::Current()->DefaultFont();
    return font ? i16(font->Height()) : i16(0);
}

i16 CheckBoxLook::BoxWidth() const
{
    // With a bitmap the box is as wide as the strip; otherwise it is square, Height wide.
    return Bitmap() ? Bitmap()->Width() : Height();
}

i16 CheckBoxLook::PreferredWidth(const CheckBox& checkBox) const
{
    return i16(BoxWidth() + space + TextWidth(GetFont(), checkBox.GetCaption()));
}

void CheckBoxLook::Draw(Component& component)
{
    Canvas* canvas = Canvas::Current();
    const CheckBox* checkBox = dynamic_cast<const CheckBox*>(&component);
    if (!canvas || !checkBox)
    {
        Look::Draw(component);
        return;
    }
    const Appearance& appearance = Current();
    const i16 side = Height();
    const bool checked = checkBox->IsChecked();
    if (::Bitmap* strip = appearance.Bitmap())
    {
        // Disabled adds 4, or else pressed adds 2, and checked adds 1; e.g. a pressed, checked,
        // enabled box with side 16 takes row 3, the strip slice starting at y = 48.
        const i16 row = i16((!component.IsEnabled() ? 4 : checkBox->IsPressed() ? 2 : 0) + (checked ? 1 : 0));
        strip->Blit(Rect(0, i16(row * side), strip->Width(), side), Point(0, 0));
    }
    else
    {
        if (!appearance.IsTransparent())
            canvas->FillRect(Rect(component.Extent()));
        const Rect box(side, side);
        canvas->FrameRectMargins(box, GetBorder());
        if (checkBox->IsPressed())
            canvas->FrameRectMargins(box.Deflated(GetBorder()), GetBorder());
        canvas->SetFillColor(ForeColor());
        // The check mark sits two border widths inside the box, so it clears the outline, which is
        // drawn once, or twice while pressed.
        if (checked)
            canvas->FillRect(box.Deflated(GetBorder()).Deflated(GetBorder()));
    }
    const i16 boxWidth = BoxWidth();
    // The caption starts after the box and the gap, spans the rest of the control's width and is
    // one box side high.
    DrawTextInRect(GetFont(), Rect(i16(boxWidth + space), 0, i16(component.Width() - boxWidth - space), side),
                   checkBox->GetCaption(), taLeft, false);
}
