#pragma once

// The look of list boxes ("ListBox" look class): the look's bitmap drawn over the whole list box as
// a nine-part frame cut by its "Bevel"; without a bitmap a see-through look draws nothing and an
// opaque one draws as every look does (its border filled and outlined). The frame keeps the look's
// "Border" free inside, so the items and the bar sit within the bitmap's rim.

#include "ui/looks/Look.h"

class ListBoxLook : public Look
{
public:
    static constexpr const char* KindName = "ListBox";

    ListBoxLook(const Appearance& parent, const Node& node) : Look(parent, node) {}
    ListBoxLook(const ListBoxLook& other) = default;

    void Draw(Component& component) override;
    const char* Kind() const override { return KindName; }
};
