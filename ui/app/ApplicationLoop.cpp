// The main loop, the pending action calls, the tick and the dispatch of keys and of the stylus.

#include "foundation/RunLog.h"
#include "foundation/cache/ResourceCache.h"
#include "foundation/console/ServiceManager.h"
#include "foundation/settings/System.h"
#include "foundation/text/String.h"
#include "ui/actions/Action.h"
#include "ui/actions/ActionCall.h"
#include "ui/app/Application.h"
#include "ui/app/ApplicationMonitor.h"
#include "ui/components/Component.h"
#include "ui/components/ComponentWatch.h"
#include "ui/events/CharEvent.h"
#include "ui/events/KeyEvent.h"
#include "ui/events/StylusEvent.h"
#include "ui/events/SystemEvent.h"
#include "ui/events/TickEvent.h"
#include "ui/forms/Form.h"
#include "ui/timers/MethodTimer.h"

namespace
{
// "action Buttons.Close": the path of the component whose operation runs, then its name.
void LogAction(const Action& action)
{
    String line;
    bool written = line.Append("action ");
    if (action.Owner())
    {
        action.Owner()->AppendPath(line);
        written = line.AppendChar('.') && written;
    }
    written = line.Append(action.Name() ? action.Name() : "") && written;
    if (written && line.CStr())
        RunLog::Note(line.CStr());
}

// Walks the form list from the top down while the forms it meets close, restack or delete forms:
// the position stays within the list as it shrinks, and the walk can start again from the top.
class TopDownWalk
{
public:
    explicit TopDownWalk(const PointerArray<Form>& forms) : forms(forms), index(i32(forms.Count())) {}

    // The next form down; null below the bottom.
    Form* Next()
    {
        --index;
        if (index >= forms.Count())
            index = i32(forms.Count()) - 1;
        return index >= 0 ? forms.At(u16(index)) : nullptr;
    }
    void Restart() { index = i32(forms.Count()); }

private:
    const PointerArray<Form>& forms;
    i32 index;
};

// Offers a key or character to the open popups from the top of the form list down, then to the
// active form, which each becomes the key target in turn.
template <class Handler>
bool OfferKey(const PointerArray<Form>& forms, Form*& keyTarget, Form* const& activeForm, Handler handle)
{
    TopDownWalk walk(forms);
    while (Form* form = walk.Next())
    {
        if (form->Layer() != FormLayer::Popup)
            break;
        if (!form->IsOpen())
            continue;
        keyTarget = form;
        if (handle(*form))
            return true;
    }
    keyTarget = activeForm;
    return keyTarget && handle(*keyTarget);
}
} // namespace

u16 Application::Run()
{
    ++runDepth;
    bool quitting = ProcessEvents();
    while (!quitting && !starved)
    {
        // The innermost modal form was closed: its run is over.
        if (!modalForms.IsEmpty() && !modalForms.At(u16(modalForms.Count() - 1))->IsVisible())
            break;
        quitting = ProcessEvents();
    }
    return --runDepth;
}

bool Application::TakeEvent()
{
    System* system = System::Current();
    SystemEvent* event = system ? system->WaitEvent() : nullptr;
    if (!event)
    {
        starved = 1;
        return false;
    }
    starved = 0;
    PostEvent(event);
    return true;
}

bool Application::ProcessEvents()
{
    if (eventQueue.IsEmpty())
        TakeEvent();
    while (!eventQueue.IsEmpty())
    {
        SystemEvent* event = eventQueue.RemoveAt(0);
        event->Execute();
        delete event;
        Update();
    }
    return quit != 0;
}

void Application::PostEvent(SystemEvent* event)
{
    if (event && !eventQueue.Append(event))
        delete event;
}

void Application::QueueCall(Action* action, void* argument)
{
    ActionCall* call = new ActionCall(action, argument);
    if (!pendingCalls.Append(call))
        delete call;
}

void Application::RunPendingCalls()
{
    // Each call leaves the list before it runs, so a nested drain inside it runs the calls queued
    // after it, in order, and destructors that forget calls never meet the running one.
    while (!pendingCalls.IsEmpty())
    {
        ActionCall* call = pendingCalls.RemoveAt(0);
        if (ApplicationMonitor* monitor = ApplicationMonitor::Current())
            monitor->ActionRun(*call->GetAction());
        if (RunLog::IsInstalled())
            LogAction(*call->GetAction());
        call->Invoke();
        delete call;
    }
}

void Application::ForgetObject(const void* object)
{
    for (u16 i = pendingCalls.Count(); i-- > 0;)
        if (pendingCalls.At(i)->RefersTo(object))
            delete pendingCalls.RemoveAt(i);
}

void Application::AddTimer(Timer* timer)
{
    timers.Append(timer);
}

void Application::RemoveTimer(Timer* timer)
{
    timers.Remove(timer);
}

void Application::OnTick(TickEvent& event)
{
    ++tickCount;
    if (ServiceManager* services = ServiceManager::Current())
        services->DeliverOutput();
    if (ResourceCache* cache = ResourceCache::Current())
        cache->Trim();
    // A referenced copy: callbacks may make, stop and release timers, their own and others. A timer
    // made during the pass waits for the next tick; one released lives until its turn is over.
    PointerArray<Timer> advancing;
    if (!advancing.Assign(timers))
        return;
    for (Timer* timer : advancing)
        timer->AddRef();
    for (Timer* timer : advancing)
    {
        timer->Advance(event.Elapsed(), event.Step());
        static_cast<RefCounted*>(timer)->Release();
    }
}

bool Application::KeyDown(KeyEvent& event)
{
    return OfferKey(forms, keyTarget, activeForm, [&event](Form& form) { return form.KeyDown(event); });
}

bool Application::KeyUp(KeyEvent& event)
{
    return keyTarget && keyTarget->KeyUp(event);
}

bool Application::Char(CharEvent& event)
{
    return OfferKey(forms, keyTarget, activeForm, [&event](Form& form) { return form.Char(event); });
}

bool Application::StylusDown(StylusEvent& event)
{
    stylusDown = 1;
    reordered = 0;
    // Forms that reopen each other as they close could restack for ever; the walk restarts at most
    // once for every form there was.
    i32 restarts = forms.Count();
    TopDownWalk walk(forms);
    while (Form* form = walk.Next())
    {
        if (!form->IsVisible())
            continue;
        if (event.IsInside(form->ScreenRect()))
        {
            if (!form->IsEnabled())
            {
                ForgetPress();
                return false;
            }
            if (form == pressedForm && tapTimer->IsRunning() &&
                pressPoint.DistanceSquared(event.Position()) < MoveTolerance)
            {
                // A double tap; the press point stays the first press's.
                tapTimer->Stop();
                holdTimer->Stop();
                form->StylusDown(event);
                return SendDoubleTap(event);
            }
            ComponentWatch watch(form);
            if (form != pressedForm)
                ForgetPress();
            if (!watch)
                return false;
            pressedForm = form;
            pressPoint = event.Position();
            tapTimer->Start();
            holdTimer->Start();
            return form->StylusDown(event);
        }
        // The form may close or delete itself here; it is not used afterwards.
        if (form->StylusOutside(event))
            return true;
        if (reordered && restarts-- > 0)
        {
            // Closing a popup restacked the forms: the walk starts again from the new top.
            reordered = 0;
            walk.Restart();
        }
    }
    ForgetPress();
    return false;
}

bool Application::StylusUp(StylusEvent& event)
{
    stylusDown = 0;
    if (!pressedForm)
        return false;
    const bool taken = pressedForm->StylusUp(event);
    // After the tap was reported, a drag began or a double tap happened the press is over; while
    // the tap timer runs the form stays pressed until the tap is reported.
    if (!tapTimer->IsRunning())
        ForgetPress();
    return taken;
}

bool Application::StylusMove(StylusEvent& event)
{
    if (pressPoint.DistanceSquared(event.Position()) > MoveTolerance)
    {
        tapTimer->Stop();
        holdTimer->Stop();
        SendDrag(event);
    }
    return pressedForm && pressedForm->StylusMove(event);
}

void Application::OnTapTimer()
{
    SendTap(pressPoint);
    tapTimer->Stop();
    if (!stylusDown)
        ForgetPress();
}

void Application::OnHoldTimer()
{
    holdTimer->Stop();
    SendHold(pressPoint);
}

bool Application::SendTap(const Point& point)
{
    StylusEvent event(point);
    return pressedForm && pressedForm->StylusTap(event);
}

bool Application::SendDoubleTap(StylusEvent& event)
{
    return pressedForm && pressedForm->StylusDoubleTap(event);
}

bool Application::SendHold(const Point& point)
{
    StylusEvent event(point);
    return pressedForm && pressedForm->StylusHold(event);
}

bool Application::SendDrag(StylusEvent& event)
{
    return pressedForm && pressedForm->StylusDrag(event);
}

void Application::ForgetPress()
{
    Form* form = pressedForm;
    pressedForm = nullptr;
    if (form)
        form->StylusEnd();
}

void Application::SetPressedForm(Form* form)
{
    ForgetPress();
    pressedForm = form;
}
