#pragma once

// Appends a newly made element to an owning list. When the list cannot grow (the heap is
// exhausted) the element is deleted instead of leaking, and null is returned.

#include "foundation/containers/ObjectList.h"

template <class T, class Element> Element* AppendOwned(ObjectList<T>& list, Element* element)
{
    if (list.Append(element))
        return element;
    delete element;
    return nullptr;
}
