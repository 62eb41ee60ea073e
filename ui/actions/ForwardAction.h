#pragma once

// An action that fires another event, with the argument it was called with. Its calls are queued
// like any others, so the forwarded event's actions run after every call that was waiting when the
// first event fired.

#include "ui/actions/Action.h"

class ForwardAction : public Action
{
public:
    ForwardAction(const char* name, Event* target) : Action(name), target(target) {}

    // The action itself and its target event.
    bool RefersTo(const void* object) const override;
    void Execute(void* argument) override;
    void ExecuteNoArg() override;

    Event* Target() const { return target; }

private:
    Event* target;
};
