#pragma once

// A named operation of a component ("Show", "Hide", "Refresh", a form's "Open" and "Close", the
// named operations of the game's forms). Events connected to it queue calls of it when they fire
// (see Event). A disabled action is skipped by firing events; the counter is eight bits and stops
// at its ends. A call already queued when the action is disabled still runs.
//
// A subclass overrides Execute (which receives the fired argument) or ExecuteNoArg. RefersTo
// tells the Application which queued calls to drop when an object is destroyed: the action itself,
// and whatever else a subclass reaches through it (its target).
//
// The name is not owned: a literal or a text of the loaded documents.

#include "foundation/Types.h"
#include "foundation/containers/ReferenceList.h"

class Component;
class Event;

class Action
{
public:
    explicit Action(const char* name);
    // Leaves every connected event, then the Application forgets the calls of this action.
    virtual ~Action();

    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    // True when the object is this action.
    virtual bool RefersTo(const void* object) const;
    // ExecuteNoArg in the base.
    virtual void Execute(void* argument);
    // Nothing in the base.
    virtual void ExecuteNoArg();
    // The component whose operation this is; null in the base.
    virtual const Component* Owner() const;

    const char* Name() const { return name; }
    // Same pointer or equal text; false when either is null.
    bool IsNamed(const char* text) const;
    bool IsDisabled() const { return disabled > 0; }
    // The disable counter is eight bits: each Disable needs its Enable, and an Enable without its
    // Disable, or a 256th Disable, is a fault of the caller (Verify).
    void Disable();
    void Enable();
    u16 ConnectionCount() const { return events.Count(); }

private:
    friend class Event;

    const char* name;
    ReferenceList<Event> events;
    u8 disabled = 0;
};
