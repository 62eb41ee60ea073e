#pragma once

// The name holder of the registries that find classes by name (persistent classes, filter
// classes, incident kinds, control and form classes). The text is not owned: names are static
// texts of the program.

#include "foundation/Types.h"

class ClassName
{
public:
    explicit ClassName(const char* name = nullptr) : name(name) {}

    void Set(const char* text) { name = text; }
    const char* Get() const { return name; }
    // True for the same pointer (both null too), false when exactly one is null, otherwise a
    // case-sensitive comparison of the texts. Registries look names up one by one, and most
    // differ in their first letter: that is compared here, the rest only when it agrees.
    bool Equals(const char* text) const
    {
        if (name == text)
            return true;
        if (!name || !text || name[0] != text[0])
            return false;
        return SameAfterFirst(text);
    }
    // A hash of a non-null text for the registries that index their names (FNV-1a, 32 bits).
    static u32 Hash(const char* text);

private:
    // The texts past their first letters are equal.
    bool SameAfterFirst(const char* text) const;

    const char* name;
};
