#include "ui/components/ComponentWatch.h"

ComponentWatch* ComponentWatch::first = nullptr;

ComponentWatch::ComponentWatch(Component* component) : component(component), next(first)
{
    first = this;
}

ComponentWatch::~ComponentWatch()
{
    // Watches normally end in the reverse order of their making, so this is nearly always first.
    for (ComponentWatch** link = &first; *link; link = &(*link)->next)
        if (*link == this)
        {
            *link = next;
            break;
        }
}

void ComponentWatch::Forget(const Component* component)
{
    for (ComponentWatch* watch = first; watch; watch = watch->next)
        if (watch->component == component)
            watch->component = nullptr;
}
