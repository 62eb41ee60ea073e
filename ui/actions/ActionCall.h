#pragma once

// One queued execution of an action with the argument its event fired (null when it fired without
// one). The Application owns the queue; a call is taken off before it runs.

class Action;

class ActionCall
{
public:
    ActionCall(Action* action, void* argument) : action(action), argument(argument) {}

    // Executes the action with the argument; whether the action was disabled meanwhile is not
    // asked again.
    void Invoke();
    // True when the argument is the object or the action refers to it.
    bool RefersTo(const void* object) const;

    Action* GetAction() const { return action; }
    void* Argument() const { return argument; }

private:
    Action* action;
    void* argument;
};
