#pragma once

// An action that notes the argument of every call and the virtual time it ran at: what the tests
// of lists and combo boxes connect to the events that carry an item.

#include "tests/ui/support/ScriptedSystem.h"
#include "ui/actions/Action.h"

#include <vector>

class ArgumentLog : public Action
{
public:
    explicit ArgumentLog(const ScriptedSystem& system) : Action("Log"), system(system) {}

    void Execute(void* argument) override
    {
        arguments.push_back(argument);
        times.push_back(system.Clock());
    }
    void ExecuteNoArg() override { Execute(nullptr); }

    size_t Count() const { return arguments.size(); }
    void* Last() const { return arguments.empty() ? nullptr : arguments.back(); }

    const ScriptedSystem& system;
    std::vector<void*> arguments;
    std::vector<u32> times;
};
