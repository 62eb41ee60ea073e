// Stacking and layout of the forms, activation, and the repaint after every event.

#include "media/canvas/ScreenCanvas.h"
#include "ui/app/Application.h"
#include "ui/app/ApplicationMonitor.h"
#include "ui/components/ComponentWatch.h"
#include "ui/forms/Form.h"

#include <cstdlib>

namespace
{
// Docked for the form order: any alignment but alNone and alCenter (alClient counts).
bool IsDockedForm(const Form& form)
{
    return form.Align() != alNone && form.Align() != alCenter;
}

int CompareForms(const void* a, const void* b)
{
    return Application::CompareFormOrder(*static_cast<Form* const*>(a), *static_cast<Form* const*>(b));
}
} // namespace

// Orders forms by layer, then docked before floating. Floating forms keep their order from before
// the sort. Docked forms put alClient last and otherwise order by Id. Example: two docked forms in
// one layer, alTop with Id 7 and alClient with Id 3, sort alTop first despite its higher Id.
int Application::CompareFormOrder(const Form* a, const Form* b)
{
    if (a == b)
        return 0;
    if (a->Layer() != b->Layer())
        return a->Layer() < b->Layer() ? -1 : 1;
    const bool dockedA = IsDockedForm(*a);
    const bool dockedB = IsDockedForm(*b);
    if (dockedA != dockedB)
        return dockedA ? -1 : 1;
    // The sort key is the form's index before this sort, so floating forms keep their relative
    // order even though qsort is not stable, and no two forms compare equal.
    if (!dockedA)
        return a->SortKey() < b->SortKey() ? -1 : 1;
    const bool clientA = a->Align() == alClient;
    const bool clientB = b->Align() == alClient;
    if (clientA != clientB)
        return clientA ? 1 : -1;
    return a->Id() < b->Id() ? -1 : 1;
}

void Application::ResortForms()
{
    // Recording each form's current index before the sort is what lets CompareFormOrder keep
    // floating forms in their existing order.
    for (u16 i = 0; i < forms.Count(); ++i)
        forms.At(i)->SetSortKey(i);
    if (forms.Count() > 1)
        std::qsort(forms.Items().Items(), forms.Count(), sizeof(void*), CompareForms);
}

void Application::SortForms(Form* from)
{
    ResortForms();
    // A form that is not listed counts like null: layout then starts at the bottom against the
    // whole screen.
    i32 start = from ? forms.IndexOf(from) : -1;
    if (start < 0)
    {
        start = 0;
        clientRect = Rect(screenSize);
    }
    else
        clientRect = from->Area();
    // Forms below the start are not laid out again. From the start up, each form's Layout is given
    // the shared clientRect member, seeded from the start form's Area or the screen.
    for (i32 i = start; i < forms.Count(); ++i)
        forms.At(u16(i))->Layout(clientRect);
}

void Application::ScreenChanged()
{
    // Without a screen canvas the previous screen size is kept.
    if (ScreenCanvas* screen = ScreenCanvas::Current())
        screenSize = screen->SizeRef();
    SortForms(nullptr);
    ComputeVisibleRegions();
}

void Application::ComputeVisibleRegions()
{
    // Walks from the top down, starting with the whole screen, so each form's ClipVisible sees the
    // covering region as the forms above it left it.
    covering.Set(Rect(screenSize));
    for (u16 i = forms.Count(); i-- > 0;)
        forms.At(i)->ClipVisible(covering);
}

void Application::MoveForm(Form* form, u16 index)
{
    forms.MoveItem(form, index);
}

void Application::ActivateForm(Form* form)
{
    // Activating the active form again does nothing, not even a restack.
    if (form == activeForm)
        return;
    // A press on the form losing activation is cleared directly, so that form gets no StylusEnd
    // from here.
    if (pressedForm && pressedForm == activeForm)
        pressedForm = nullptr;
    if (!form)
    {
        // Null picks the topmost visible form that is neither popup nor passive and activates it
        // recursively. With none, the active form is only deactivated.
        for (u16 i = forms.Count(); i-- > 0;)
        {
            Form* candidate = forms.At(i);
            if (candidate->IsVisible() && candidate->Layer() != FormLayer::Popup &&
                candidate->Layer() != FormLayer::Passive)
            {
                ActivateForm(candidate);
                return;
            }
        }
        Form* previous = activeForm;
        activeForm = nullptr;
        if (previous)
        {
            previous->active = 0;
            previous->ActiveChanged();
        }
        return;
    }
    if (!form->IsOpen())
        return;
    // A popup is only raised to the very top and never becomes active. The area it newly shows is
    // its visible region after the move minus the one before.
    if (form->Layer() == FormLayer::Popup)
    {
        if (forms.At(u16(forms.Count() - 1)) != form)
        {
            const Region before(form->VisibleRegion());
            MoveForm(form, u16(forms.Count() - 1));
            ScreenChanged();
            AddDirtyRegion(form->VisibleRegion().Subtracted(before));
            // The reordered flag lets StylusDown's walk notice that the list changed under it and
            // restart from the new top.
            reordered = 1;
        }
        return;
    }
    ComponentWatch watch(form);
    // A passive form is restacked like the others but never becomes active or gets ActiveChanged.
    const bool passive = form->Layer() == FormLayer::Passive;
    if (!passive)
    {
        form->active = 1;
        form->ActiveChanged();
        // ActiveChanged may delete the form; the watch tells, and nothing more is done with it.
        if (!watch)
            return;
    }
    if (form->Layer() != FormLayer::Screen)
    {
        // The highest place below the popups at the top of the list.
        u16 below = forms.Count();
        // Example: five forms whose top two are popups give below 3 and target 2, the place just
        // under the popups.
        while (below > 0 && forms.At(u16(below - 1))->Layer() == FormLayer::Popup)
            --below;
        const i32 at = forms.IndexOf(form);
        const i32 target = i32(below) - 1;
        if (at >= 0 && target >= 0 && at != target)
        {
            // The first open form above the old place is one the move can uncover; only then are
            // the layout and visible regions recomputed and the newly visible part marked dirty.
            Form* uncovering = nullptr;
            for (i32 i = at + 1; i < forms.Count(); ++i)
                if (forms.At(u16(i))->IsOpen())
                {
                    uncovering = forms.At(u16(i));
                    break;
                }
            MoveForm(form, u16(target));
            if (uncovering)
            {
                const Region before(form->VisibleRegion());
                ScreenChanged();
                if (!watch)
                    return;
                // A transparent form involved in the move is invalidated whole; an opaque moved
                // form only gets its newly visible area marked.
                if (uncovering->IsTransparent())
                    uncovering->Invalidate();
                AddDirtyRegion(form->VisibleRegion().Subtracted(before));
            }
            if (form->IsTransparent())
                form->Invalidate();
            reordered = 1;
        }
    }
    if (!watch || passive)
        return;
    // The new form is made active before the previous one is told, so the previous form's
    // ActiveChanged already sees the new ActiveForm.
    Form* previous = activeForm;
    activeForm = form;
    if (previous && previous != form)
    {
        previous->active = 0;
        previous->ActiveChanged();
    }
}

void Application::AddDirtyRect(const Rect& rect)
{
    // Dirty areas only collect here; nothing reaches the screen until Update.
    dirty.Union(rect);
}

void Application::AddDirtyRegion(const Region& region)
{
    dirty.AddRegion(region);
}

void Application::InvalidateScreen()
{
    AddDirtyRect(Rect(screenSize));
}

void Application::Update()
{
    ScreenCanvas* screen = ScreenCanvas::Current();
    // While suspended, the dirty areas are dropped rather than kept, so after resuming they are
    // shown again only if something marks them anew.
    if (screen && screen->IsSuspended())
    {
        dirty.Clear();
        return;
    }
    // Nothing to paint and nothing to copy: the screen is not touched, so that an idle tick costs
    // the device no drawing pass (and the host no present).
    bool pending = !dirty.IsEmpty();
    for (u16 i = 0; !pending && i < forms.Count(); ++i)
        pending = forms.At(i)->IsVisible() && forms.At(i)->PendingPaintCount() > 0;
    if (!pending)
        return;
    if (screen)
        screen->Lock();
    for (u16 i = 0; i < forms.Count(); ++i)
    {
        Form* form = forms.At(i);
        if (form->IsVisible())
            form->PaintPending();
    }
    ApplicationMonitor* monitor = ApplicationMonitor::Current();
    // A copy of the unmerged region is taken only when a monitor will be told.
    const Region marked(monitor ? dirty : Region());
    // Below DirtyMergeLimit the rectangles are merged and sorted; from the limit on they collapse
    // to their bounding box, so 150 scattered rectangles become one copy of their bounds.
    if (dirty.Count() < DirtyMergeLimit)
    {
        dirty.Optimize(1);
        dirty.Sort();
    }
    else
        dirty.Set(dirty.Bounds());
    if (monitor && !dirty.IsEmpty())
        monitor->DirtyMerged(marked, dirty);
    // Each rectangle leaves the region before it is presented, so a dirty area added during the
    // copies is still presented in this pass.
    while (!dirty.IsEmpty())
    {
        const Rect rect(*dirty.Get(0));
        dirty.DeleteAt(0);
        PresentRect(rect);
    }
    if (screen)
        screen->Unlock();
}

// Every visible form, bottom first, presents the rectangle moved into its own frame: for example,
// a rectangle at (50,40) over a form at (30,20) becomes (20,20).
void Application::PresentRect(const Rect& rect)
{
    for (u16 i = 0; i < forms.Count(); ++i)
    {
        Form* form = forms.At(i);
        if (form->IsVisible())
            form->Present(rect.OffsetBack(form->TopLeft()));
    }
}
