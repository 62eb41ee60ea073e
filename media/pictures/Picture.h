#pragma once

// The base of everything drawn by name: bitmaps read from picture files and the icons cut from
// them. A picture draws itself onto the current canvas and answers for the colour and alpha of its
// pixels.
//
// Each question and Draw exist in two forms, with a Point and with two coordinates. Subclasses
// implement the coordinate forms; the Point forms convert. A subclass that overrides one form
// brings the other back into view with a using-declaration, so that callers reach both forms
// through any type.
//
// The name is not owned: it points into text that outlives the picture (its node's name, or a file
// name its picture set keeps). The size is 0 x 0 until the subclass knows it.

#include "foundation/Types.h"
#include "foundation/geometry/Point.h"
#include "foundation/geometry/Rect.h"
#include "foundation/geometry/Size.h"
#include "media/color/Color.h"

class Picture
{
public:
    explicit Picture(const char* name = nullptr) : name(name) {}
    virtual ~Picture() = default;

    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    virtual Color GetColor(const Point& point) { return GetColor(point.x, point.y); }
    virtual Color GetColor(i16 x, i16 y) = 0;
    virtual bool HasAlpha() = 0;
    // 0 transparent .. 255 opaque.
    virtual u8 Alpha(const Point& point) { return Alpha(point.x, point.y); }
    virtual u8 Alpha(i16 x, i16 y) = 0;
    // Draws the whole picture with its top-left corner at the point, onto the current canvas.
    virtual void Draw(const Point& point) { Draw(point.x, point.y); }
    virtual void Draw(i16 x, i16 y) = 0;

    const char* Name() const { return name; }
    void SetName(const char* newName) { name = newName; }
    // True when both pointers are the same (two nulls included), false when only one is null,
    // otherwise a case-sensitive comparison.
    bool IsNamed(const char* text) const;

    i16 Width() const { return size.width; }
    i16 Height() const { return size.height; }
    const Size& SizeRef() const { return size; }

    // Draws with the centre at the point; halves truncate toward zero.
    void DrawCentered(i16 x, i16 y);
    void DrawCentered(const Point& point);
    // Centred in an area of that size at (0, 0).
    void DrawCenteredIn(const Size& area);
    // Centred on the rectangle's centre.
    void DrawCenteredIn(const Rect& area);

protected:
    Size size;

private:
    const char* name;
};
