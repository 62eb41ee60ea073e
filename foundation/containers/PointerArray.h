#pragma once

// A stored list of objects it does not own; its stored form starts with the version byte 0.

#include "foundation/containers/StoredList.h"

template <class T> class PointerArray : public StoredList<T, 0>
{
public:
    using StoredList<T, 0>::StoredList;
};
