#pragma once

// The look of the tabs of a page control ("PageTab" look class). So far it draws as a plain look; its
// own properties (Height, IconSpace, ExtraSpace) and its drawing come with the control.

#include "ui/looks/Look.h"

class PageTabLook : public Look
{
public:
    static constexpr const char* KindName = "PageTab";

    PageTabLook(const Appearance& parent, const Node& node) : Look(parent, node) {}
    PageTabLook(const PageTabLook& other) = default;

    const char* Kind() const override { return KindName; }
};
