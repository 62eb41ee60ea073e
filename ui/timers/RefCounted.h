#pragma once

// An object with a 16-bit reference count that deletes itself when the last reference is given
// up. Whoever makes one holds the first reference. The destructor is not public: such objects go
// away through Release only, so that one still held elsewhere is never deleted under its holder.

#include "foundation/Types.h"

class RefCounted
{
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    void AddRef() { ++references; }
    // At 0 the object is deleted.
    void Release();
    u16 References() const { return references; }

protected:
    RefCounted() = default;
    virtual ~RefCounted() = default;

private:
    u16 references = 1;
};
