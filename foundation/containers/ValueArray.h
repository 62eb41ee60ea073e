#pragma once

// A growable array of values (rectangles, keys, small records of a frame) kept side by side in one
// block of the counting heap, for the buffers that a view fills every frame or that grow with the
// game: the memory figure and the budget see them, where a buffer of the standard library's would
// be invisible to both. The values are copied in and destroyed with the array. Copying the array
// itself is refused; moving hands its storage over and leaves the other empty.
//
// Growth that the heap refuses changes nothing and reports it (false): the caller goes on without
// the buffer, as with every framework container. Append grows by half again (at least 8 values);
// Reserve, Resize and Fill set the capacity to what they are asked for. Clear and Truncate keep the
// storage, so that a buffer filled anew every frame allocates only when it grows past what it held.
//
// Callers keep indexes below the count; the array does not check them.

#include "foundation/Types.h"
#include "foundation/memory/Heap.h"

#include <new>
#include <type_traits>
#include <utility>

template <class T> class ValueArray
{
public:
    ValueArray() = default;
    ~ValueArray() { Release(); }
    ValueArray(const ValueArray&) = delete;
    ValueArray& operator=(const ValueArray&) = delete;
    ValueArray(ValueArray&& other) noexcept { Take(other); }
    ValueArray& operator=(ValueArray&& other) noexcept
    {
        if (this != &other)
        {
            Release();
            Take(other);
        }
        return *this;
    }

    u32 Count() const { return count; }
    u32 Capacity() const { return capacity; }
    bool IsEmpty() const { return count == 0; }

    T& operator[](u32 index) { return items[index]; }
    const T& operator[](u32 index) const { return items[index]; }
    T* begin() { return items; }
    T* end() { return items + count; }
    const T* begin() const { return items; }
    const T* end() const { return items + count; }

    // Room for n values in all; never shrinks. False when the heap refuses.
    [[nodiscard]] bool Reserve(u32 n)
    {
        if (n <= capacity)
            return true;
        if (n > MaxCount)
            return false;
        T* block = static_cast<T*>(FrameworkAlloc(n * u32(sizeof(T))));
        if (!block)
            return false;
        for (u32 i = 0; i < count; ++i)
        {
            ::new (static_cast<void*>(block + i)) T(std::move(items[i]));
            items[i].~T();
        }
        FrameworkFree(items);
        items = block;
        capacity = n;
        return true;
    }

    // Puts a copy of the value at the end; false when the array cannot grow.
    [[nodiscard]] bool Append(const T& value)
    {
        if (count == capacity && !Reserve(Grown()))
            return false;
        ::new (static_cast<void*>(items + count)) T(value);
        ++count;
        return true;
    }

    // Makes the count n: values past n go, values that come into use are copies of `value`. False,
    // with the array unchanged, when the heap refuses.
    [[nodiscard]] bool Resize(u32 n, const T& value = T())
    {
        if (!Reserve(n))
            return false;
        Truncate(n);
        while (count < n)
        {
            ::new (static_cast<void*>(items + count)) T(value);
            ++count;
        }
        return true;
    }

    // Makes the array n copies of the value. False, with the array unchanged, when the heap refuses.
    [[nodiscard]] bool Fill(u32 n, const T& value)
    {
        if (!Reserve(n))
            return false;
        Clear();
        return Resize(n, value);
    }

    // Keeps the first n values (all of them when there are no more than n).
    void Truncate(u32 n)
    {
        while (count > n)
            items[--count].~T();
    }
    // Forgets the values; the storage stays.
    void Clear() { Truncate(0); }
    // Forgets the values and frees the storage.
    void Release()
    {
        Clear();
        FrameworkFree(items);
        items = nullptr;
        capacity = 0;
    }

private:
    // The most values a block of the heap (u32 bytes) can hold.
    static constexpr u32 MaxCount = 0xFFFFFFFFu / u32(sizeof(T));

    void Take(ValueArray& other)
    {
        items = std::exchange(other.items, nullptr);
        count = std::exchange(other.count, 0);
        capacity = std::exchange(other.capacity, 0);
    }

    u32 Grown() const
    {
        const u32 grown = capacity < MaxCount - capacity / 2 ? capacity + capacity / 2 : MaxCount;
        return grown < 8 ? 8 : grown;
    }

    T* items = nullptr;
    u32 count = 0;
    u32 capacity = 0;
};
