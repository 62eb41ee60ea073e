#pragma once

// Warnings for authors of form and control records: the places where a record asks for something
// that silently comes to nothing. Like ParseWarnings, it is filled only while one is set
// (Application::SetLoadWarnings); loading does exactly the same with or without it.
//
// Each warning gives the record path (the names of the component that read the entry and of its
// ancestors, outermost first, joined by dots; for a child, its own name after them), the kind of
// problem and the text that came to nothing. At most MaxWarnings are kept; the rest are counted.

#include "foundation/Types.h"
#include "foundation/text/String.h"

class Component;

enum class LoadProblem : u8
{
    UnknownClass,      // a child whose type names no registered control class
    UnresolvedConnect, // a "Connect" whose event or action path resolves to nothing
    UnresolvedPath,    // another property naming a component, event or action that does not exist
    MissingChild,      // a child that the class binds and requires is not in the record (ChildBindings)
    BadTemplate,       // a bound child's caption that does not match the arguments it is filled with
    WrongClass,        // a child that the class binds is of another class than it takes (ChildBindings)
};

class LoadWarnings
{
public:
    static constexpr u16 MaxWarnings = 64;

    LoadWarnings() = default;
    LoadWarnings(const LoadWarnings&) = delete;
    LoadWarnings& operator=(const LoadWarnings&) = delete;

    // `where` read the entry; `entry` is the child's name for a child (null for a property); `text`
    // is what came to nothing (the class, the path).
    void Add(LoadProblem problem, const Component& where, const char* entry, const char* text);

    u16 Count() const { return count; }
    u32 Dropped() const { return dropped; }
    LoadProblem Problem(u16 i) const { return warnings[i].problem; }
    const char* Path(u16 i) const { return warnings[i].path.CStr(); }
    const char* Text(u16 i) const { return warnings[i].text.CStr(); }
    // One line for warning i, NUL-terminated and cut to the buffer's size.
    void Describe(u16 i, char* buffer, u32 size) const;

    // Notes the problem in the Application's sink, when one is set.
    static void Note(LoadProblem problem, const Component& where, const char* entry, const char* text);

private:
    struct Warning
    {
        LoadProblem problem = LoadProblem::UnknownClass;
        String path;
        String text;
    };

    Warning warnings[MaxWarnings];
    u16 count = 0;
    u32 dropped = 0;
};
