#pragma once

// An action that counts the times it runs: what the interface's tests connect to events.

#include "ui/actions/Action.h"

class CountingAction : public Action
{
public:
    CountingAction() : Action("Count") {}
    void ExecuteNoArg() override { ++count; }
    int count = 0;
};
