#pragma once

// A table of named pictures or icons: the world's own "Graphics" and "Icons" records. The table
// owns its pairs (and their names) but not the values, which belong to the graphics manager. A name
// found nowhere still gets its pair with a null value, so the lookup answers none for it.

#include "foundation/containers/ObjectList.h"
#include "foundation/text/String.h"

template <class T> class NameTable
{
public:
    struct Pair
    {
        String name;
        T* value = nullptr;
    };

    void Add(const char* name, T* value)
    {
        Pair* pair = new Pair;
        pair->name.Assign(name);
        pair->value = value;
        pairs.Adopt(pair);
    }

    // The value of the first pair with that name; none for a null or absent name.
    T* Find(const char* name) const
    {
        if (!name)
            return nullptr;
        for (Pair* pair : pairs)
            if (pair->name.Equals(name))
                return pair->value;
        return nullptr;
    }

    u16 Count() const { return pairs.Count(); }

private:
    ObjectList<Pair> pairs;
};
