#pragma once

// The named children a form or control class binds once its record is loaded. Each class that
// binds children declares them in one table of its own, chained to its base class's; a row names
// the child and, for a child the class keeps, the member that takes it:
//
//     // MapScreen.h:   static const BoundChild BoundChildren[];
//     //                static const ChildBindings Bindings;
//     // MapScreen.cpp: const BoundChild MapScreen::BoundChildren[] = {
//     //                    RequiredChild<&MapScreen::statusLabel>("StatusLabel"),
//     //                    OptionalChild<&MapScreen::summaryBar>("SummaryBar"), ...};
//     //                const ChildBindings MapScreen::Bindings(BoundChildren, &GameScreen::Bindings);
//
// A class that keeps a list of like children binds each into its element of a member array
// (RequiredChild<&PrefsDialog::checks, 0>("ScrollBarsCheck")).
//
// The table is a static member so that its rows may name the class's private members. A class that
// declares none has its base's table (Component::Bindings is empty). The class descriptors
// (ControlClassOf, FormClassOf) load the record, then look for every bound child
// (Component::FindChild: direct children first, then their subtrees). A required child that is
// missing, or that is of another class than its member takes, is noted as a load warning, and the
// record makes no control and its form does not open. Only when every required child is there do
// the members take their children, the base's first, an optional child that is absent or of another
// class leaving its member null; then the class wires them (Component::BindChildren), so binding
// code may use a required child without a presence test, and so may what runs once the form is
// complete (its showing, the calls of whoever holds it). What may run before the binding tests its
// children: the constructor and Load, and an action of the class, which a record's Connect reaches
// while the record still loads when a selected item fires it. A row without a member only asks for the
// child (RequiredChild<Class>, of that class), which the class finds itself. A class that wires its
// children before the check, from its own constructor or Load, lets its table store them first
// (Bindings.Bind) and tests them itself; a base class's constructor cannot bind a derived class's
// members, whose initializers run after it.
//
// A bound child whose caption the class fills as a template (Label::SetCaption with arguments)
// names the kinds of those arguments, one letter each: "s" a text, "d" a number ("dd" for
// "Turn %d/%d"). A caption that does not match them is noted as a load warning; it only shows as
// written, so the form still opens.

#include "foundation/Types.h"

class Component;

struct BoundChild
{
    // Whether the child is of the class the row's member takes; with an owner, also stores the
    // child (null when it is not of that class) into the owner's member.
    using Take = bool (*)(Component* child, Component* owner);

    const char* name;
    bool required;
    // The kinds of the caption template's arguments; null when the caption is no template.
    const char* arguments = nullptr;
    // Null when the row binds no member.
    Take take = nullptr;
};

namespace ChildBinding
{
template <class Member> struct MemberOf;
template <class Owner, class Child> struct MemberOf<Child * Owner::*>
{
    using OwnerClass = Owner;
    using ChildClass = Child;
};
template <class Owner, class Child, decltype(sizeof 0) N> struct MemberOf<Child* (Owner::*)[N]>
{
    using OwnerClass = Owner;
    using ChildClass = Child;
    static constexpr decltype(sizeof 0) Count = N;
};

// The member's class check is the framework's downcast of a bound child: the table names the class
// once, and no binding code casts again.
template <auto Member> bool Take(Component* child, Component* owner)
{
    using Types = MemberOf<decltype(Member)>;
    typename Types::ChildClass* typed = dynamic_cast<typename Types::ChildClass*>(child);
    if (owner)
        static_cast<typename Types::OwnerClass*>(owner)->*Member = typed;
    return typed != nullptr;
}

// The same for one element of a member array of children.
template <auto Array, u16 Index> bool TakeElement(Component* child, Component* owner)
{
    using Types = MemberOf<decltype(Array)>;
    static_assert(Index < Types::Count, "the row names an element past the member array");
    typename Types::ChildClass* typed = dynamic_cast<typename Types::ChildClass*>(child);
    if (owner)
        (static_cast<typename Types::OwnerClass*>(owner)->*Array)[Index] = typed;
    return typed != nullptr;
}

template <class Child> bool TakeNone(Component* child, Component*)
{
    return dynamic_cast<Child*>(child) != nullptr;
}
} // namespace ChildBinding

// A row that requires the child and binds it into Member (&Class::member, a pointer to a component
// class).
template <auto Member> constexpr BoundChild RequiredChild(const char* name, const char* arguments = nullptr)
{
    return {name, true, arguments, &ChildBinding::Take<Member>};
}

// A row that binds the child into Member when the record has it.
template <auto Member> constexpr BoundChild OptionalChild(const char* name, const char* arguments = nullptr)
{
    return {name, false, arguments, &ChildBinding::Take<Member>};
}

// Rows that bind the child into element Index of Array (&Class::members, an array of pointers to a
// component class), for a class that keeps a list of like children.
template <auto Array, u16 Index>
constexpr BoundChild RequiredChild(const char* name, const char* arguments = nullptr)
{
    return {name, true, arguments, &ChildBinding::TakeElement<Array, Index>};
}

template <auto Array, u16 Index>
constexpr BoundChild OptionalChild(const char* name, const char* arguments = nullptr)
{
    return {name, false, arguments, &ChildBinding::TakeElement<Array, Index>};
}

// Rows that bind no member but ask the child to be a Child: a base class keeps it, or the class
// reaches it by another way.
template <class Child> constexpr BoundChild RequiredChild(const char* name, const char* arguments = nullptr)
{
    return {name, true, arguments, &ChildBinding::TakeNone<Child>};
}

template <class Child> constexpr BoundChild OptionalChild(const char* name, const char* arguments = nullptr)
{
    return {name, false, arguments, &ChildBinding::TakeNone<Child>};
}

class ChildBindings
{
public:
    constexpr ChildBindings() = default;
    template <u16 N>
    constexpr explicit ChildBindings(const BoundChild (&table)[N], const ChildBindings* base = nullptr)
        : children(table), count(N), base(base)
    {
    }

    ChildBindings(const ChildBindings&) = delete;
    ChildBindings& operator=(const ChildBindings&) = delete;

    u16 Count() const { return count; }
    const BoundChild& At(u16 i) const { return children[i]; }
    const ChildBindings* Base() const { return base; }

    static constexpr u16 MaxArguments = 8;

    // Notes as load warnings every required child that the component lacks, every bound child of
    // another class than its member takes and every bound child whose caption does not match its
    // template's arguments, the base's children first; the number of required children missing or
    // of another class.
    u16 Check(const Component& component) const;
    // Stores every bound child into its member of the component, the base's first (null for an
    // optional child that is absent or of another class).
    void Bind(Component& component) const;
    // Check, then Bind when no required child is missing or of another class; whether it bound.
    bool CheckAndBind(Component& component) const;

private:
    const BoundChild* children = nullptr;
    u16 count = 0;
    const ChildBindings* base = nullptr;
};
