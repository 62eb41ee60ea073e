#pragma once

// The entries of an archive being mounted, found by their folder and name in constant time on
// average. The reader asks for every entry whether its folder already holds one of that name (a
// later file replaces it, a later folder merges into it); asking the folder's lists instead would
// make mounting quadratic in the entries of a folder, seconds for tens of thousands of them. The
// union file system builds its merged tree with one the same way.
//
// Names are keyed as the folder lookups compare them: a name without text counts as the empty name.
// The first entry indexed under a key keeps it, as the folder lookups find the first match.
//
// The index lives for the mount only and owns nothing; its table comes from the framework heap.
// When the heap cannot grow the table the index stops (IsUsable turns false) and the reader falls
// back to the folder's own lookups: slower, same result.

#include "foundation/Types.h"

class Directory;
class FileEntry;

class WadEntryIndex
{
public:
    WadEntryIndex() = default;
    ~WadEntryIndex();

    WadEntryIndex(const WadEntryIndex&) = delete;
    WadEntryIndex& operator=(const WadEntryIndex&) = delete;

    bool IsUsable() const { return usable; }

    Directory* FindFolder(const Directory* parent, const char* name) const;
    FileEntry* FindFile(const Directory* folder, const char* name) const;
    void AddFolder(const Directory* parent, Directory* folder);
    void AddFile(const Directory* folder, FileEntry* file);

private:
    struct Slot
    {
        const Directory* parent;
        void* entry;
        u32 hash;
        bool isFolder;
    };

    static u32 Hash(const Directory* parent, const char* name, bool isFolder);
    static const char* NameOf(const Slot& slot);
    // The slot that holds the key, or the empty slot where it would go.
    Slot* Probe(const Directory* parent, const char* name, bool isFolder, u32 hash) const;
    void* Find(const Directory* parent, const char* name, bool isFolder) const;
    void Add(const Directory* parent, void* entry, const char* name, bool isFolder);
    // Doubles the table (or makes the first one); false when the heap cannot.
    bool Grow();

    Slot* slots = nullptr;
    u32 capacity = 0;
    u32 count = 0;
    bool usable = true;
};
