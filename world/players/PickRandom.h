#pragma once

// A random element of a list: rand() % count picks it. An empty list gives null and draws no
// random number, so that the random sequence of a game does not depend on empty lists.

#include "foundation/containers/StoredList.h"

#include <cstdlib>

template <class T, u8 Version> T* PickRandom(const StoredList<T, Version>& list)
{
    if (list.Count() == 0)
        return nullptr;
    return list.At(u16(std::rand() % list.Count()));
}
