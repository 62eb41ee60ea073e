#pragma once

// The iterator of the typed lists over PointerList: walks the item slots and hands out each item as
// a T*. Adding or removing items while iterating invalidates it, as with any array.

template <class T> class ListIterator
{
public:
    explicit ListIterator(void* const* slot) : slot(slot) {}

    T* operator*() const { return static_cast<T*>(*slot); }
    ListIterator& operator++()
    {
        ++slot;
        return *this;
    }
    bool operator==(const ListIterator& other) const { return slot == other.slot; }

private:
    void* const* slot;
};
