#pragma once

// The look of progress bars ("ProgressBar" look class). Its bitmap holds two rows of half its
// height, the empty bar above the full one, each cut into three columns of a third of its width:
// the ends are drawn as they are, the middle is tiled. The empty row covers the whole bar; the full
// row covers the filled part, its ends drawn no wider than a third of that part (at least 1 pixel)
// so that a short fill stays in proportion. Over that, when the bar's maximum is not 0, its text
// centred in the look's font. Without a bitmap only the text is drawn. The look starts transparent,
// since it paints no background of its own.
//
// Properties, besides those of Look:
//   .Shadow       the text is first drawn one pixel right and down in the back colour at opacity
//                 128 (a bare key is true; false by default)

#include "ui/looks/Look.h"

class ProgressBarLook : public Look
{
public:
    static constexpr const char* KindName = "ProgressBar";

    ProgressBarLook(const Appearance& parent, const Node& node);
    ProgressBarLook(const ProgressBarLook& other) = default;

    bool ReadProperty(const Node& node) override;
    void Draw(Component& component) override;
    const char* Kind() const override { return KindName; }

    bool HasShadow() const { return shadow != 0; }

private:
    u8 shadow = 0;
};
