/*
 * Gives the base behaviour of actions: name matching, an eight-bit disable counter checked with
 * Verify, and Execute forwarding to an empty ExecuteNoArg. The destructor unlinks the action from
 * every connected event's list and has the current Application forget calls that refer to it.
 */
#include "ui/actions/Action.h"

#include "foundation/Verify.h"
#include "ui/actions/Event.h"
#include "ui/app/Application.h"

#include <cstring>

Action::Action(const char* name) : name(name) {}

Action::~Action()
{
    // Each event drops its link before this list is cleared, so no event keeps a pointer to the
    // destroyed action.
    for (Event* event : events)
        event->actions.Remove(this);
    events.Clear();
    if (Application* application = Application::Current())
        application->ForgetObject(this);
}

bool Action::RefersTo(const void* object) const
{
    return object == this;
}

void Action::Execute(void*)
{
    ExecuteNoArg();
}

void Action::ExecuteNoArg() {}

const Component* Action::Owner() const
{
    return nullptr;
}

bool Action::IsNamed(const char* text) const
{
    return name && text && (name == text || std::strcmp(name, text) == 0);
}

void Action::Disable()
{
    Verify(disabled < 0xFF);
    ++disabled;
}

void Action::Enable()
{
    Verify(disabled > 0);
    --disabled;
}
