#pragma once

// The look of labels ("Label" look class). It starts transparent (".Opaque" fills the label with
// the back colour); a bitmap is tiled over the whole label. Over that the icon, centred in a strip
// as wide as itself at the left, and the text in the label's alignment and wrapping, vertically
// centred, in the look's font and the appearance's text colour (or the label's own colour).
//
// Properties, besides those of Look:
//   .IconSpace(N)        gap between icon and text (scaled); 0
//   .Shadow(stNormal)    one copy of the text in the back colour one pixel right and down (the bare
//                        key or an empty value means the same); .Shadow(stStroke) eight copies
//                        around the text, an outline; any other value changes nothing
//   .ShadowOpacity(N)    opacity of the copies (a plain integer, its low byte); the look's
//                        opacity when it is made
// A shadow makes the text one pixel (an outline two) wider and higher, and an outlined text is
// drawn one pixel in from the top-left corner.

#include "ui/looks/Look.h"

enum LabelShadow : u32
{
    stNone = 0,
    stNormal = 1,
    stStroke = 2,
};

class LabelLook : public Look
{
public:
    static constexpr const char* KindName = "Label";

    LabelLook(const Appearance& parent, const Node& node);
    LabelLook(const LabelLook& other) = default;
    ~LabelLook() override = default;

    bool ReadProperty(const Node& node) override;
    void Draw(Component& component) override;
    const char* Kind() const override { return KindName; }

    i16 IconSpace() const { return iconSpace; }
    LabelShadow Shadow() const { return shadow; }
    u8 ShadowOpacity() const { return shadowOpacity; }
    // The width and height the shadow adds: 0, 1 or 2.
    i16 ShadowExtra() const { return i16(shadow); }

private:
    i16 iconSpace = 0;
    LabelShadow shadow = stNone;
    u8 shadowOpacity = 255;
};
