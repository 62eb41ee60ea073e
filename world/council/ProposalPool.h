#pragma once

// The proposals of one kind that an advisor makes, kept from one convocation to the next. A
// council convokes its advisors several times a turn and every turn; each convocation drops the
// council's views of the last one's proposals, so the advisor takes its proposals again from the
// start of its pool and renews them (the kind's Renew) instead of making new ones. Only a
// convocation with more proposals of the kind than any before makes new ones.
//
// The pool owns its proposals and deletes them with the advisor.

#include "foundation/Types.h"
#include "foundation/containers/ObjectList.h"

class Advisor;

template <class T> class ProposalPool
{
public:
    // Every proposal of the pool is free again: the council has dropped its views of them.
    void Release() { used = 0; }

    // The next free proposal, renewed for the action; a new one (made with the advisor and the
    // action) when every proposal is in use. Null when the pool cannot grow.
    template <class... Action> T* Take(Advisor* advisor, const Action&... action)
    {
        if (used < made.Count())
        {
            T* proposal = made.At(used++);
            proposal->Renew(action...);
            return proposal;
        }
        T* proposal = made.Adopt(new T(advisor, action...));
        if (proposal)
            used++;
        return proposal;
    }

    u16 Count() const { return made.Count(); }

private:
    ObjectList<T> made;
    u16 used = 0;
};
