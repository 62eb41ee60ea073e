#pragma once

// A top-level frame: every screen and dialog of the program. A form has no parent; it is listed in
// the Application's form list, in one of four layers (FormLayer), draws into an off-screen surface
// of its own, is opened and closed, may run modally, is activated, cycles the keyboard focus with
// Tab, offers keys the focused component leaves to its default and cancel buttons, and carries the
// Style its components take their looks from.
//
// Coordinates. A form's top-left is its place on the screen; its own origin is (0, 0), so the
// origins of its components are positions on its surface. Its visible region is the part of the
// screen where it is the topmost visible form.
//
// Repaint. Components queue paint requests with their form (a hidden form queues nothing); after
// each event the Application has every visible form paint what is pending into its surface, and
// each painted area is copied to the screen within the form's visible region, unless the present
// lock is raised (a frame raises it while it paints itself and its children, then copies once). A
// transparent form composes what shows through it from the surfaces of the forms below into its
// own surface.
//
// Lifetime. A form is made closed and hidden with a hold count of 1 and deletes itself when the
// count falls to 0 (Release); an owner drops a form by deleting it or by releasing its hold. A form
// running modally holds itself for the run, so a release during the run takes effect when the run
// ends. Deleting an open form hides it first, whatever CanClose says, and the Application hands the
// activation on.

#include "foundation/Types.h"
#include "foundation/containers/ObjectList.h"
#include "foundation/containers/PointerArray.h"
#include "ui/components/Frame.h"
#include "ui/components/SelectionGroup.h"
#include "ui/forms/FormLayer.h"
#include "ui/region/Region.h"

class BlockCanvas;
class PaintRequest;
class Style;

class Form : public Frame
{
public:
    Form(FormLayer layer, Alignment align);
    Form(FormLayer layer, i16 width, i16 height, Alignment align);
    Form(FormLayer layer, i16 x, i16 y, i16 width, i16 height);
    Form(FormLayer layer, const Node& node);
    ~Form() override;

    // A screen lays itself out on a copy of the rectangle, other layers on the rectangle itself
    // (so that docked forms narrow it for the forms above); then its children.
    void Layout(Rect& remaining) override;
    // A form docked to an edge has the Application sort and lay out the forms from itself up; any
    // other form lays out only itself. Then the visible regions are computed anew.
    void RequestLayout() override;
    // Moves or resizes the form; a visible one shows at its new place and uncovers where it was.
    void SetBounds(const Point& newTopLeft, const Size& newSize) override;
    // Opens the form (activates it when it is open already); a modal form runs the main loop until
    // it is closed.
    void Show() override;
    // Closes the form, and first every popup opened from one of its components (Opener).
    void Hide() override;
    void Redraw() override;
    // Adds "Open" and "Close".
    Action* CreateAction(const char* actionName) override;
    // "Modal" and "Style".
    bool ReadProperty(const Node& node) override;
    // A transparent form first composes the forms below it.
    void DrawLook() override;
    void LookChanged() override;
    void OnResize() override;
    // The focused component first, then the visible key buttons in the order they were added.
    bool KeyDown(KeyEvent& event) override;
    bool KeyUp(KeyEvent& event) override;
    // Tab moves the focus; other characters go as keys do.
    bool Char(CharEvent& event) override;
    // A disabled form takes no press; otherwise it activates itself and hands the press on.
    bool StylusDown(StylusEvent& event) override;
    // Also forgets the component's focus and its pending repaints.
    void RemoveChild(Component* component) override;

    // Whether the form may close now; true here.
    virtual bool CanClose();
    // After the active flag changed; nothing here.
    virtual void ActiveChanged() {}
    // A press outside the form: a popup closes and lets it through; any other form swallows it
    // when modal.
    virtual bool StylusOutside(StylusEvent& event);
    // The component a popup was opened from (a combo box for its list), null for a form that
    // stands alone. The popup closes with the opener's form: left open, it would float over what
    // lies beneath and act for a form that is gone.
    virtual Component* Opener() const { return nullptr; }

    // At most 255 holds at once; each Release needs its hold (Verify).
    void Hold();
    // At 0 the form deletes itself: nothing of it may be used after a Release that may be the last.
    void Release();
    u8 HoldCount() const { return holdCount; }
    // A record that lacks a child its form or one of its controls requires leaves the form
    // incomplete: Application::CreateForm releases it instead of handing it out, so it never opens.
    void MarkIncomplete() { incomplete = 1; }
    bool IsIncomplete() const { return incomplete != 0; }

    void Open() { Show(); }
    // When open and CanClose agrees, Hide.
    void Close();
    void HideVirtual() { Hide(); }
    bool IsOpen() const { return open != 0; }
    bool IsActive() const { return active != 0; }
    bool IsModal() const { return modal != 0; }
    void SetModal(bool flag) { modal = flag ? 1 : 0; }
    FormLayer Layer() const { return layer; }
    // A passive form that yields to modal dialogs: while one is open it stands beneath the
    // dialogs (above the screens), so that it never covers the question being asked.
    bool YieldsToModal() const { return yieldsToModal != 0; }
    void SetYieldsToModal(bool flag) { yieldsToModal = flag ? 1 : 0; }
    void Activate();

    Style* GetStyle() const { return style; }
    // Every component takes its look from the new style.
    void SetStyle(Style* newStyle);

    SelectionGroup& FocusGroup() { return focusGroup; }
    Component* Focused() const;
    void FocusNext() { MoveFocus(true); }
    void FocusPrevious() { MoveFocus(false); }
    void AddKeyButton(Component* button);
    void RemoveKeyButton(Component* button);
    u16 KeyButtonCount() const { return keyButtons.Count(); }
    Component* KeyButtonAt(u16 index) const { return keyButtons.At(index); }

    // Repaint machinery (see above); rectangles are in form coordinates unless named otherwise.
    void AddPaintRequest(Component* component, const Rect& rect);
    void PaintPending();
    void PaintPendingOf(const Component* component);
    void DropPaintRequests();
    u16 PendingPaintCount() const { return pendingPaints.Count(); }
    // A repaint of the component, or of a frame holding it, waits.
    bool HasPendingPaintsOf(const Component* component) const;
    void PaintComponent(Component* component, const Rect& rect);
    void Lock();
    void Unlock();
    void Repaint(const Rect& rect, bool force = false);
    void RepaintAll(bool force = false) { Repaint(Rect(size), force); }
    void PresentAll() { Present(Rect(size)); }
    void Present(const Rect& rect);
    // A component that keeps pixels in the surface between its paints (a scroll view its picture)
    // hears of every write there that is not its own through Component::Overdrawn: every other
    // component's paint, and the surface made anew. It removes itself before it goes. False when
    // the list of keepers could not grow: the component then hears nothing and keeps nothing.
    [[nodiscard]] bool AddKeeper(Component* keeper);
    void RemoveKeeper(Component* keeper);
    // The rectangle (form coordinates) of the surface was written by the component, or made anew
    // (no writer): every keeper but the writer hears of it.
    void SurfaceWritten(const Rect& rect, const Component* writer);
    // Copies into the current canvas, under its clip, what the visible forms below show there.
    void DrawBackground();
    // Every visible, transparent form above this one repaints the screen rectangle.
    void RefreshTransparentAbove(const Rect& screenRect);
    // A visible form's visible region becomes the covering region within its screen rectangle,
    // which leaves the covering region; a hidden form's becomes empty.
    void ClipVisible(Region& covering);

    const Region& VisibleRegion() const { return visibleRegion; }
    BlockCanvas& Surface() const { return *surface; }
    u8 PresentLock() const { return presentLock; }
    u16 SortKey() const { return sortKey; }
    void SetSortKey(u16 key) { sortKey = key; }

private:
    void Construct(FormLayer formLayer);
    void MoveFocus(bool forward);
    // The screen rectangle of a rectangle in a component's coordinates, clipped to the component.
    Rect ScreenRectOf(const Component* component, const Rect& rect) const;
    void DeletePendingPaintsOf(const Component* component);
    // Clears the form link of every component below the frame.
    static void ForgetForm(const Frame& frame);
    bool IsDockedToEdge() const { return LayoutItem::IsDocked(align); }

    SelectionGroup focusGroup;
    FormLayer layer = FormLayer::Screen;
    u8 open = 0;
    u8 active = 0;
    u8 modal = 0;
    u8 yieldsToModal = 0;
    u8 holdCount = 1;
    u8 incomplete = 0;
    Style* style = nullptr;
    PointerArray<Component> keyButtons;
    // Rarely more than one.
    PointerArray<Component> keepers;
    u8 presentLock = 0;
    BlockCanvas* surface = nullptr;
    Region visibleRegion;
    ObjectList<PaintRequest> pendingPaints;
    u16 sortKey = 0;

    friend class Application;
};
