/*
 * Reads a button look's extra properties, chooses the state appearance for a button, and draws it.
 * Drawing puts down the background first, either from the strip or as a filled rectangle, then the
 * centred picture and caption through the static DrawContent. The click sound is looked up lazily
 * and cached in a mutable field. The Normal and Default appearances are owned, so they are deleted
 * with the look and copied with it.
 */
#include "ui/looks/ButtonLook.h"

#include "foundation/datatree/Node.h"
#include "media/canvas/Canvas.h"
#include "media/fonts/Font.h"
#include "media/fonts/TextLayout.h"
#include "media/graphics/GraphicsManager.h"
#include "media/pictures/Bitmap.h"
#include "media/pictures/TiledDrawing.h"
#include "media/sound/SoundSystem.h"
#include "ui/controls/Button.h"

namespace
{
// The width of the picture and caption together.
i16 ContentWidth(const Button& button, Font* font, i16 iconSpace)
{
    // With a caption 40 wide, a picture 16 wide and an icon space of 3, the width is 59; without a
    // caption the gap is dropped.
    i16 width = TextWidth(font, button.GetCaption());
    if (const Picture* picture = button.GetPicture())
        width = i16(width + picture->Width() + (button.GetCaption() ? iconSpace : 0));
    return width;
}

i16 FontHeight(Font* font)
{
    // Falling back to the manager's default font lets a look without its own font still centre the
    // caption vertically; with neither font the height is 0.
    if (!font && GraphicsManager::Current())
        font = GraphicsManager::Current()->DefaultFont();
    return font ? i16(font->Height()) : 0;
}
} // namespace

ButtonLook::ButtonLook(const Appearance& parent, const Node& node) : Look(parent, node) {}

ButtonLook::ButtonLook(const ButtonLook& other)
    : Look(other), height(other.height), side(other.side), iconSpace(other.iconSpace), offset(other.offset),
      shift(other.shift), mask(other.mask), soundName(other.soundName), sound(other.sound),
      normal(CopyOf(other.normal)), defaultAppearance(CopyOf(other.defaultAppearance))
{
}

ButtonLook::~ButtonLook()
{
    delete normal;
    delete defaultAppearance;
}

bool ButtonLook::ReadProperty(const Node& node)
{
    // Look's properties are tried first, so a name that Look also knows is taken by Look.
    if (Look::ReadProperty(node))
        return true;
    if (node.IsName("Height"))
        height = node.GetScaledInteger(0, 0);
    else if (node.IsName("Side"))
        side = node.GetScaledInteger(0, 0);
    else if (node.IsName("IconSpace"))
        iconSpace = node.GetScaledInteger(0, 0);
    else if (node.IsName("Offset"))
        offset = Point(node);
    else if (node.IsName("Shift"))
        shift = Point(node);
    else if (node.IsName("Mask"))
        mask = node.GetBoolean(0, true) ? 1 : 0;
    else if (node.IsName("Sound"))
    {
        soundName = node.GetText(0);
        // Clearing the cache forces a lookup under the new name; if that finds nothing, Sound()
        // tries again on a later call.
        sound = nullptr;
        Sound();
    }
    else if (node.IsName("Normal"))
        ReadStateAppearance(normal, node);
    else if (node.IsName("Default"))
        ReadStateAppearance(defaultAppearance, node);
    else
        return false;
    return true;
}

const Appearance* ButtonLook::ChooseAppearance(const Component& component) const
{
    // A disabled button with no Disabled appearance falls through to the default and normal
    // choices.
    if (!component.IsEnabled() && Disabled())
        return Disabled();
    const Button* button = dynamic_cast<const Button*>(&component);
    if (button && button->IsDefault() && defaultAppearance)
        return defaultAppearance;
    if (normal)
        return normal;
    return this;
}

::Sound* ButtonLook::Sound() const
{
    // The lookup happens only while nothing has been found; once a sound is found, the pointer is
    // kept.
    if (!sound && soundName && SoundSystem::Current())
        sound = SoundSystem::Current()->FindSound(soundName);
    return sound;
}

Size ButtonLook::PreferredSize(const Button& button) const
{
    const Appearance* chosen = ChooseAppearance(button);
    // With content 59 wide and a side of 10, the preferred width is 69. The height is the look's
    // row height, not the button's height.
    return Size(i16(ContentWidth(button, chosen->GetFont(), iconSpace) + side), height);
}

::Bitmap* ButtonLook::MaskStrip(const Button& button) const
{
    // Unlike ChooseAppearance, this ignores whether the button is enabled.
    const Appearance* state = button.IsDefault() ? defaultAppearance : normal;
    if (state && state->Bitmap())
        return state->Bitmap();
    return Bitmap();
}

void ButtonLook::Draw(Component& component)
{
    Canvas* canvas = Canvas::Current();
    const Button* button = dynamic_cast<const Button*>(&component);
    // Components that are not buttons, or drawing with no canvas, fall back to the plain look.
    if (!canvas || !button)
    {
        Look::Draw(component);
        return;
    }
    const Appearance& appearance = Current();
    const i16 width = component.Width();
    const bool disabled = !component.IsEnabled();
    if (::Bitmap* strip = appearance.Bitmap())
    {
        // Disabled beats down. The rows sit at multiples of the height: with a height of 20, up is
        // row 0, down is 20 and disabled is 40.
        const i16 row = disabled ? i16(2 * height) : button->IsDown() ? height : i16(0);
        const i16 middle = i16(strip->Width() - 2 * side);
        strip->Blit(Rect(0, row, side, height), Point(0, 0));
        // The strip's middle is tiled between the caps: a 60-wide strip with side 10 gives a
        // middle 40 wide, repeated over the 80 inner pixels of a 100-wide button.
        DrawTiled(*strip, Rect(side, row, middle, height), Rect(side, 0, i16(width - 2 * side), height));
        // The right cap comes from the strip's last side pixels and goes against the button's
        // right edge.
        strip->Blit(Rect(i16(strip->Width() - side), row, side, height), Point(i16(width - side), 0));
    }
    else
    {
        Color fill = appearance.GetBackColor();
        // Saturated subtraction stops each channel at 0: (50, 100, 200) minus 64 gives (0, 36,
        // 136).
        if (disabled)
            fill.SubtractSaturated(Color(64, 64, 64));
        else if (button->IsDown())
            fill.SubtractSaturated(Color(32, 32, 32));
        canvas->SetFillColor(fill);
        const Rect whole(component.Extent());
        canvas->FillRect(whole);
        canvas->FrameRect(whole);
    }
    // The content is drawn last, so it lies over the background.
    DrawContent(*button, appearance.GetFont(), iconSpace, offset, shift);
}

void ButtonLook::DrawContent(const Button& button, Font* font, i16 iconSpace, const Point& offset,
                             const Point& shift)
{
    const i16 height = button.Height();
    // For a button 100 wide with content 59 and no offset, x = 41 / 2 = 20.
    i16 x = i16((button.Width() - ContentWidth(button, font, iconSpace)) / 2 + offset.x);
    i16 y = offset.y;
    if (button.IsDown())
    {
        x = i16(x + shift.x);
        y = i16(y + shift.y);
    }
    if (Picture* picture = button.GetPicture())
    {
        // The picture is centred vertically: a 24-high button with a 16-high picture draws it 4
        // below y.
        picture->Draw(x, i16(y + (height - picture->Height()) / 2));
        // x moves past the picture and the gap so the caption follows it.
        x = i16(x + picture->Width() + iconSpace);
    }
    if (const char* caption = button.GetCaption())
        DrawTextAt(font, x, i16(y + (height - FontHeight(font)) / 2), caption);
}
