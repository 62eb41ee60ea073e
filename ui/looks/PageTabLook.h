#pragma once

// The look of the tabs of a page control ("PageTab" look class). It starts transparent: only the
// tab of the page shown is filled with the back colour and outlined in the pen colour over its
// whole rectangle. Without an icon the caption is centred over the whole tab; with one, the icon is
// centred in a strip "IconSpace" wide at the left and the caption centred in the rest.
//
// Properties, besides those of Look (scaled by the design ratio; the defaults are not):
//   .Height(N)       the tabs' height; 15
//   .IconSpace(N)    the strip of the icon; 15
//   .ExtraSpace(N)   added to the caption's width; 20

#include "ui/looks/Look.h"

class PageTabLook : public Look
{
public:
    static constexpr const char* KindName = "PageTab";

    PageTabLook(const Appearance& parent, const Node& node);
    PageTabLook(const PageTabLook& other) = default;

    bool ReadProperty(const Node& node) override;
    void Draw(Component& component) override;
    const char* Kind() const override { return KindName; }

    i16 Height() const { return height; }
    i16 IconSpace() const { return iconSpace; }
    i16 ExtraSpace() const { return extraSpace; }

private:
    i16 height = 15;
    i16 iconSpace = 15;
    i16 extraSpace = 20;
};
