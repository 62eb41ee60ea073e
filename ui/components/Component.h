#pragma once

// The base of every visual element: controls, frames, forms, dialogs and game screens.
//
// A component is normally built from a data-tree record whose name becomes its name and whose type
// names its class; it carries its rectangle and alignment, a caption, the look its form's style
// gives its class, visible, enabled and selected flags, its named events and actions, an optional
// timer, empty handlers for keys and the stylus, and the protocol by which it asks its Form to
// repaint it. Children, their layout, path lookup below a component and stylus forwarding come with
// Frame.
//
// Geometry. topLeft and size are the component's own; after its frame lays it out, `origin` is its
// top-left corner on its form's surface (topLeft + the offered area's corner - the frame's scroll
// offset + the frame's origin) and visibleRect the part of it that shows there, clipped to the
// frame's; ScreenRect is visibleRect moved by the form's place on the screen. A hidden component
// has an empty visibleRect.
//
// Repaint. InvalidateRect records a pending repaint at the nearest component that can repaint the
// area alone: one that is transparent, sits on a transparent form or is overlapped by a sibling
// (or an ancestor's sibling) hands the area to its frame instead. The form paints what is pending
// after the current event (Update paints this component's part at once); painting draws the
// component through DrawLook, which subclasses override to draw their content.
//
// Ownership and lifetime. A frame owns its children; forms delete themselves (Form). Names, types,
// captions and class names point into the loaded documents, which live for the whole run, and are
// never copied. Destruction: the component is hidden and leaves its frame, its form forgets it, the
// Application drops the calls queued for it, its timer is released, its own look deleted, then its
// actions and its events, and last it leaves its selection group.
//
// Handlers that may destroy the component they run on (an action deleting its own button, a form
// released by its own button) are expected: the code below that fires events or hands input on
// watches the components it goes on using (ComponentWatch) and stops when one has gone.

#include "foundation/Types.h"
#include "foundation/containers/ObjectList.h"
#include "foundation/containers/PointerArray.h"
#include "foundation/geometry/Point.h"
#include "foundation/geometry/Rect.h"
#include "foundation/geometry/Size.h"
#include "ui/components/LayoutItem.h"
#include "ui/components/SelectionMember.h"

#include <cstddef>

class Action;
class CharEvent;
class ChildBindings;
class ComponentWatch;
class Event;
class Form;
class Frame;
class KeyEvent;
class Look;
class Node;
class String;
class StylusEvent;
class Timer;

class Component : public LayoutItem, public SelectionMember
{
public:
    // Each takes the next id; with a parent it joins the parent (Frame::AddChild), takes the
    // parent's form and the parent's present client rectangle as its area.
    Component(Frame* parent, Alignment align);
    Component(Frame* parent, i16 width, i16 height, Alignment align);
    Component(Frame* parent, i16 x, i16 y, i16 width, i16 height);
    // alNone; the node's name, and as class name the node's "Class" property or else its type. Every
    // control factory follows this with LoadFrom.
    Component(Frame* parent, const Node& node);
    ~Component() override;

    // Stores the alignment; when it changed, the frame lays its items out again.
    void SetAlign(Alignment value) override;
    // Places the component in the offered area by its alignment (docked kinds cut their strip).
    void Layout(Rect& remaining) override;
    // Docked kinds and alFrame: the frame lays out again from this item; others lay themselves out
    // in their stored area.
    void RequestLayout() override;

    virtual const char* GetCaption() const { return caption; }
    // Nothing for the same pointer or an equal text; otherwise stores it and CaptionChanged.
    virtual void SetCaption(const char* text);
    virtual Size GetSize() const { return size; }
    // A negative width or height gives 0 x 0. Nothing when unchanged; otherwise stores both, fires
    // "Resize" and OnResize when the size changed, lets the frame repaint where the component was,
    // lays out again and repaints.
    virtual void SetBounds(const Point& newTopLeft, const Size& newSize);
    // Without a look false; else the look's transparency.
    virtual bool IsTransparent() const;
    virtual Component* FindChild(const char* childName, const char* childClass = nullptr) const;
    // The component a path names: "Frame" (the parent), "Form", "Self", "Core." followed by a path
    // from a form's name (Application::FindByPath), or the name of an ancestor; dotted paths go on
    // in what their first name found. Null when nothing matches.
    Component* FindComponent(const char* path);
    // Appends the children (of the class, when given; with deep, all descendants in pre-order).
    virtual void CollectChildren(PointerArray<Component>& list, const char* childClass, bool deep) const;
    // True for this component (a frame: also for every descendant).
    virtual bool Contains(const Component* component) const;
    virtual void Show();
    virtual void Hide();
    // Draws the component now in the rectangle (its own coordinates), through its form.
    virtual void PaintRect(const Rect& rect);
    void Paint() { PaintRect(Rect(size)); }
    // Records a pending repaint of the rectangle, in the component's own coordinates.
    virtual void InvalidateRect(const Rect& rect);
    // Repaints all of the component, or where it was when it is hidden.
    virtual void Redraw();
    void RefreshRect(const Rect& rect);
    void RefreshAll() { RefreshRect(Rect(size)); }
    // The form paints now what is pending for this component or an ancestor.
    void Update();

    // Reads the node: its header values (geometry and alignment), properties, then children.
    virtual void Load(const Node& node);
    // For components made in code: attaches the look and marks the component loaded.
    virtual void Loaded();
    // Takes the named children the class declares in its Bindings; called once the record is
    // loaded and every required one exists. Nothing here.
    virtual void BindChildren() {}
    virtual void ReadAlign(const Node& node);
    virtual void ClearLists();
    virtual void SetForm(Form* newForm);
    // Another component, or the form itself, wrote the rectangle (form coordinates) of the form's
    // surface: what a component keeps there between its paints (Form::AddKeeper) may be gone.
    // Nothing here.
    virtual void Overdrawn(const Rect&) {}
    // The built-in events ("Default", "Show", "Hide", "Resize", "Select"); null for others.
    virtual Event* CreateEvent(const char* eventName);
    // The built-in actions ("Show", "Hide", "Invalidate", "Refresh"); null for others.
    virtual Action* CreateAction(const char* actionName);
    // "Include" here; true when handled.
    virtual bool ReadChild(const Node& node);
    // The properties of every component; true when handled, false for a name a subclass may take.
    virtual bool ReadProperty(const Node& node);
    // The look draws the appearance of the component's state and its background; nothing without
    // a look. Controls override it to draw their content.
    virtual void DrawLook();
    virtual void CaptionChanged() { Invalidate(); }
    virtual void EnabledChanged() { Invalidate(); }
    virtual void LookChanged() { UpdateLook(); }
    // Takes what a subclass takes from a new look (a frame its border); nothing here.
    virtual void ApplyLook() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    // After "Resize" fired.
    virtual void OnResize() {}
    // Called by the component's own timer.
    virtual void OnTimer() {}

    // Input handlers answer true when they took the input. Positions are in screen coordinates.
    virtual bool KeyDown(KeyEvent& event);
    virtual bool KeyUp(KeyEvent& event);
    virtual bool Char(CharEvent& event);
    // A member of a selection group that is enabled and not selected selects itself and takes the
    // press.
    virtual bool StylusDown(StylusEvent& event);
    virtual bool StylusUp(StylusEvent& event);
    virtual bool StylusMove(StylusEvent& event);
    virtual bool StylusTap(StylusEvent& event);
    virtual bool StylusDoubleTap(StylusEvent& event);
    virtual bool StylusHold(StylusEvent& event);
    virtual bool StylusDrag(StylusEvent& event);
    // The press this component took is over.
    virtual void StylusEnd() {}

    bool IsSelected() const override { return selected != 0; }
    // Unchanged: nothing; otherwise stores it, OnSelectionChanged and "Select".
    void SetSelected(bool flag) override;
    // In a group the group selects it; otherwise SetSelected(true).
    void Select() override;
    // Invalidates.
    void OnSelectionChanged() override;
    Component* AsComponent() override { return this; }

    Component* LoadFrom(const Node& node);
    // LoadFrom, then, when the component has every child that the bindings require, of the classes
    // they take, lets the bindings store the children into their members, then BindChildren.
    // Otherwise each missing child is noted as a load warning, its form is marked incomplete (it
    // will not open) and false is returned; the component stays loaded but unbound.
    bool LoadAndBind(const Node& node, const ChildBindings& bindings);
    // The children the class binds (see ChildBindings); none here.
    static const ChildBindings Bindings;
    Component* Realize();
    // Every property through ReadProperty, then every child through ReadChild, in written order.
    void LoadBody(const Node& node);
    // LoadBody of the library's record of that name (the component's own name when none).
    void LoadDefinition(const char* definitionName = nullptr);

    const char* Name() const { return name; }
    void SetName(const char* text) { name = text; }
    bool IsNamed(const char* text) const;
    bool IsClass(const char* text) const;
    const char* ClassName() const { return className; }
    void SetClassName(const char* text);
    // SetCaption that always runs CaptionChanged, even for an equal text.
    void ForceCaption(const char* text);

    const Point& TopLeft() const { return topLeft; }
    const Size& Extent() const { return size; }
    i16 Width() const { return size.width; }
    i16 Height() const { return size.height; }
    const Point& Origin() const { return origin; }
    const Rect& VisibleRect() const { return visibleRect; }
    Rect ScreenRect() const;
    void SetPosition(const Point& point) { SetBounds(point, size); }
    void SetSize(const Size& newSize) { SetBounds(topLeft, newSize); }
    void Resize(i16 width, i16 height) { SetBounds(topLeft, Size(width, height)); }
    void SetWidth(i16 width) { SetBounds(topLeft, Size(width, size.height)); }
    void SetHeight(i16 height) { SetBounds(topLeft, Size(size.width, height)); }
    void SetBoundsRect(const Rect& rect) { SetBounds(rect.Origin(), rect.Size()); }

    // The own flag; with deep also every ancestor's.
    bool IsVisible(bool deep = false) const;
    bool IsEnabled(bool deep = false) const;
    void SetEnabled(bool flag);
    void Disable() { SetEnabled(false); }
    void SetVisible(bool flag);
    bool IsLoaded() const { return loaded != 0; }
    // The record's ".Stacked": the component lies over its siblings on purpose (a badge on a
    // picture, a caption over a bar), so that the fit check (app/host/FitCheck) lets them overlap.
    bool IsStacked() const { return stacked != 0; }
    Frame* Parent() const { return parent; }
    ::Form* GetForm() const { return form; }
    Look* GetLook() const { return look; }
    // Takes the look the form's style has for the class (or the component's own look).
    void UpdateLook();
    bool IsOverlapped() const;
    // This component or its nearest ancestor with the name; null when none.
    Component* FindAncestor(const char* ancestorName);

    // An existing timer gets the new period (which restarts its countdown); otherwise a running
    // timer of that period is made that calls OnTimer.
    void SetTimer(u32 periodMs);
    void KillTimer();
    Timer* TimerObject() const { return timer; }

    // A plain name is the component's own event or action (built-ins made on demand); a component
    // path, a dot and a name is looked up on that component. FindEvent(null) is the default event.
    Event* FindEvent(const char* path);
    Action* FindAction(const char* path);
    Event* DefaultEvent();
    // A new event appended to the component's events.
    Event* AddEvent(const char* eventName);
    // The component owns the action from now on.
    Action* AddAction(Action* action);
    // Fires an existing event (the default one for a null name) with this component, or the
    // argument, as argument; false when it does not exist or fired nothing.
    bool FireEvent(const char* eventName);
    bool FireEventOf(const char* eventName, void* argument);
    bool FireDefault(void* argument) { return FireEventOf(nullptr, argument); }
    // False when the event path does not resolve.
    bool Connect(const char* eventPath, Action* action);
    void ConnectDefault(Action* action);
    void ConnectDefaultTo(const char* actionPath);
    u16 EventCount() const { return events.Count(); }
    u16 ActionCount() const { return actions.Count(); }

    void Invalidate() { Redraw(); }
    void Refresh() { RefreshAll(); }
    // Scrolls the frame so that the component shows whole.
    void ScrollIntoView();

    // The names of the component and its ancestors, outermost first, joined by dots: where a
    // record's problems are reported.
    void AppendPath(String& text) const;

    // FindComponent over the first `length` characters of the path.
    Component* FindPath(const char* path, size_t length);

protected:
    // SetBounds' first step: takes the new bounds, and when the size changed fires "Resize" and
    // calls OnResize. False when the component was destroyed meanwhile (watched by `self`).
    bool TakeBounds(const Point& newTopLeft, const Size& newSize, const ComponentWatch& self);
    // The ancestor (from the parent up) with the name, or null.
    Component* FindNamedAncestor(const char* path, size_t length) const;
    // A single-part path names a child before an ancestor; none in the base.
    virtual Component* FindDirectChild(const char* childName, size_t length) const;
    // The rest of a dotted path whose head is none of "Frame" and "Form": after "Core" a form's
    // path, else below the ancestor of the head's name.
    virtual Component* FindBelowHead(const char* head, size_t headLength, const char* rest,
                                     size_t restLength);
    // Handles the heads "Frame", "Form" and "Core"; `found` tells whether the head was one of them.
    Component* FindFromHead(const char* head, size_t headLength, const char* rest, size_t restLength,
                            bool& found);
    // Looks the look up by the "Look" property and makes it the component's own.
    void ReadLook(const Node& node);
    void ReadConnect(const Node& node);
    void ReadInclude(const Node& node);

    const char* name = nullptr;
    const char* className = nullptr;
    const char* caption = nullptr;
    Point topLeft;
    Size size;
    Rect visibleRect;
    Point origin;
    u8 visible = 1;
    u8 enabled = 1;
    u8 selected = 0;
    u8 loaded = 0;
    u8 stacked = 0;
    Frame* parent = nullptr;
    ::Form* form = nullptr;
    Look* look = nullptr;
    Look* ownLook = nullptr;
    ObjectList<Event> events;
    ObjectList<Action> actions;
    Event* defaultEvent = nullptr;
    Timer* timer = nullptr;

private:
    friend class Frame;
    friend class Form;

    void Attach(Frame* newParent);
    Event* FindOwnEvent(const char* eventName) const;
    Action* FindOwnAction(const char* actionName) const;
};
