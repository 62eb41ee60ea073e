#pragma once

// The parameter table of an include: pairs of text pointers, from and to. The list owns the pairs
// (plain records from the framework heap), not the texts they point to.

#include "foundation/Types.h"
#include "foundation/containers/PointerList.h"

class OwnedPairList
{
public:
    OwnedPairList() = default;
    ~OwnedPairList();

    OwnedPairList(const OwnedPairList&) = delete;
    OwnedPairList& operator=(const OwnedPairList&) = delete;

    // False when the heap failed; the table is then unchanged.
    bool Add(const char* from, const char* to);
    // Null for null; otherwise the "to" of the first pair whose "from" is the same pointer or an
    // equal text; the text itself when no pair matches.
    const char* Substitute(const char* text) const;
    u16 Count() const { return pairs.Count(); }

private:
    struct Pair
    {
        const char* from;
        const char* to;
    };

    PointerList pairs;
};
