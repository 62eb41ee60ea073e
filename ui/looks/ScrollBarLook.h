#pragma once

// The look of scroll bars ("ScrollBar" look class): the bar's thickness, which is also the length
// of its arrow buttons and of the shortest slider, and the pictures of horizontal and vertical bars.
//
// Properties, besides those of Look (values scaled by the design ratio; the defaults are not):
//   .Size(N)   the bar's thickness; 15
//   .Side(N)   length of the slider picture's end caps; 10
//   .Horizontal { .DecButton(P); .IncButton(P); .Pane(P); .Slider(P); }
//   .Vertical { ... }
//              the pictures of bars of that orientation, each a picture path; a missing entry gives
//              none. The arrow buttons' pictures are strips of three frames (normal, pressed,
//              disabled); without one the bar makes plain buttons of its style's "Button" look.
//
// Drawing: the pane tiled over the whole bar (without a pane, the plain look's background), then
// the slider in three parts along the bar: its two caps as they are and its middle tiled between
// them (without a slider picture, a rectangle in the fore colour).
//
// The pictures are not owned: they belong to their picture sets.

#include "ui/looks/Look.h"

class Bitmap;

class ScrollBarLook : public Look
{
public:
    static constexpr const char* KindName = "ScrollBar";

    // The pictures of one orientation.
    struct Pictures
    {
        ::Bitmap* decButton = nullptr;
        ::Bitmap* incButton = nullptr;
        ::Bitmap* pane = nullptr;
        ::Bitmap* slider = nullptr;
    };

    ScrollBarLook(const Appearance& parent, const Node& node) : Look(parent, node) {}
    ScrollBarLook(const ScrollBarLook& other) = default;

    bool ReadProperty(const Node& node) override;
    void Draw(Component& component) override;
    const char* Kind() const override { return KindName; }

    i16 Size() const { return size; }
    i16 Side() const { return side; }
    const Pictures& Horizontal() const { return horizontal; }
    const Pictures& Vertical() const { return vertical; }

private:
    static void ReadPictures(Pictures& pictures, const Node& node);

    i16 size = 15;
    i16 side = 10;
    Pictures horizontal;
    Pictures vertical;
};
