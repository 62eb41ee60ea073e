#pragma once

// The factory of one persistent class, registered with the ObjectStore under the class's name.
// The store owns its factories and deletes them with itself.

#include "foundation/Types.h"
#include "foundation/persistence/ClassName.h"
#include "foundation/persistence/Persistent.h"

class InStream;

class PersistentClass
{
public:
    explicit PersistentClass(const char* name) : name(name) {}
    virtual ~PersistentClass();

    PersistentClass(const PersistentClass&) = delete;
    PersistentClass& operator=(const PersistentClass&) = delete;

    // Makes an empty object of the class through its loading constructor with `id`; the store then
    // sets its class name and calls its Load with the stream. Null when it cannot.
    virtual Persistent* Create(u32 id, InStream& stream) = 0;

    const ClassName& Name() const { return name; }

private:
    ClassName name;
};

// The factory of a class T that has a constructor T(u32, Persistent::LoadTag).
template <class T> class PersistentClassOf : public PersistentClass
{
public:
    explicit PersistentClassOf(const char* name) : PersistentClass(name) {}

    Persistent* Create(u32 id, InStream&) override { return new T(id, Persistent::LoadTag{}); }
};
