#pragma once

// A stored list of objects it does not own; its stored form starts with the version byte 1.

#include "foundation/containers/StoredList.h"

template <class T> class ReferenceList : public StoredList<T, 1>
{
public:
    using StoredList<T, 1>::StoredList;
};
