#pragma once

// The named children a form or control class binds once its record is loaded. Each class that
// binds children declares them in one table of its own, chained to its base class's:
//
//     // MapScreen.h:   static const ChildBindings Bindings;
//     // MapScreen.cpp: constexpr BoundChild MapScreenChildren[] = {{"MapView", true}, ...};
//     //                const ChildBindings MapScreen::Bindings(MapScreenChildren, &GameScreen::Bindings);
//
// A class that declares none has its base's table (Component::Bindings is empty). The class
// descriptors (ControlClassOf, FormClassOf) load the record, then look for every required child
// (Component::FindChild: direct children first, then their subtrees); only when all are there does
// the class bind them (Component::BindChildren), so binding code may use a required child without a
// presence test. A missing one is noted as a load warning and the record makes no control, and its
// form does not open. Optional children are listed too, so that the table names everything the
// class binds; binding code tests for them.
//
// A bound child whose caption the class fills as a template (Label::SetCaption with arguments)
// names the kinds of those arguments, one letter each: "s" a text, "d" a number ("dd" for
// "Turn %d/%d"). A caption that does not match them is noted as a load warning; it only shows as
// written, so the form still opens.

#include "foundation/Types.h"

class Component;

struct BoundChild
{
    const char* name;
    bool required;
    // The kinds of the caption template's arguments; null when the caption is no template.
    const char* arguments = nullptr;
};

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

    // Notes as load warnings every required child that the component lacks and every bound child
    // whose caption does not match its template's arguments, the base's children first; the number
    // of required children missing.
    u16 Check(const Component& component) const;

private:
    const BoundChild* children = nullptr;
    u16 count = 0;
    const ChildBindings* base = nullptr;
};
