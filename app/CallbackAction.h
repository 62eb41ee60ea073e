#pragma once

// An action that calls a plain function with its target: the application's "Undo" and "Switch",
// which the game screens connect their menu items to. The argument of a firing is ignored. The
// action refers to its target too, so that calls still queued for it are dropped when the target
// goes (Application::ForgetObject).

#include "ui/actions/Action.h"

template <class Target> class CallbackAction : public Action
{
public:
    using Function = void (*)(Target& target);

    // The name is not owned (a literal); the target must outlive the action.
    CallbackAction(const char* name, Target& target, Function function)
        : Action(name), target(target), function(function)
    {
    }

    bool RefersTo(const void* object) const override { return Action::RefersTo(object) || object == &target; }
    void Execute(void*) override { function(target); }
    void ExecuteNoArg() override { function(target); }

private:
    Target& target;
    Function function;
};
