#pragma once

// A component that owns child components: it creates them from the child records of its own
// record, lays them out by their alignments inside its border (with spacers docked between them),
// scrolls them, finds them by name and path, paints them above itself and hands stylus input to
// the topmost child under the stylus. Form, title bars, menu bars, scroll frames, list boxes, panels
// and most game controls derive from it; the "Frame" control class makes a plain one.
//
// Children are kept in stacking order, the first at the bottom; they are also the layout items
// together with the spacers, laid out in layout order: alFrame items first, then the docked items
// (children and spacers alike) in the order they were made, then alClient items, then alNone and
// alCenter items. A layout pass starts from the item that changed, with the area that item was
// offered last time, so a change of one docked item lays out only it and the items after it; a
// request for an item the running pass has still to reach costs nothing, and one for an earlier
// item restarts the running pass there.
//
// Lookups by path never climb past a frame with a dotted path: "A.B" asked of a frame looks for a
// child A; "*.B" asks every child in stacking order.
//
// The frame owns its children and spacers. On destruction it first cuts their links to itself (and
// to the form, when it has none), so that they do not call back into it.

#include "foundation/Types.h"
#include "foundation/containers/ObjectList.h"
#include "foundation/containers/ReferenceList.h"
#include "foundation/geometry/Margins.h"
#include "ui/components/Component.h"

class Spacer;

class Frame : public Component
{
public:
    Frame(Frame* parent, Alignment align);
    Frame(Frame* parent, i16 width, i16 height, Alignment align);
    Frame(Frame* parent, i16 x, i16 y, i16 width, i16 height);
    Frame(Frame* parent, const Node& node);
    ~Frame() override;

    // Places the frame, then lays its own items out.
    void Layout(Rect& remaining) override;
    // Without a look true: a plain frame draws nothing of its own.
    bool IsTransparent() const override;
    Component* FindChild(const char* childName, const char* childClass = nullptr) const override;
    void CollectChildren(PointerArray<Component>& list, const char* childClass, bool deep) const override;
    bool Contains(const Component* component) const override;
    // The frame and then every child, bottom to top, with the screen updated once for all of them.
    void PaintRect(const Rect& rect) override;
    void Load(const Node& node) override;
    void Loaded() override;
    void ClearLists() override;
    void SetForm(Form* newForm) override;
    // Adds "Scroll" and "ClientChange".
    Event* CreateEvent(const char* eventName) override;
    // "Include", then "Space" children as spacers, then controls of the registered class the
    // child's type names.
    bool ReadChild(const Node& node) override;
    // "NoClient" and "Border".
    bool ReadProperty(const Node& node) override;
    void LookChanged() override;
    // Takes the border from the look.
    void ApplyLook() override;
    // The press goes to the topmost visible child under the stylus that takes it, which then
    // receives the rest of the gesture.
    bool StylusDown(StylusEvent& event) override;
    bool StylusUp(StylusEvent& event) override;
    bool StylusMove(StylusEvent& event) override;
    bool StylusTap(StylusEvent& event) override;
    bool StylusDoubleTap(StylusEvent& event) override;
    bool StylusHold(StylusEvent& event) override;
    bool StylusDrag(StylusEvent& event) override;
    void StylusEnd() override;

    virtual void AddChild(Component* component);
    virtual void RemoveChild(Component* component);
    // Called before "ClientChange" fires; nothing here.
    virtual void OnClientChange() {}

    void AddSpacer(Spacer* spacer);
    void RemoveSpacer(Spacer* spacer);

    const ObjectList<Component>& Children() const { return children; }
    const ObjectList<Spacer>& Spacers() const { return spacers; }
    u16 ChildCount() const { return children.Count(); }
    Component* ChildAt(u16 index) const { return children.At(index); }
    const Margins& Border() const { return border; }
    const Rect& ClientRect() const { return clientRect; }
    const Point& ScrollOffset() const { return scrollOffset; }
    Component* Captured() const { return captured; }
    bool IsNoClient() const { return noClient != 0; }

    // Nothing when equal; otherwise stores it and lays the children out again.
    void SetBorder(const Margins& margins);
    // Nothing when equal; otherwise stores it, lays out, repaints and fires "Scroll".
    void ScrollTo(const Point& offset);
    void Relayout() { LayoutChildren(nullptr); }
    // A layout pass from the item (the first when null); see above.
    void LayoutChildren(LayoutItem* from);
    // Moves the child to that place in the stacking order; an index at or past the end places it
    // last. Nothing when it is not a child or already there.
    void MoveChild(Component* child, u16 index);
    // The child just below, or just above, the sibling; nothing when they are the same or the
    // sibling is no child.
    void PlaceBefore(Component* child, Component* sibling);
    void PlaceAfter(Component* child, Component* sibling);
    void DeleteChildren();
    // True when a child other than `exclude` shows over the component's visible rectangle, here or
    // in a frame further up.
    bool Overlaps(const Component* component, const Component* exclude) const;

protected:
    // After a paint (the rectangle shown, in form coordinates): lowers the form's present lock
    // raised for it and, when that was the last, copies the rectangle to the screen. A frame that
    // knows its paint changed less may copy less.
    virtual void PresentPainted(Form& paintForm, const Rect& shown);
    // A single-part path names a direct child; under a dotted head, "*" searches the rest in every
    // child, and any other head names a direct child.
    Component* FindDirectChild(const char* childName, size_t length) const override;
    Component* FindBelowHead(const char* head, size_t headLength, const char* rest,
                             size_t restLength) override;

private:
    void Construct();
    Rect InnerRect() const;
    void SortLayoutItems();

    ObjectList<Component> children;
    ObjectList<Spacer> spacers;
    ReferenceList<LayoutItem> layoutItems;
    i32 layoutCursor = -1;
    Margins border;
    Rect clientRect;
    Point scrollOffset;
    Component* captured = nullptr;
    u8 noClient = 0;
};
