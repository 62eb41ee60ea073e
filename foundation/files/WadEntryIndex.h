#pragma once

// The entries of a file tree being built (an archive being mounted, the union being merged), found
// by their folder and name as the folder's own FolderNamed and FileNamed would find them. The
// builders ask for every entry whether its folder already holds one of that name (a later file
// replaces it, a later folder merges into it); the folder's linear lookups would make building a
// folder quadratic in its entries, seconds for tens of thousands of them.
//
// Archives are mostly written in order, so a folder's lists mostly grow in strictly ascending
// order of names. While a list does, a name is found by comparing it with the list's last entry
// and, when it does not come after that one, by a binary search of the list: no table at all. A
// list that receives an entry out of order is hashed from then on: all of its entries go into a
// hash table (the first of a name keeps it, as the folder's lookups find the first match), and so
// does every entry added to it later.
//
// Names are compared as the folder lookups compare them: an entry's name without text counts as the
// empty name, and looking up a name without text finds nothing.
//
// The index lives for the building only and owns nothing; its table comes from the framework heap.
// When the heap cannot grow the table, the index stops using it and every lookup goes to the
// folder's own lists: slower, same result.

#include "foundation/Types.h"

class Directory;
class FileEntry;
class PointerList;

class WadEntryIndex
{
public:
    WadEntryIndex() = default;
    ~WadEntryIndex();

    WadEntryIndex(const WadEntryIndex&) = delete;
    WadEntryIndex& operator=(const WadEntryIndex&) = delete;

    Directory* FindFolder(const Directory* parent, const char* name) const;
    FileEntry* FindFile(const Directory* folder, const char* name) const;
    // Tells the index of an entry the builder has just appended to its folder's list. When the
    // lookup just before was in that folder and found nothing, the entry bears the name looked up:
    // the index then knows from the lookup whether the list is still in order.
    void AddFolder(Directory* parent, Directory* folder);
    void AddFile(Directory* folder, FileEntry* file);
    // True when every list the index was told of grew in strictly ascending order, so that sorting
    // the tree would change nothing; false once a list was hashed or the index gave up its table.
    bool KeptListsInOrder() const { return usable && hashedLists == 0; }

private:
    // What a slot of the table holds: an entry of a hashed list, or the mark that a folder's list of
    // files or of folders is hashed (its name is empty and its entry the folder itself).
    enum class Kind : u8
    {
        File,
        Folder,
        HashedFiles,
        HashedFolders,
    };

    struct Slot
    {
        const Directory* parent;
        void* entry;
        u32 hash;
        Kind kind;
    };

    static u32 Hash(const Directory* parent, const char* name, Kind kind);
    static const char* NameOf(const void* entry, bool folder);
    // Also remembers a list whose last entry the name comes after (see lastPassed).
    void* FindInOrder(const PointerList& list, const char* name, bool folders) const;
    void* Find(const Directory* parent, const char* name, bool folders) const;
    void Add(Directory* parent, void* entry, bool folder);
    bool IsHashed(const Directory* parent, bool folders) const;
    // The slot that holds the key, or the empty slot where it would go.
    Slot* Probe(const Directory* parent, const char* name, Kind kind, u32 hash) const;
    // Puts the key into the table unless it is there already; false when the table could not grow
    // (the index then stops using it).
    bool Insert(const Directory* parent, void* entry, const char* name, Kind kind);
    // Doubles the table (or makes the first one); false when the heap cannot.
    bool Grow();

    Slot* slots = nullptr;
    u32 capacity = 0;
    u32 count = 0;
    // How many lists are hashed: none in the common case, where no list needs the table.
    u32 hashedLists = 0;
    bool usable = true;
    // The ordered list whose entries the last lookup's name came after, and its count then: an entry
    // appended there next keeps it in order without comparing names again.
    mutable const PointerList* lastPassed = nullptr;
    mutable u16 lastPassedCount = 0;
};
