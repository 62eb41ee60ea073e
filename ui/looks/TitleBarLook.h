#pragma once

// The look of a dialog's title bar ("TitleBar" look class): its height, and the caption drawn in the
// active appearance while the bar's form is active and in the inactive one otherwise (the look's
// own appearance where one is not given), aligned, moved by the offset and optionally over a
// shadow one pixel down and right. The bar draws no background: what lies under the caption is
// what the dialog drew there, so the look starts transparent (".Opaque" undoes that).
//
// Properties, besides those of Look:
//   .Align(taLeft|taRight|taCenter)  centred by default; a bare key is taLeft
//   .Height(N)                       scaled; 20 by default, a bare key 0
//   .Offset(X, Y)                    scaled
//   .Shadow(Bool)                    a bare key is true
//   .ShadowColor(...)                black by default
//   .Active { ... } .Inactive { ... }  appearances that start as copies of the look as read so far

#include "foundation/datatree/Alignment.h"
#include "foundation/geometry/Point.h"
#include "ui/looks/Look.h"

class TitleBarLook : public Look
{
public:
    static constexpr const char* KindName = "TitleBar";

    TitleBarLook(const Appearance& parent, const Node& node);
    TitleBarLook(const TitleBarLook& other);
    ~TitleBarLook() override;

    bool ReadProperty(const Node& node) override;
    void Draw(Component& component) override;
    const char* Kind() const override { return KindName; }

    i16 Height() const { return height; }
    TextAlignment Align() const { return align; }
    const Point& Offset() const { return offset; }
    bool HasShadow() const { return shadow != 0; }
    const Color& ShadowColor() const { return shadowColor; }
    const Appearance* Active() const { return active; }
    const Appearance* Inactive() const { return inactive; }

private:
    TextAlignment align = taCenter;
    i16 height = 20;
    Point offset;
    u8 shadow = 0;
    Color shadowColor;
    Appearance* active = nullptr;
    Appearance* inactive = nullptr;
};
