#include "ui/actions/Event.h"

#include "foundation/Verify.h"
#include "ui/actions/Action.h"
#include "ui/app/Application.h"

#include <cstring>

namespace
{
// Firings nest when an action fires another event. Records may connect events in a cycle (an
// action "Show" on the event "Hide" and the other way round), which would nest for ever; beyond
// this depth an event fires nothing.
constexpr int MaxFiringDepth = 64;
int firingDepth = 0;
// HoldAll's count.
int heldEverywhere = 0;
} // namespace

Event::Event(const char* name) : name(name) {}

Event::~Event()
{
    DisconnectAll();
    if (Application* application = Application::Current())
        application->ForgetObject(this);
}

bool Event::IsNamed(const char* text) const
{
    return name && text && (name == text || std::strcmp(name, text) == 0);
}

void Event::Suppress()
{
    Verify(suppressed < 0xFF);
    ++suppressed;
}

void Event::Resume()
{
    Verify(suppressed > 0);
    --suppressed;
}

void Event::HoldAll()
{
    ++heldEverywhere;
}

void Event::ResumeAll()
{
    Verify(heldEverywhere > 0);
    --heldEverywhere;
}

void Event::Connect(Action* action)
{
    if (!action || !actions.Append(action))
        return;
    if (!action->events.Append(this))
        actions.RemoveAt(u16(actions.Count() - 1));
}

void Event::Disconnect(Action* action)
{
    if (action && actions.Remove(action))
        action->events.Remove(this);
}

void Event::DisconnectAll()
{
    for (Action* action : actions)
        action->events.Remove(this);
    actions.Clear();
}

bool Event::FireWith(void* argument)
{
    Application* application = Application::Current();
    if (suppressed > 0 || heldEverywhere > 0 || actions.IsEmpty() || !application ||
        firingDepth >= MaxFiringDepth)
        return false;
    for (Action* action : actions)
        if (!action->IsDisabled())
            application->QueueCall(action, argument);
    // The calls may destroy this event; nothing of it is touched from here on.
    ++firingDepth;
    application->RunPendingCalls();
    --firingDepth;
    return true;
}
