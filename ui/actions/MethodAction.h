#pragma once

// An action bound to a member function of its target: a member without arguments (the common
// kind; both Execute and ExecuteNoArg call it) or a member that takes the fired argument
// (ExecuteNoArg passes null). One instance of the template per target class.
//
// RefersTo is true for the action and for its target, so that destroying the target drops the
// calls queued for it. A component target is compared as the Component it is, which is the address
// its destructor reports.

#include "ui/actions/Action.h"
#include "ui/components/Component.h"

#include <type_traits>

template <class T> class MethodAction : public Action
{
public:
    using Member = void (T::*)();
    using ArgumentMember = void (T::*)(void*);

    MethodAction(const char* name, T* target, Member member) : Action(name), target(target), member(member) {}
    MethodAction(const char* name, T* target, ArgumentMember member)
        : Action(name), target(target), argumentMember(member)
    {
    }

    bool RefersTo(const void* object) const override { return object == this || object == Identity(); }
    void Execute(void* argument) override
    {
        if (argumentMember)
            (target->*argumentMember)(argument);
        else if (member)
            (target->*member)();
    }
    void ExecuteNoArg() override
    {
        if (argumentMember)
            (target->*argumentMember)(nullptr);
        else if (member)
            (target->*member)();
    }

    const Component* Owner() const override
    {
        if constexpr (std::is_base_of_v<Component, T>)
            return target;
        else
            return nullptr;
    }

    T* Target() const { return target; }

private:
    const void* Identity() const
    {
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<const Component*>(target);
        else
            return target;
    }

    T* target;
    Member member = nullptr;
    ArgumentMember argumentMember = nullptr;
};
