#pragma once

// The look of push buttons ("Button" look class): a horizontal three-part picture strip with one row
// per state (up, down, disabled; a fourth row is the hit mask of a masked look), or without a strip
// a rectangle in the back colour, darkened by 32 while down and by 64 while disabled, outlined in the
// pen colour; over it the picture and the caption, centred, moved by the offset and, while down,
// by the shift.
//
// Properties, besides those of Look (values scaled by the design ratio; the defaults are not):
//   .Height(N)    height of one strip row and the button's preferred height; 20
//   .Side(N)      width of each end cap, also added once to the preferred width; 10
//   .IconSpace(N) gap between picture and caption; 3
//   .Offset(X, Y) .Shift(X, Y)   0, 0 and 1, 1
//   .Mask         the strip's fourth row is the hit mask (a bare key is true)
//   .Sound(Bank.Sound)   played at every click; looked up again at a click while it finds nothing,
//                 since the program's style is read before the world's sound banks are loaded
//   .Normal { ... } .Default { ... }   the appearances of other buttons and of a default button,
//                 copies of the look as read so far with the entry's own properties

#include "foundation/geometry/Point.h"
#include "foundation/geometry/Size.h"
#include "ui/looks/Look.h"

class Button;
class Font;
class Sound;

class ButtonLook : public Look
{
public:
    static constexpr const char* KindName = "Button";

    ButtonLook(const Appearance& parent, const Node& node);
    ButtonLook(const ButtonLook& other);
    ~ButtonLook() override;

    bool ReadProperty(const Node& node) override;
    // Disabled: the "Disabled" appearance when there is one; otherwise a default button the
    // "Default" appearance, else "Normal", else the look itself; any other button "Normal", else the
    // look itself.
    const Appearance* ChooseAppearance(const Component& component) const override;
    void Draw(Component& component) override;
    const char* Kind() const override { return KindName; }

    // The caption's width in the font of the appearance the button's state takes, with the picture
    // (and the icon space when there is a caption too), plus the side; the look's height.
    Size PreferredSize(const Button& button) const;
    // The strip a mask is read from: the bitmap of the "Default" appearance for a default button,
    // of "Normal" for another, else the look's own.
    ::Bitmap* MaskStrip(const Button& button) const;

    // The picture and caption of the button, centred in its rectangle, in the font and the canvas's
    // text colour; what every button draws over its background.
    static void DrawContent(const Button& button, Font* font, i16 iconSpace, const Point& offset,
                            const Point& shift);

    i16 Height() const { return height; }
    i16 Side() const { return side; }
    i16 IconSpace() const { return iconSpace; }
    const Point& Offset() const { return offset; }
    const Point& Shift() const { return shift; }
    bool HasMask() const { return mask != 0; }
    // The click sound; null when the name finds none (yet).
    ::Sound* Sound() const;
    const Appearance* Normal() const { return normal; }
    const Appearance* Default() const { return defaultAppearance; }

private:
    i16 height = 20;
    i16 side = 10;
    i16 iconSpace = 3;
    Point offset;
    Point shift = Point(1, 1);
    u8 mask = 0;
    const char* soundName = nullptr;
    mutable ::Sound* sound = nullptr;
    Appearance* normal = nullptr;
    Appearance* defaultAppearance = nullptr;
};
