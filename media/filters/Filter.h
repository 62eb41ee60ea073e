#pragma once

// Pixel filters: what drawing puts into an RGB565 surface.
//
// A canvas may carry one filter. Pen drawing at full opacity hands each pixel to PutColor, copies
// between canvases pass each source pixel through TransformPixel, and pictures pass their pixels
// through ApplyPixel before they are stored or blended. A filter transforms colours (ApplyColor,
// on 8-bit components) and pixels (ApplyPixel, on RGB565 values); the base defines each of the two
// through the other, so every concrete filter overrides at least one of them, which the
// ConcreteFilter concept checks at compile time for every filter class. ApplyColor and ApplyPixel
// depend on the value given and the filter's settings alone, so that a picture may filter each
// entry of its palette once rather than each pixel. PutColor and PutPixel
// decide what a drawn colour or pixel does to the destination; by default they store the
// transformed value, and the classes that change only the destination (add, subtract, invert)
// ignore what is drawn.
//
// Filters are made by code, cloned, or built from a data-tree node through a FilterClass. The
// instance name points into the node's document (or a literal) and is not owned. Neither Filter
// nor ColorFilter is made for its own sake.

#include "foundation/Types.h"
#include "media/color/Color.h"

#include <type_traits>

class Node;

class Filter
{
public:
    virtual ~Filter() = default;

    Filter(const Filter&) = delete;
    Filter& operator=(const Filter&) = delete;

    // A new filter of the same class and settings without an instance name, or null for a class
    // that cannot copy itself.
    virtual Filter* Clone() const;
    // Writes into the destination what drawing the colour produces; the base stores the packed
    // ApplyColor of the colour.
    virtual void PutColor(u16& destination, const Color& color);
    // The base stores ApplyPixel of the source.
    virtual void PutPixel(u16& destination, u16 source);
    // The base packs the colour, applies ApplyPixel and unpacks the result.
    virtual void ApplyColor(Color& color);
    // The base unpacks the pixel, applies ApplyColor and packs the result.
    virtual void ApplyPixel(u16& pixel);
    virtual Color TransformColor(const Color& color);
    virtual u16 TransformPixel(u16 pixel);

    const char* Name() const { return name; }
    // True when the name pointer is the text pointer (two nulls included); false when only one is
    // null; otherwise a case-sensitive comparison.
    bool Matches(const char* text) const;

protected:
    Filter() = default;
    explicit Filter(const char* name) : name(name) {}
    // The node's name becomes the instance name.
    explicit Filter(const Node& node);

private:
    const char* name = nullptr;
};

// A filter class that overrides at least one of the two transforms, so that the base's definitions
// of each through the other never call each other for ever.
template <class T>
concept ConcreteFilter = std::is_base_of_v<Filter, T> &&
    (!std::is_same_v<decltype(&T::ApplyColor), void (Filter::*)(Color&)> ||
     !std::is_same_v<decltype(&T::ApplyPixel), void (Filter::*)(u16&)>);
