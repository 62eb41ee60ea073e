#pragma once

// Small objects of one class made in place, side by side, in one block of the framework heap: the
// entries of a value that holds one object per item of the world (a stock's supplies, an army's
// unit types), per cell of a fortress part or per part of a fortress. One allocation holds them
// all, where an ObjectList takes one per object besides its own.
//
// Reset fixes the capacity, and the size of the objects, before any is made; the block never
// grows past it, so every object keeps its address for the life of the block (or until the next
// Reset or Clear). The objects are of T or of classes derived from it of the size Reset was given
// (classes that add behaviour but no members may be mixed); Emplace makes them at the end. The
// block destroys its objects, last first, in Reset, Clear and when it is destroyed. Iteration and
// At hand out T*, as the pointer lists do. Copying is refused.
//
// A block reset with an EntryArena takes its room from the arena when it has enough left (and then
// frees nothing: the arena's owner does), else from the heap.

#include "foundation/Types.h"
#include "foundation/containers/EntryArena.h"
#include "foundation/memory/Heap.h"

#include <new>
#include <type_traits>
#include <utility>

template <class T> class EntryBlock
{
public:
    class Iterator
    {
    public:
        Iterator(unsigned char* at, u32 stride) : at(at), stride(stride) {}
        T* operator*() const { return std::launder(reinterpret_cast<T*>(at)); }
        Iterator& operator++()
        {
            at += stride;
            return *this;
        }
        bool operator==(const Iterator& other) const { return at == other.at; }

    private:
        unsigned char* at;
        u32 stride;
    };

    EntryBlock() = default;
    ~EntryBlock() { Clear(); }
    EntryBlock(const EntryBlock&) = delete;
    EntryBlock& operator=(const EntryBlock&) = delete;

    u16 Count() const { return count; }
    u16 Capacity() const { return capacity; }
    // Object i, or none past the end.
    T* At(u16 index) const { return index < count ? Slot(index) : nullptr; }
    Iterator begin() const { return Iterator(block, stride); }
    Iterator end() const { return Iterator(block + u32(count) * stride, stride); }

    // Destroys every object and makes room for n objects of Item, from the arena when one is given
    // and has the room; false, with no room, when the heap refuses (or n is 0).
    template <class Item = T> [[nodiscard]] bool Reset(u16 n, EntryArena* arena = nullptr)
    {
        static_assert(std::is_base_of_v<T, Item> && std::has_virtual_destructor_v<T>,
                      "an entry block holds its own element type or one derived from it");
        static_assert(alignof(Item) <= EntryArena::Alignment, "the heap's blocks align for any object");
        static_assert(sizeof(Item) <= 0xFFFF, "an entry is a small object");
        Clear();
        if (n == 0)
            return false;
        void* room = arena ? arena->Take(EntryArena::Room<Item>(n)) : nullptr;
        borrowed = room != nullptr;
        block = static_cast<unsigned char*>(room ? room : FrameworkAlloc(u32(n) * sizeof(Item)));
        if (!block)
            return false;
        capacity = n;
        stride = static_cast<u16>(sizeof(Item));
        return true;
    }

    // Makes an object of Item at the end; null when the block is full or Item's size is not the
    // one Reset was given.
    template <class Item = T, class... Args> Item* Emplace(Args&&... args)
    {
        static_assert(std::is_base_of_v<T, Item>, "an entry block holds its own element type");
        if (count >= capacity || sizeof(Item) != stride)
            return nullptr;
        Item* item =
            ::new (static_cast<void*>(block + u32(count) * stride)) Item(std::forward<Args>(args)...);
        ++count;
        return item;
    }

    // Trades the two blocks' objects; the objects themselves stay where they are.
    void Swap(EntryBlock& other)
    {
        std::swap(block, other.block);
        std::swap(count, other.count);
        std::swap(capacity, other.capacity);
        std::swap(stride, other.stride);
        std::swap(borrowed, other.borrowed);
    }

    // Destroys every object, last first, and frees the block unless an arena holds it.
    void Clear()
    {
        while (count > 0)
        {
            --count;
            Slot(count)->~T();
        }
        if (!borrowed)
            FrameworkFree(block);
        block = nullptr;
        capacity = 0;
        stride = 0;
        borrowed = false;
    }

private:
    T* Slot(u16 index) const { return std::launder(reinterpret_cast<T*>(block + u32(index) * stride)); }

    unsigned char* block = nullptr;
    u16 count = 0;
    u16 capacity = 0;
    u16 stride = 0;
    // The room lies in an arena, which frees it.
    bool borrowed = false;
};
