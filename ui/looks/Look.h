#pragma once

// The appearance of one window class in one style: an Appearance with the name of its style entry,
// the window class it was made for (the entry's type), the bevel margins that cut its bitmap into a
// nine-part frame, the border widths of the outline drawn when there is no bitmap (frames also keep
// them free inside), optional appearances for the disabled and the selected state, and the
// drawing of a component's background.
//
// Properties of a look entry, besides those of Appearance:
//   .Bevel(...) .Border(...)   one value for every side, two for left-right and top-bottom, four
//                              for left, top, right, bottom (scaled by the design ratio)
//   .Disabled { ... }          an appearance that starts as a copy of this look's appearance as
//   .Selected { ... }          read so far and takes the entry's own properties; a later one
//                              replaces an earlier one
//
// Every look knows its kind: the standard window class whose look type it is ("Window" for a plain
// look, "Button" for a ButtonLook, ...). A look class copies a look with its own type only when the
// kinds agree; a look of another kind is copied as a plain look (a style entry read before the alias
// of its type was registered stays plain, and so do its copies).
//
// Names and class names point into the loaded documents, which live as long as the program.

#include "foundation/geometry/Margins.h"
#include "ui/looks/Appearance.h"

class Component;
class Node;

class Look : public Appearance
{
public:
    static constexpr const char* KindName = "Window";

    // A copy of the parent appearance, named after the node (class name: its type); no bevel,
    // border or state appearances. The look classes load the node afterwards.
    Look(const Appearance& parent, const Node& node);
    // The default appearance and the names.
    Look(const char* name, const char* className);
    // The appearance, names, bevel and border, and deep copies of the state appearances; no current
    // appearance.
    Look(const Look& other);
    ~Look() override;

    bool ReadProperty(const Node& node) override;
    // After a look class applied a node; nothing here.
    virtual void OnLoaded(const Node& node);
    // After a look class copied the look without a node; nothing here.
    virtual void OnCopied();
    // A disabled component takes the disabled appearance, else a selected one the selected
    // appearance, when there is one; otherwise the look itself.
    virtual const Appearance* ChooseAppearance(const Component& component) const;
    // The chosen appearance becomes the current one and is applied to the current canvas.
    virtual void Apply(const Component& component);
    // The component's background in its own coordinates, with the current appearance: nothing at
    // opacity 0; the bitmap as a nine-part frame cut by the bevel; or else the rectangle inside the
    // border filled and the border outlined in the pen colour.
    virtual void Draw(Component& component);
    // The standard window class whose look type this is.
    virtual const char* Kind() const { return KindName; }

    const char* GetName() const { return name; }
    const char* GetClassName() const { return className; }
    bool IsNamed(const char* text) const;
    const Margins& Bevel() const { return bevel; }
    const Margins& GetBorder() const { return border; }
    void SetBevel(const Margins& margins) { bevel.Assign(margins); }
    void SetBorder(const Margins& margins) { border.Assign(margins); }
    // The appearance of the last Apply, or the look itself before any.
    const Appearance& Current() const { return current ? *current : *this; }
    const Appearance* Disabled() const { return disabled; }
    const Appearance* Selected() const { return selected; }

protected:
    // A new appearance from this look as read so far and the node, replacing (and deleting) the
    // one in the slot: how the state appearances of every look are read.
    void ReadStateAppearance(Appearance*& slot, const Node& node);
    // A deep copy of a state appearance, or null.
    static Appearance* CopyOf(const Appearance* appearance);

private:
    Margins bevel;
    Margins border;
    const Appearance* current = nullptr;
    Appearance* disabled = nullptr;
    Appearance* selected = nullptr;
    const char* name = nullptr;
    const char* className = nullptr;
};
