/*
 * Implements the top-level form. Construction registers the form with the current Application and
 * gives it an off-screen surface; destruction hides it when open, unlists it and cuts every
 * component's link to it. Layout, SetBounds and RequestLayout keep its screen place and visible
 * region current, and Show and Hide open and close it, with a nested event loop for a modal form.
 * Components queue PaintRequests that PaintPending later runs into the surface, and Present copies
 * painted rectangles to the screen only within the visible region and only while the present lock
 * is 0. Many steps watch the form with ComponentWatch because the handlers they call may delete
 * it.
 */
#include "ui/forms/Form.h"

#include "foundation/RunLog.h"
#include "foundation/Verify.h"
#include "foundation/datatree/Node.h"
#include "foundation/text/String.h"
#include "media/canvas/BlockCanvas.h"
#include "media/canvas/ScreenCanvas.h"
#include "ui/actions/MethodAction.h"
#include "ui/app/Application.h"
#include "ui/app/ApplicationMonitor.h"
#include "ui/components/ComponentWatch.h"
#include "ui/events/CharEvent.h"
#include "ui/events/KeyEvent.h"
#include "ui/forms/PaintRequest.h"
#include "ui/looks/StyleManager.h"

#include <cstring>

namespace
{
// The character code Char treats as Tab: it moves the focus and is never offered to components.
constexpr i8 TabCharacter = 9;

// "form shown Buttons", "form closed Buttons".
void LogForm(const char* what, const Form& form)
{
    if (!RunLog::IsInstalled())
        return;
    String line;
    // Each Append answers whether it succeeded; a failure or a null CStr skips the note, and a
    // nameless form logs the prefix alone.
    if (line.Append(what) && line.Append(form.Name() ? form.Name() : "") && line.CStr())
        RunLog::Note(line.CStr());
}

bool IsText(const char* text, const char* literal)
{
    // A null text never matches.
    return text && std::strcmp(text, literal) == 0;
}

// Offers the key to the focused component, then to every visible key button in the order they were
// added, until one takes it. The handlers may close or delete the form.
template <class Handler> bool OfferKey(Form& form, Handler handle)
{
    // If a handler deletes the form the watch turns false, which ends the button loop before
    // keyButtons is read again.
    ComponentWatch self(&form);
    if (Component* focused = form.Focused())
        if (handle(*focused))
            return true;
    // The count is read again on each pass, so buttons that a handler removes shorten the loop.
    for (u16 i = 0; self && i < form.KeyButtonCount(); ++i)
    {
        Component* button = form.KeyButtonAt(i);
        if (button->IsVisible(true) && handle(*button))
            return true;
    }
    return false;
}

// An open popup opened from a component of the form; null when there is none.
Form* OpenPopupOf(const Application& application, const Form& form)
{
    // Answers the first match in the application's form order; Hide calls it again until none is
    // left, so several popups close one at a time.
    for (Form* other : application.Forms())
    {
        const Component* opener = other->Opener();
        // The form itself, closed forms and forms without an opener are excluded.
        if (other != &form && other->IsOpen() && opener && opener->GetForm() == &form)
            return other;
    }
    return nullptr;
}
} // namespace

// Each constructor builds the frame with no parent and then runs Construct to finish the form
// part.
Form::Form(FormLayer layer, Alignment align) : Frame(nullptr, align)
{
    Construct(layer);
}

Form::Form(FormLayer layer, i16 width, i16 height, Alignment align) : Frame(nullptr, width, height, align)
{
    Construct(layer);
}

Form::Form(FormLayer layer, i16 x, i16 y, i16 width, i16 height) : Frame(nullptr, x, y, width, height)
{
    Construct(layer);
}

Form::Form(FormLayer layer, const Node& node) : Frame(nullptr, node)
{
    Construct(layer);
}

void Form::Construct(FormLayer formLayer)
{
    layer = formLayer;
    // The form is its own form link, starts hidden, and gets an empty surface that Show sizes.
    form = this;
    visible = 0;
    surface = new BlockCanvas();
    // Without an Application the form is left unlisted and its area is not set here.
    if (Application* application = Application::Current())
    {
        application->AddForm(this);
        application->ResortForms();
        // The client rectangle at construction becomes the area that RequestLayout lays a
        // non-docked form out in.
        area = application->ClientRect();
    }
}

Form::~Form()
{
    if (Application* application = Application::Current())
    {
        // Whatever CanClose says: a deleted form must not stay open, active or listed.
        if (open)
            Hide();
        // Removal comes after Hide, so Hide's region and activation updates run while the form is
        // still listed.
        application->RemoveForm(this);
    }
    delete surface;
    surface = nullptr;
    // Below here only the frame is left: nothing of the tree may reach the form part any more, not
    // even a component that one branch deletes in another while the children go (a page takes its
    // tab from the tabs frame).
    ForgetForm(*this);
    // The queued requests are deleted along with the list.
    pendingPaints.DeleteAll();
    keyButtons.Clear();
}

// Recurses into nested frames, so every descendant loses its form link, and not only the direct
// children.
void Form::ForgetForm(const Frame& frame)
{
    for (Component* child : frame.Children())
    {
        child->form = nullptr;
        // Only frames have children to descend into; any other component ends the branch.
        if (const auto* inner = dynamic_cast<const Frame*>(child))
            ForgetForm(*inner);
    }
}

void Form::Layout(Rect& remaining)
{
    ComponentWatch self(this);
    if (layer == FormLayer::Screen)
    {
        // The copy absorbs any narrowing, so the layers above see the rectangle as it was before
        // the screen.
        Rect copy = remaining;
        Component::Layout(copy);
    }
    else
        Component::Layout(remaining);
    // Component::Layout may run handlers that delete the form.
    if (!self)
        return;
    if (visible)
    {
        // A form's top-left is its place on the screen; an alNone form keeps the one it was given.
        if (align != alNone)
            topLeft = origin;
        visibleRect = Rect(size);
    }
    // The origin goes back to (0, 0), so the origins of the children are surface positions.
    origin = Point();
    Relayout();
}

void Form::RequestLayout()
{
    Application* application = Application::Current();
    ComponentWatch self(this);
    if (IsDockedOrFrame() && application)
        application->SortForms(this);
    else
    {
        // A floating form lays out in a copy of its area, so its own layout never narrows the
        // stored area.
        Rect own = area;
        Layout(own);
    }
    // Runs on both paths, because either one may have moved the form.
    if (self && application)
        application->ComputeVisibleRegions();
}

void Form::SetBounds(const Point& newTopLeft, const Size& newSize)
{
    // A negative size counts as empty: (-5, 20) becomes (0, 0), not (0, 20).
    if (newSize.width < 0 || newSize.height < 0)
    {
        SetBounds(newTopLeft, Size(0, 0));
        return;
    }
    // When nothing changes, nothing is laid out or invalidated.
    if (newTopLeft.Equals(topLeft) && newSize.Equals(size))
        return;
    // A hidden form only stores the bounds and lays out; it has nothing on screen to uncover.
    if (!visible)
    {
        topLeft = newTopLeft;
        size = newSize;
        RequestLayout();
        return;
    }
    ComponentWatch self(this);
    // The old screen rectangle, kept so that transparent forms above can refresh where the form
    // was.
    const Rect oldScreen(topLeft, size);
    const bool resized = !newSize.Equals(size);
    // A false answer from TakeBounds ends the move here.
    if (!TakeBounds(newTopLeft, newSize, self))
        return;
    const Region before(visibleRegion);
    RequestLayout();
    if (!self)
        return;
    // What was visible before but is not now. Example: moving a 100-wide form 30 px to the right
    // uncovers a 30-px strip on its left.
    const Region uncovered = before.Subtracted(visibleRegion);
    // A same-size move of an opaque form keeps its surface pixels; a resized form, or a
    // transparent one that shows what lies below, must repaint.
    if (IsTransparent() || resized)
        Invalidate();
    if (!self)
        return;
    RefreshTransparentAbove(oldScreen);
    if (Application* application = Application::Current())
    {
        // Both the new place and the uncovered area are marked dirty for the next screen update.
        application->AddDirtyRegion(visibleRegion);
        application->AddDirtyRegion(uncovered);
    }
}

void Form::Show()
{
    Application* application = Application::Current();
    // Showing a form that is already open only activates it and never starts a second modal run.
    if (open)
    {
        Activate();
        return;
    }
    ComponentWatch self(this);
    // Set before logging and Activate, so handlers see the form as open.
    open = 1;
    LogForm("form shown ", *this);
    // The surface is sized only when the form opens; OnResize keeps it sized while the form is
    // open.
    surface->Resize(size);
    // Keepers hear that the whole surface is new.
    SurfaceWritten(Rect(size), nullptr);
    Activate();
    if (!self)
        return;
    // Raised so that paints during Component::Show stay in the surface instead of each being
    // copied to the screen.
    Lock();
    Component::Show();
    if (!self)
        return;
    // Lowered without presenting: what was painted reaches the screen at the next update.
    if (presentLock > 0)
        --presentLock;
    if (IsDockedToEdge())
    {
        Invalidate();
        if (application)
            application->AddDirtyRect(area);
    }
    if (!modal || !application || !self)
        return;
    // Held before the loop; the matching Release after RemoveModal may be the one that deletes the
    // form.
    Hold();
    application->AddModal(this);
    application->Run();
    // Events are processed here until the form is hidden or deleted, the application quits, or its
    // starved flag is set.
    while (self && IsVisible() && !application->IsQuitting() && !application->starved)
        application->ProcessEvents();
    // A form deleted during the run touches nothing more.
    if (!self)
        return;
    application->RemoveModal(this);
    Release();
}

void Form::Hide()
{
    if (!open)
        return;
    Application* application = Application::Current();
    ComponentWatch self(this);
    // Each closed popup stops matching because it is no longer open, so the loop ends when none is
    // left; a popup's Hide may delete this form.
    if (application)
        while (Form* popup = OpenPopupOf(*application, *this))
        {
            popup->Hide();
            if (!self)
                return;
        }
    // Cleared before Component::Hide, so handlers see the form closed and a re-entrant Hide
    // returns at once.
    open = 0;
    LogForm("form closed ", *this);
    Component::Hide();
    if (!self)
        return;
    if (application)
    {
        if (IsDockedToEdge())
            application->AddDirtyRect(area);
        // A hidden form must not remain the application's pressed form.
        if (application->pressedForm == this)
            application->pressedForm = nullptr;
        if (modal && application->ModalOpen())
        {
            // Forms that yielded to modal forms may take their place above the dialogs again.
            application->ResortForms();
            for (Form* other : application->Forms())
                if (other->YieldsToModal() && other->IsOpen())
                    application->AddDirtyRect(other->ScreenRect());
        }
        application->ComputeVisibleRegions();
        // Only an active form gives up the activation, and only after the regions are computed.
        if (active)
            application->ActivateForm(nullptr);
    }
    if (!self)
        return;
    // The surface is cleared and keepers hear that all of it was rewritten.
    surface->Clear();
    SurfaceWritten(Rect(size), nullptr);
}

void Form::Redraw()
{
    // A visible form repaints itself through its own request queue.
    if (visible)
    {
        InvalidateRect(Rect(size));
        return;
    }
    ComponentWatch self(this);
    // A hidden form paints nothing itself: the transparent forms above refresh over its rectangle,
    // and its visible region is marked dirty.
    RefreshTransparentAbove(Rect(topLeft, size));
    Application* application = Application::Current();
    if (self && application)
        application->AddDirtyRegion(visibleRegion);
}

Action* Form::CreateAction(const char* actionName)
{
    // Frame's actions come first; a name that is not known answers null.
    if (Action* action = Frame::CreateAction(actionName))
        return action;
    // Each action is built when first asked for and registered through AddAction.
    if (IsText(actionName, "Open"))
        return AddAction(new MethodAction<Form>("Open", this, &Form::Open));
    if (IsText(actionName, "Close"))
        return AddAction(new MethodAction<Form>("Close", this, &Form::Close));
    return nullptr;
}

bool Form::ReadProperty(const Node& node)
{
    if (Frame::ReadProperty(node))
        return true;
    if (node.IsName("Modal"))
    {
        // true is the fallback passed for a missing value.
        modal = node.GetBoolean(0, true) ? 1 : 0;
        return true;
    }
    if (node.IsName("Style"))
    {
        StyleManager* styles = StyleManager::Current();
        // Without a StyleManager the style becomes null.
        SetStyle(styles ? styles->FindStyle(node.GetText(0)) : nullptr);
        return true;
    }
    return false;
}

void Form::DrawLook()
{
    // Composes the forms below first, so the look is drawn over what shows through.
    if (IsTransparent())
        DrawBackground();
    Component::DrawLook();
}

void Form::LookChanged()
{
    ComponentWatch self(this);
    Frame::LookChanged();
    // The repaint is skipped if the frame's look change deleted the form.
    if (self)
        Invalidate();
}

void Form::OnResize()
{
    // A closed form only records the new size; its surface is sized when it opens.
    if (!open)
        return;
    surface->Resize(size);
    SurfaceWritten(Rect(size), nullptr);
    Invalidate();
}

bool Form::KeyDown(KeyEvent& event)
{
    return OfferKey(*this, [&event](Component& component) { return component.KeyDown(event); });
}

bool Form::KeyUp(KeyEvent& event)
{
    return OfferKey(*this, [&event](Component& component) { return component.KeyUp(event); });
}

bool Form::Char(CharEvent& event)
{
    // Tab never reaches the components: it moves the focus and counts as taken.
    if (event.Char() == TabCharacter)
    {
        FocusNext();
        return true;
    }
    return OfferKey(*this, [&event](Component& component) { return component.Char(event); });
}

bool Form::StylusDown(StylusEvent& event)
{
    if (!enabled)
        return false;
    ComponentWatch self(this);
    // Activation comes first and may delete the form, so the press is passed on only if the form
    // survives.
    Activate();
    return self && Frame::StylusDown(event);
}

void Form::RemoveChild(Component* component)
{
    Frame::RemoveChild(component);
    // The focus is forgotten only when the removed component held it; its queued paints are
    // dropped so that none runs on it later.
    if (component && Focused() == component)
        focusGroup.ForgetSelected();
    DeletePendingPaintsOf(component);
}

bool Form::CanClose()
{
    return true;
}

bool Form::StylusOutside(StylusEvent&)
{
    if (layer == FormLayer::Popup)
    {
        // Close still asks CanClose, so a popup that refuses stays open and still lets the press
        // through.
        Close();
        return false;
    }
    return modal != 0;
}

void Form::Hold()
{
    // Verify rejects a 256th hold, because the count is a u8.
    Verify(holdCount < 0xFF);
    ++holdCount;
}

void Form::Release()
{
    // A form at 0 is gone: a Release more than its holds is a fault of the caller.
    Verify(holdCount > 0);
    // A new form starts at 1, so a single Release without a Hold deletes it.
    if (--holdCount == 0)
        delete this;
}

void Form::Close()
{
    if (open && CanClose())
        Hide();
}

void Form::Activate()
{
    // Does nothing without an Application.
    if (Application* application = Application::Current())
        application->ActivateForm(this);
}

void Form::SetStyle(Style* newStyle)
{
    style = newStyle;
    LookChanged();
}

Component* Form::Focused() const
{
    SelectionMember* member = focusGroup.Selected();
    return member ? member->AsComponent() : nullptr;
}

void Form::AddKeyButton(Component* button)
{
    // Null and duplicate buttons are ignored, so each button is offered a key at most once.
    if (button && !keyButtons.Contains(button))
        keyButtons.Append(button);
}

void Form::RemoveKeyButton(Component* button)
{
    keyButtons.Remove(button);
}

void Form::MoveFocus(bool forward)
{
    PointerArray<Component> all;
    // Focus moves by position in the order that CollectChildren gives.
    CollectChildren(all, nullptr, true);
    const i32 count = all.Count();
    if (count == 0)
        return;
    Component* focused = Focused();
    // -1 when nothing is focused or when the focused component is not listed.
    const i32 at = focused ? all.IndexOf(focused) : -1;
    for (i32 step = 1; step <= count; ++step)
    {
        i32 index;
        // With count 5 and nothing focused, forward tries 0 to 4 and backward tries 4 down to 0.
        // With the focus at 1, backward tries 0, then ((1-2)%5+5)%5 = 4, then 3; the double modulo
        // brings C++'s negative remainder back into range.
        if (at < 0)
            index = forward ? step - 1 : count - step;
        else
            index = forward ? (at + step) % count : ((at - step) % count + count) % count;
        Component* candidate = all.At(u16(index));
        // The search wrapped round to the focused component, so no other one can take the focus
        // and it stays.
        if (candidate == focused)
            return;
        // Only visible, enabled members of this form's focus group can take the focus.
        if (candidate->Group() == &focusGroup && candidate->IsVisible(true) && candidate->IsEnabled())
        {
            focusGroup.Set(candidate);
            return;
        }
    }
}

Rect Form::ScreenRectOf(const Component* component, const Rect& rect) const
{
    // Example: a 10-wide rect at x 25 in a component at x 10 that is 30 wide lands at x 35 on the
    // surface and is clipped to x 35 to 40, then offset by topLeft.
    Rect onSurface = rect.OffsetBy(component->Origin());
    onSurface.Intersect(Rect(component->Origin(), component->Extent()));
    return onSurface.OffsetBy(topLeft);
}

void Form::AddPaintRequest(Component* component, const Rect& rect)
{
    if (!visible || !component || rect.IsEmpty())
        return;
    PaintRequest* request = new PaintRequest(component, rect);
    // A new request that a pending one already covers is dropped.
    for (PaintRequest* pending : pendingPaints)
        if (PaintRequest::Covers(*pending, *request))
        {
            delete request;
            return;
        }
    // Pending requests that the new one covers are removed, walking backwards so that RemoveAt
    // does not shift entries not yet visited.
    for (u16 i = pendingPaints.Count(); i-- > 0;)
        if (PaintRequest::Covers(*request, *pendingPaints.At(i)))
            delete pendingPaints.RemoveAt(i);
    // When Adopt fails, the transparent forms above are not told.
    if (!pendingPaints.Adopt(request))
        return;
    // Transparent forms above show this area through them, so they repaint it too.
    RefreshTransparentAbove(ScreenRectOf(component, rect));
}

void Form::PaintPending()
{
    if (pendingPaints.IsEmpty())
        return;
    ComponentWatch self(this);
    surface->Lock();
    // Requests made while painting wait for the next update.
    for (u16 budget = pendingPaints.Count(); self && budget > 0 && !pendingPaints.IsEmpty(); --budget)
    {
        // Requests run in queue order, from the front.
        PaintRequest* request = pendingPaints.RemoveAt(0);
        request->Execute();
        delete request;
    }
    // Unlocks only when the form still exists.
    if (self)
        surface->Unlock();
}

void Form::PaintPendingOf(const Component* component)
{
    if (pendingPaints.IsEmpty())
        return;
    ComponentWatch self(this);
    surface->Lock();
    u16 budget = pendingPaints.Count();
    // i advances only past unrelated requests, because RemoveAt shifts the next one into i; the
    // budget keeps requests queued during painting from running now.
    for (u16 i = 0; self && budget > 0 && i < pendingPaints.Count();)
    {
        PaintRequest* request = pendingPaints.At(i);
        if (!PaintRequest::Concerns(*request, component))
        {
            ++i;
            continue;
        }
        pendingPaints.RemoveAt(i);
        --budget;
        request->Execute();
        delete request;
    }
    if (self)
        surface->Unlock();
}

bool Form::HasPendingPaintsOf(const Component* component) const
{
    for (const PaintRequest* request : pendingPaints)
        if (PaintRequest::Concerns(*request, component))
            return true;
    return false;
}

void Form::DropPaintRequests()
{
    pendingPaints.DeleteAll();
}

void Form::DeletePendingPaintsOf(const Component* component)
{
    // An exact component match, unlike Concerns; walks backwards so that removal keeps the indices
    // valid.
    for (u16 i = pendingPaints.Count(); i-- > 0;)
        if (pendingPaints.At(i)->GetComponent() == component)
            delete pendingPaints.RemoveAt(i);
}

void Form::PaintComponent(Component* component, const Rect& rect)
{
    if (!visible || !component)
        return;
    // The rect moves into surface coordinates and is cut to the component's visible part; when
    // nothing is visible, nothing is drawn.
    Rect target = rect.OffsetBy(component->Origin());
    target.Intersect(component->VisibleRect());
    if (target.IsEmpty())
        return;
    ComponentWatch self(this);
    BlockCanvas* canvas = surface;
    canvas->Lock();
    canvas->MakeCurrent();
    // Clip and origin let DrawLook paint in the component's own coordinates, within target only.
    canvas->SetClip(target);
    canvas->SetOrigin(component->Origin());
    component->DrawLook();
    if (!self)
        return;
    // Every keeper other than the painter hears of the overwrite.
    SurfaceWritten(target, component);
    // Filter and opacity are reset so that settings the look left behind do not carry into the
    // next paint.
    canvas->SetFilter(nullptr);
    canvas->SetOpacity(255);
    // Under a present lock the pixels stay in the surface until Repaint or the next update.
    if (presentLock == 0)
        Present(target);
    canvas->Unlock();
}

bool Form::AddKeeper(Component* keeper)
{
    // A keeper already listed counts as success; false only for null or when Append fails.
    return keeper && (keepers.Contains(keeper) || keepers.Append(keeper));
}

void Form::RemoveKeeper(Component* keeper)
{
    keepers.Remove(keeper);
}

void Form::SurfaceWritten(const Rect& rect, const Component* writer)
{
    for (Component* keeper : keepers)
        if (keeper != writer)
            keeper->Overdrawn(rect);
}

void Form::Lock()
{
    // Stops at 255 instead of wrapping to 0, which would lift the lock early.
    if (presentLock < 0xFF)
        ++presentLock;
}

void Form::Unlock()
{
    // Stays at 0 when unlocked more times than it was locked.
    if (presentLock > 0)
        --presentLock;
}

void Form::Repaint(const Rect& rect, bool force)
{
    // Lowers the lock by one step and presents only when it reaches 0, or when forced. Example:
    // after two Locks, the first Repaint copies nothing and the second one copies.
    Unlock();
    if (presentLock == 0 || force)
        Present(rect);
}

void Form::Present(const Rect& rect)
{
    ScreenCanvas* screen = ScreenCanvas::Current();
    // Nothing is copied while the form is hidden, without a screen, while the screen is suspended,
    // or for an empty rect.
    if (!visible || !screen || screen->IsSuspended() || rect.IsEmpty())
        return;
    surface->MakeCurrent();
    screen->Lock();
    for (u16 i = 0; i < visibleRegion.Count(); ++i)
    {
        // Each visible piece moves into form coordinates and is cut to the rect. Example: with the
        // form at (100, 50), a piece at (120, 60) becomes (20, 10); the copy goes back to the
        // screen at part plus topLeft.
        Rect part = visibleRegion.Get(i)->OffsetBack(topLeft);
        part.Intersect(rect);
        if (part.IsEmpty())
            continue;
        ApplicationMonitor* monitor = ApplicationMonitor::Current();
        // An installed monitor hears of each copy before and after it is made.
        if (monitor)
            monitor->ScreenCopied(part, part.Origin().Plus(topLeft));
        surface->CopyToScreen(part, part.Origin().Plus(topLeft));
        if (monitor)
            monitor->ScreenCopyDone();
    }
    screen->Unlock();
    screen->SetFilter(nullptr);
}

void Form::DrawBackground()
{
    Canvas* canvas = Canvas::Current();
    Application* application = Application::Current();
    if (!canvas || !application)
        return;
    const Rect clip = canvas->ClipRef();
    // Forms earlier in the list lie below; each one is blitted in list order, so higher forms
    // paint over lower ones.
    const i32 self = application->Forms().IndexOf(this);
    for (i32 i = 0; i < self; ++i)
    {
        Form* below = application->Forms().At(u16(i));
        // A form whose surface is the current canvas is skipped, since it would copy onto itself.
        if (!below->IsVisible() || &below->Surface() == canvas)
            continue;
        // The clip maps into the other form's coordinates by the difference of the top-lefts.
        // Example: with this form at (100, 50) and the one below at (0, 0), a clip at (10, 10)
        // reads from (110, 60).
        const Rect source = clip.OffsetBy(topLeft.Minus(below->TopLeft()));
        canvas->Blit(below->Surface(), source, clip.Origin());
    }
}

void Form::RefreshTransparentAbove(const Rect& screenRect)
{
    Application* application = Application::Current();
    if (!application || screenRect.IsEmpty())
        return;
    const i32 self = application->Forms().IndexOf(this);
    // A form that is not listed refreshes nothing.
    if (self < 0)
        return;
    for (i32 i = self + 1; i < application->FormCount(); ++i)
    {
        Form* above = application->Forms().At(u16(i));
        if (above->IsVisible() && above->IsTransparent())
            above->InvalidateRect(screenRect.OffsetBack(above->TopLeft()));
    }
}

void Form::ClipVisible(Region& covering)
{
    // The form takes whatever of its rectangle is still uncovered and then removes that rectangle
    // from covering, so callers must go from the topmost form down for each form's region to be
    // where it is on top.
    if (!visible)
    {
        visibleRegion.Clear();
        return;
    }
    const Rect screen(topLeft, size);
    visibleRegion.Assign(covering);
    visibleRegion.Intersect(screen);
    covering.Subtract(screen);
}
