#pragma once

// The look of menu bars ("MenuBar" look class): the bar's thickness and its background.
//
// Properties, besides those of Look (values scaled by the design ratio; the defaults are not):
//   .Size(N)   the bar's width and height, of which its docking stretches one; 19
// The look's border is 2 on every side unless the entry gives one.
//
// Drawing: the look's bitmap as a nine-part frame cut by the bevel over the whole bar; without a
// bitmap, as a plain look.

#include "ui/looks/Look.h"

class MenuBarLook : public Look
{
public:
    static constexpr const char* KindName = "MenuBar";

    MenuBarLook(const Appearance& parent, const Node& node);
    MenuBarLook(const MenuBarLook& other) = default;

    bool ReadProperty(const Node& node) override;
    const char* Kind() const override { return KindName; }

    i16 Size() const { return size; }

private:
    i16 size = 19;
};
