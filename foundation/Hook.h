#pragma once

// The one pattern by which a lower layer calls into a higher one.
//
// A hook is an abstract class declared by the layer that calls it, next to the code that calls it
// (the object store's ApplicationHook, the world's GameScreens). Every operation is virtual and
// does nothing, gives none or gives 0 in the base, so that with nothing installed (tests, tools,
// the lower layers on their own) everything degrades quietly; a higher layer derives from it,
// overrides what it provides and installs one instance at start-up:
//
//     class GameScreens : public Hook<GameScreens> { ... };    // declared by the world
//     class MapScreenHook : public GameScreens { ... };          // made by the screens
//     GameScreens::Install(&screens);                            // once, at start-up
//     if (GameScreens* screens = GameScreens::Current()) ...    // the world calls through it
//
// The installer keeps ownership. Installing into an occupied slot is a fault of the installer
// (Verify): there is never more than one, and nothing is replaced silently. Destroying the
// installed hook uninstalls it, so a slot never points at a dead object.

#include "foundation/Verify.h"

template <class Derived> class Hook
{
public:
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;

    // The installed hook; null when none is.
    static Derived* Current() { return static_cast<Derived*>(current); }
    // The slot must be empty and the hook not null; a failed check names the installer's line.
    static void Install(Derived* hook, const char* file = __builtin_FILE(), int line = __builtin_LINE())
    {
        Verify(hook != nullptr && current == nullptr, file, line);
        current = hook;
    }
    static bool IsInstalled() { return current != nullptr; }

protected:
    Hook() = default;
    // Empties the slot when it holds this hook, before the destructor would: for an owner whose
    // own teardown must no longer be reached through it.
    void Uninstall()
    {
        if (current == this)
            current = nullptr;
    }
    virtual ~Hook()
    {
        if (current == this)
            current = nullptr;
    }

private:
    static inline Hook* current = nullptr;
};
