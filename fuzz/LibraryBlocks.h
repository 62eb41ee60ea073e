#pragma once

// The heap blocks that system libraries took from malloc themselves and still hold, for a target
// whose library is known to lose a block on damaged input: once every object of the library has
// gone, the target frees the blocks the library is known to lose, named by the library function
// that allocated them, so that the input leaves the heap as it found it. A suppression would not
// do: libFuzzer counts every input that leaves blocks behind, and after a thousand of them it stops
// looking for leaks after each input, ours among them.
//
// Any other block still held is a leak, most likely ours through the library (a decoder object
// never closed): the input fails there, with the block's allocation stack. A block belongs to a
// library when the code that called malloc lies in it (AddressSanitizer keeps each block's
// allocation stack); blocks our code allocated, even on the library's behalf through a callback,
// are never watched, and LeakSanitizer reports them itself.

#include <sanitizer/allocator_interface.h>
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>

#include <link.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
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

    // Frees every watched block still held that one of the named library functions allocated (a
    // function the compiler inlined counts as well); the number freed. Any other block still held
    // ends the run as a finding, its allocation stack printed.
    static std::size_t FreeLost(std::initializer_list<const char*> functions)
    {
        // Each free takes its block off the list.
        void* blocks[MaxHeld];
        const std::size_t count = heldCount;
        std::memcpy(blocks, held, count * sizeof *blocks);
        for (std::size_t i = 0; i < count; ++i)
        {
            if (!AllocatedBy(blocks[i], functions))
            {
                std::fprintf(stderr,
                             "LibraryBlocks: a block of %zu bytes the library allocated is still held:\n",
                             __sanitizer_get_allocated_size(blocks[i]));
                PrintStack(blocks[i]);
                std::abort();
            }
            std::free(blocks[i]);
        }
        return count;
    }

private:
    struct Range
    {
        std::uintptr_t begin;
        std::uintptr_t end;
    };
    static constexpr std::size_t MaxRanges = 16;
    // Past this many blocks held at once the rest are not watched: LeakSanitizer reports them.
    static constexpr std::size_t MaxHeld = 1024;
    // The frames of an allocation stack looked at: the allocator's own, its caller and the callers'.
    static constexpr int StackDepth = 8;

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

    static bool InLibrary(const void* code)
    {
        const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(code);
        for (std::size_t i = 0; i < rangeCount; ++i)
            if (address >= ranges[i].begin && address < ranges[i].end)
                return true;
        return false;
    }

    // The names of the functions at a return address, the inlined ones first, each ended by a zero
    // and the whole by an empty name.
    static void Symbolize(void* code, char (&names)[1024])
    {
        // A return address lies after its call.
        void* call = static_cast<char*>(code) - 1;
        names[0] = names[1] = '\0';
        __sanitizer_symbolize_pc(call, "%f", names, sizeof names);
    }

    // Whether a frame of the library in the block's allocation stack is one of the functions.
    static bool AllocatedBy(void* block, std::initializer_list<const char*> functions)
    {
        void* trace[StackDepth] = {};
        int thread = 0;
        const std::size_t depth = __asan_get_alloc_stack(block, trace, StackDepth, &thread);
        for (std::size_t frame = 1; frame < depth && InLibrary(trace[frame]); ++frame)
        {
            char names[1024];
            Symbolize(trace[frame], names);
            for (const char* name = names; *name != '\0'; name += std::strlen(name) + 1)
                for (const char* function : functions)
                    if (std::strcmp(name, function) == 0)
                        return true;
        }
        return false;
    }

    static void PrintStack(void* block)
    {
        void* trace[StackDepth] = {};
        int thread = 0;
        const std::size_t depth = __asan_get_alloc_stack(block, trace, StackDepth, &thread);
        for (std::size_t frame = 0; frame < depth; ++frame)
        {
            char names[1024];
            Symbolize(trace[frame], names);
            for (const char* name = names; *name != '\0'; name += std::strlen(name) + 1)
                std::fprintf(stderr, "    #%zu %p in %s\n", frame, trace[frame], name);
        }
    }

    static void OnMalloc(const volatile void* block, std::size_t)
    {
        void* trace[2] = {};
        int thread = 0;
        if (heldCount < MaxHeld && __asan_get_alloc_stack(const_cast<void*>(block), trace, 2, &thread) == 2 &&
            InLibrary(trace[1]))
            held[heldCount++] = const_cast<void*>(block);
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
