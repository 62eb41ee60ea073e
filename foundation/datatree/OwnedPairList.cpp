/*
 * Keeps include parameter pairs as framework-heap records in a pointer list, without owning their
 * texts; Substitute scans them in insertion order, so the first matching pair wins.
 */
#include "foundation/datatree/OwnedPairList.h"

#include "foundation/memory/Heap.h"

#include <cstring>

OwnedPairList::~OwnedPairList()
{
    for (u16 i = 0; i < pairs.Count(); ++i)
        FrameworkFree(pairs.At(i));
}

bool OwnedPairList::Add(const char* from, const char* to)
{
    Pair* pair = static_cast<Pair*>(FrameworkAlloc(sizeof(Pair)));
    if (!pair)
        return false;
    pair->from = from;
    pair->to = to;
    if (!pairs.Append(pair))
    {
        // Freed here because the list never took it, and the destructor frees only pairs the list
        // holds.
        FrameworkFree(pair);
        return false;
    }
    return true;
}

const char* OwnedPairList::Substitute(const char* text) const
{
    if (!text)
        return nullptr;
    for (u16 i = 0; i < pairs.Count(); ++i)
    {
        const Pair* pair = static_cast<const Pair*>(pairs.At(i));
        if (pair->from == text || (pair->from && std::strcmp(pair->from, text) == 0))
            return pair->to;
    }
    return text;
}
