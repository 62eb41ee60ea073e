#pragma once

// A named signal of a component ("Default", "Show", "Resize", a button's press...), connected to
// actions. Firing does not call the actions at once: it queues one call per connected, enabled
// action in the Application and then runs the Application's queue, so that calls run in strict
// arrival order however deeply firings nest (an action that fires another event appends that
// event's calls behind those already waiting, and runs them from inside its own call).
//
// The links between events and actions are not owning: each side removes itself from the other's
// list when it is destroyed, and the Application drops the calls still queued for either. The
// same action may be connected more than once; it then runs once per connection.
//
// Without an Application (tests of the lower layers, and the Application's own teardown, when no
// form may call back into it) firing queues and runs nothing and answers false. So does an event
// fired from within 64 nested firings: events connected in a cycle end there. So does every event
// while they are all held (HoldAll).
//
// The name is not owned: a literal or a text of the loaded documents.

#include "foundation/Types.h"
#include "foundation/containers/ReferenceList.h"

class Action;

class Event
{
public:
    explicit Event(const char* name);
    // Disconnects every action, then the Application forgets the calls that refer to this event.
    ~Event();

    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    const char* Name() const { return name; }
    // Same pointer or equal text; false when either is null.
    bool IsNamed(const char* text) const;
    bool IsConnected() const { return !actions.IsEmpty(); }
    bool IsSuppressed() const { return suppressed > 0; }
    u16 ConnectionCount() const { return actions.Count(); }
    Action* ConnectionAt(u16 index) const { return actions.At(index); }

    // A suppressed event fires nothing; each Suppress needs its Resume. The counter is eight bits:
    // a Resume without its Suppress, or a 256th Suppress, is a fault of the caller (Verify).
    void Suppress();
    void Resume();
    // While held, no event anywhere fires: forms that must go whatever their records connect to
    // their "Hide" (an action that shows a form again, or opens a modal one) are hidden so, as the
    // game's screens and dialogs are when a game ends. Holds nest; each HoldAll needs its
    // ResumeAll (Verify). Neither allocates.
    static void HoldAll();
    static void ResumeAll();

    // Nothing for a null action.
    void Connect(Action* action);
    // Removes one connection to the action, both links.
    void Disconnect(Action* action);
    void DisconnectAll();

    // Queues a call, with the argument, for every connected action that is not disabled, then runs
    // the Application's queue. True unless the event is suppressed, every event is held, it is
    // unconnected, too deeply nested or there is no Application (also when every action was
    // disabled). A handler may destroy this event.
    bool Fire() { return FireWith(nullptr); }
    bool FireWith(void* argument);

private:
    friend class Action;

    const char* name;
    ReferenceList<Action> actions;
    u8 suppressed = 0;
};
