#pragma once

// The owning ReferenceList: it deletes its non-null elements with delete when it is destroyed and
// in DeleteAll, Clear and Delete, and when Reserve cuts elements off. Remove and RemoveAt hand the
// element back to the caller, who then owns it. Copying is refused: two lists would own the same
// objects. The element type must be complete where the list is destroyed.
//
// Its stored form is the ReferenceList's; reading overwrites the items without deleting them, so an
// ObjectList is read only while it is empty (the loaded objects then belong to it).

#include "foundation/containers/ReferenceList.h"

template <class T> class ObjectList : public ReferenceList<T>
{
public:
    using ReferenceList<T>::ReferenceList;
    ObjectList(const ObjectList&) = delete;
    ObjectList& operator=(const ObjectList&) = delete;
    ~ObjectList() override { DeleteAll(); }

    // Deletes every element, last first; the storage stays. Each element is out of the list before
    // its destructor runs, so a destructor that removes its object from this list does no harm.
    void DeleteAll()
    {
        while (this->list.Count() > 0)
            delete static_cast<T*>(this->list.RemoveAt(static_cast<u16>(this->list.Count() - 1)));
    }
    void Clear() { DeleteAll(); }
    // Takes ownership of the item and appends it. When the list cannot grow the item is deleted at
    // once, so that it cannot leak: the result is the item, or null when it was deleted (or null).
    T* Adopt(T* item)
    {
        if (item && !this->list.Append(item))
        {
            delete item;
            return nullptr;
        }
        return item;
    }
    // Takes the element out and deletes it; false when it is not in the list.
    bool Delete(T* item)
    {
        if (!this->Remove(item))
            return false;
        delete item;
        return true;
    }
    // Cutting the capacity below the count deletes the elements cut off.
    [[nodiscard]] bool Reserve(u16 n)
    {
        while (this->list.Count() > n)
            delete static_cast<T*>(this->list.RemoveAt(static_cast<u16>(this->list.Count() - 1)));
        return this->list.Reserve(n);
    }

    bool Assign(const StoredList<T, 1>&) = delete;
    bool AppendAll(const StoredList<T, 1>&) = delete;
};
