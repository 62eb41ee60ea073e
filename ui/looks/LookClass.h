#pragma once

// The factory of the looks of one window class, registered by class name in the StyleManager. An
// alias of a control class ("Classes" record) derives a factory of the same kind under the new name.
//
// So far only the name and the derivation that aliases use exist; the looks it makes join it with
// the standard look classes.

#include "foundation/persistence/ClassName.h"

class LookClass
{
public:
    explicit LookClass(const char* name) : name(name) {}
    virtual ~LookClass() = default;

    LookClass(const LookClass&) = delete;
    LookClass& operator=(const LookClass&) = delete;

    // A new factory of the same kind under another name; the caller owns it.
    virtual LookClass* Derive(const char* newName) const = 0;

    const ClassName& Name() const { return name; }

private:
    ClassName name;
};
