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
    // What an object of the class is to an image. A store that has anchor classes refuses an image
    // with an object that no chain of links from an anchor reaches: nothing would own it. A store
    // without them (a tool's or a test's own classes) lets every object stand alone.
    enum class Role : u8
    {
        Part,
        Anchor,
    };

    explicit PersistentClass(const char* name, Role role = Role::Part) : name(name), role(role) {}
    virtual ~PersistentClass();

    PersistentClass(const PersistentClass&) = delete;
    PersistentClass& operator=(const PersistentClass&) = delete;

    // Makes an empty object of the class through its loading constructor with `id`; the store then
    // sets its class name and calls its Load with the stream. Null when it cannot.
    virtual Persistent* Create(u32 id, InStream& stream) = 0;

    const ClassName& Name() const { return name; }
    bool IsAnchor() const { return role == Role::Anchor; }

private:
    ClassName name;
    Role role;
};

// The factory of a class T that has a constructor T(u32, Persistent::LoadTag). Its role is
// T::ImageRole when T (or a base) declares one, else Part.
template <class T> class PersistentClassOf : public PersistentClass
{
public:
    explicit PersistentClassOf(const char* name) : PersistentClass(name, RoleOfT()) {}

private:
    static constexpr Role RoleOfT()
    {
        if constexpr (requires { T::ImageRole; })
            return T::ImageRole;
        else
            return Role::Part;
    }

    Persistent* Create(u32 id, InStream&) override { return new T(id, Persistent::LoadTag{}); }
};
