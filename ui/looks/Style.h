#pragma once

// A named set of looks, one per window class: the style a form takes its components' looks from.
//
// Record: the entry "Window" is the style's default appearance, from which every look of the style
// starts; every other child entry, in order, becomes a look made by the look class its type names
// (an entry without a type has its name as its type, so "Button { ... }" makes a button look named
// "Button", and "Round : Button { ... }" a button look named "Round"). Where names repeat, the
// first look of a name is found.
//
// The name points into the record's document; the style owns its default appearance and its looks.

#include "foundation/containers/ObjectList.h"
#include "ui/looks/Appearance.h"

class Look;
class Node;

class Style
{
public:
    // The record's name, a default appearance, then Load.
    explicit Style(const Node& node);
    // An empty style of that name.
    explicit Style(const char* name);
    ~Style();

    Style(const Style&) = delete;
    Style& operator=(const Style&) = delete;

    // Reads "Window" into the default appearance, then appends a look for every other entry.
    void Load(const Node& node);

    // The first look of that name; null when none.
    Look* FindLook(const char* lookName) const;
    const Appearance& GetAppearance() const { return appearance; }
    Appearance& GetAppearance() { return appearance; }
    const char* Name() const { return name; }
    bool IsNamed(const char* text) const;
    const ObjectList<Look>& Looks() const { return looks; }
    // The style owns the look from now on.
    void AddLook(Look* look);
    void ClearLooks();

private:
    const char* name = nullptr;
    ObjectList<Look> looks;
    Appearance appearance;
};
