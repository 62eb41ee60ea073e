#pragma once

// The heap blocks that system libraries took from malloc themselves and still hold, for a target
// whose library loses a block now and then on damaged input: the target frees what the library
// still holds once every object of its has gone, so that the input leaves the heap as it found
// it. A suppression would not do: libFuzzer counts every input that leaves blocks behind, and
// after a thousand of them it stops looking for leaks after each input, ours among them.
//
// A block belongs to a library when the code that called malloc lies in it (AddressSanitizer keeps
// each block's allocation stack). Blocks allocated by our code, even on the library's behalf
// through a callback, are never taken, so our own leaks are still found.

#include <sanitizer/allocator_interface.h>
#include <sanitizer/asan_interface.h>

#include <link.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

class LibraryBlocks
{
public:
    // Starts watching the blocks of the loaded libraries whose file names hold one of the words;
    // false when no such library is loaded.
    static bool Watch(std::initializer_list<const char*> words)
    {
        for (const char* word : words)
            dl_iterate_phdr(AddRanges, const_cast<char*>(word));
        if (rangeCount == 0)
            return false;
        __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
        return true;
    }

    // Frees every watched block still held; the number freed.
    static std::size_t FreeHeld()
    {
        // Each free takes its block off the list.
        void* blocks[MaxHeld];
        const std::size_t count = heldCount;
        std::memcpy(blocks, held, count * sizeof *blocks);
        for (std::size_t i = 0; i < count; ++i)
            std::free(blocks[i]);
        return count;
    }

private:
    struct Range
    {
        std::uintptr_t begin;
        std::uintptr_t end;
    };
    static constexpr std::size_t MaxRanges = 16;
    // Past this many blocks held at once the rest are not taken: LeakSanitizer reports them.
    static constexpr std::size_t MaxHeld = 1024;

    static int AddRanges(dl_phdr_info* info, std::size_t, void* word)
    {
        if (!info->dlpi_name || !std::strstr(info->dlpi_name, static_cast<const char*>(word)))
            return 0;
        for (int i = 0; i < info->dlpi_phnum && rangeCount < MaxRanges; ++i)
        {
            const ElfW(Phdr)& segment = info->dlpi_phdr[i];
            if (segment.p_type == PT_LOAD && (segment.p_flags & PF_X) != 0)
            {
                const std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
                ranges[rangeCount++] = {begin, begin + segment.p_memsz};
            }
        }
        return 0;
    }

    static void OnMalloc(const volatile void* block, std::size_t)
    {
        void* trace[2] = {};
        int thread = 0;
        if (heldCount == MaxHeld || __asan_get_alloc_stack(const_cast<void*>(block), trace, 2, &thread) < 2)
            return;
        const std::uintptr_t caller = reinterpret_cast<std::uintptr_t>(trace[1]);
        for (std::size_t i = 0; i < rangeCount; ++i)
            if (caller >= ranges[i].begin && caller < ranges[i].end)
            {
                held[heldCount++] = const_cast<void*>(block);
                return;
            }
    }

    static void OnFree(const volatile void* block)
    {
        for (std::size_t i = heldCount; i-- > 0;)
            if (held[i] == block)
            {
                held[i] = held[--heldCount];
                return;
            }
    }

    static inline Range ranges[MaxRanges] = {};
    static inline std::size_t rangeCount = 0;
    static inline void* held[MaxHeld] = {};
    static inline std::size_t heldCount = 0;
};
