#pragma once

// The one pattern for a process-wide "current" object: the heap, the library, the world, the
// session, the application and every other manager that code reaches through X::Current().
//
// A class derives from CurrentInstance<Itself>; X::Current() gives the current instance, null when
// there is none. How an instance comes to be current is chosen once, where the class's
// constructor names its base, and is one of these:
//
//   Only    the constructor makes it current; a second live instance is a fault of the code that
//           made it (Verify names the line of that constructor). The default, and the way of
//           every manager of the program.
//   Nested  the constructor makes it current over whichever was current; that one lives on, not
//           current, and takes the slot back with MakeCurrent. Heaps, which tests and benchmarks
//           scope inside the process's heap.
//   IfFree  the constructor makes it current only when the slot is empty: an instance made from
//           outside data, which may hold a second one; the second stays not current and its
//           reader refuses it (a Verify would let a damaged file stop the program).
//   Later   the constructor leaves the slot alone; an operation of the class makes it current,
//           with TakeCurrent (the slot must be empty: a second running battle is a fault) or
//           MakeCurrent (it replaces whichever was current: the canvas drawing goes into, the map
//           of the running game), and ClearCurrent ends that.
//
// Whatever the way, the destructor clears the slot only when the instance is the current one, so
// the slot never points at a dead object and an instance going away never clears another's place.
// A class whose base is current in its own slot (a platform's display over the screen canvas)
// derives from both and says which Current() it means with a using-declaration.

#include "foundation/Types.h"
#include "foundation/Verify.h"

enum class CurrentWay : u8
{
    Only,
    Nested,
    IfFree,
    Later
};

template <class Derived> class CurrentInstance
{
public:
    CurrentInstance(const CurrentInstance&) = delete;
    CurrentInstance& operator=(const CurrentInstance&) = delete;

    // The current instance; null when there is none.
    static Derived* Current() { return static_cast<Derived*>(current); }
    bool IsCurrent() const { return current == this; }

protected:
    explicit CurrentInstance(CurrentWay way = CurrentWay::Only, const char* file = __builtin_FILE(),
                             int line = __builtin_LINE())
    {
        if (way == CurrentWay::Only)
            TakeCurrent(file, line);
        else if (way == CurrentWay::Nested || (way == CurrentWay::IfFree && current == nullptr))
            MakeCurrent();
    }
    ~CurrentInstance()
    {
        if (current == this)
            current = nullptr;
    }

    // Makes this the current instance; the slot must be empty or hold this one already.
    void TakeCurrent(const char* file = __builtin_FILE(), int line = __builtin_LINE())
    {
        Verify(current == nullptr || current == this, file, line);
        current = this;
    }
    // Makes this the current instance in place of whichever was.
    void MakeCurrent() { current = this; }
    // Empties the slot when this is the current instance.
    void ClearCurrent()
    {
        if (current == this)
            current = nullptr;
    }

private:
    static inline CurrentInstance* current = nullptr;
};
