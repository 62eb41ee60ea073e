/*
 * Finds folders and files by name under a parent while a tree is built, without scanning each
 * list. While entries arrive in ascending name order, a list stays unhashed, and lookups compare
 * against its last entry or binary-search it. The first add that breaks the order marks the list
 * as hashed and copies all of its entries into an open-addressing table keyed by parent, name and
 * kind. Find and the Add after it work together: a lookup that passes the last name records the
 * list and its count, so Add can skip a string compare. If the table cannot grow, the index
 * becomes unusable and falls back to the folder's own lookups.
 */
#include "foundation/files/WadEntryIndex.h"

#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/memory/Heap.h"

#include <cstdint>
#include <cstring>

namespace
{
// Sizes start at 64 and double, so capacity stays a power of two and capacity - 1 works as the
// probe mask.
constexpr u32 FirstCapacity = 64;

const char* TextOf(const char* name)
{
    // Null names hash and compare as empty text.
    return name ? name : "";
}

const PointerList& ListOf(const Directory* parent, bool folders)
{
    return folders ? parent->GetFolders() : parent->GetFiles();
}
} // namespace

WadEntryIndex::~WadEntryIndex()
{
    if (slots)
        FrameworkFree(slots);
}

u32 WadEntryIndex::Hash(const Directory* parent, const char* name, Kind kind)
{
    // FNV-1a over the name, then the folder and the kind mixed in.
    u32 hash = 2166136261u;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(TextOf(name)); *p; ++p)
        hash = (hash ^ *p) * 16777619u;
    std::uintptr_t folder = reinterpret_cast<std::uintptr_t>(parent);
    // Both halves of a 64-bit pointer are folded in, so equal names under different parents land
    // apart.
    hash ^= static_cast<u32>(folder) ^ static_cast<u32>(static_cast<u64>(folder) >> 32);
    hash = (hash ^ static_cast<u32>(kind)) * 16777619u;
    // The final shift mixes high bits into the low bits that the mask keeps.
    return hash ^ (hash >> 15);
}

const char* WadEntryIndex::NameOf(const void* entry, bool folder)
{
    return TextOf(folder ? static_cast<const Directory*>(entry)->GetName().CStr()
                         : static_cast<const FileEntry*>(entry)->GetName());
}

void* WadEntryIndex::FindInOrder(const PointerList& list, const char* name, bool folders) const
{
    u16 count = list.Count();
    // Most names come after the last one; the others are searched for in the ascending list.
    int order = count == 0 ? 1 : std::strcmp(name, NameOf(list.At(static_cast<u16>(count - 1)), folders));
    if (order > 0)
    {
        // Remembering the list and its count lets the next Add accept an entry appended right
        // after this miss as being in order.
        lastPassed = &list;
        lastPassedCount = count;
        return nullptr;
    }
    if (order == 0)
        return list.At(static_cast<u16>(count - 1));
    u16 low = 0;
    u16 high = static_cast<u16>(count - 1);
    while (low < high)
    {
        u16 middle = static_cast<u16>(low + (high - low) / 2);
        order = std::strcmp(name, NameOf(list.At(middle), folders));
        if (order == 0)
            return list.At(middle);
        if (order < 0)
            high = middle;
        else
            low = static_cast<u16>(middle + 1);
    }
    return nullptr;
}

WadEntryIndex::Slot* WadEntryIndex::Probe(const Directory* parent, const char* name, Kind kind,
                                          u32 hash) const
{
    bool folder = kind == Kind::Folder;
    u32 mask = capacity - 1;
    // The table is kept at most half full, so an empty slot ends the loop.
    for (u32 i = hash & mask;; i = (i + 1) & mask)
    {
        Slot& slot = slots[i];
        if (!slot.entry)
            return &slot;
        // The marker slots of hashed lists match on parent and kind alone. Entries also compare
        // names, because different names can share a hash.
        if (slot.hash == hash && slot.parent == parent && slot.kind == kind &&
            (kind == Kind::HashedFiles || kind == Kind::HashedFolders ||
             std::strcmp(NameOf(slot.entry, folder), TextOf(name)) == 0))
            return &slot;
    }
}

bool WadEntryIndex::IsHashed(const Directory* parent, bool folders) const
{
    // While no list has been hashed, no probe is needed.
    if (hashedLists == 0)
        return false;
    Kind kind = folders ? Kind::HashedFolders : Kind::HashedFiles;
    return Probe(parent, nullptr, kind, Hash(parent, nullptr, kind))->entry != nullptr;
}

void* WadEntryIndex::Find(const Directory* parent, const char* name, bool folders) const
{
    lastPassed = nullptr;
    if (!name)
        return nullptr;
    // After a failed Grow, lookups go through the folder's own search.
    if (!usable)
        return folders ? static_cast<void*>(parent->FolderNamed(name)) : parent->FileNamed(name);
    if (!IsHashed(parent, folders))
        return FindInOrder(ListOf(parent, folders), name, folders);
    Kind kind = folders ? Kind::Folder : Kind::File;
    return Probe(parent, name, kind, Hash(parent, name, kind))->entry;
}

bool WadEntryIndex::Insert(const Directory* parent, void* entry, const char* name, Kind kind)
{
    // At most half full, so that every probe ends at an empty slot soon.
    if (!usable || (count + 1 > capacity / 2 && !Grow()))
        return false;
    u32 hash = Hash(parent, name, kind);
    Slot* slot = Probe(parent, name, kind, hash);
    // A key that is already present keeps its first entry and still counts as success.
    if (slot->entry)
        return true;
    *slot = Slot{parent, entry, hash, kind};
    ++count;
    return true;
}

void WadEntryIndex::Add(Directory* parent, void* entry, bool folder)
{
    if (!usable)
        return;
    Kind kind = folder ? Kind::Folder : Kind::File;
    if (IsHashed(parent, folder))
    {
        Insert(parent, entry, NameOf(entry, folder), kind);
        return;
    }
    // The list stays in order while each entry comes after the one before it, as the lookup for its
    // name may have found already.
    const PointerList& list = ListOf(parent, folder);
    u16 at = list.Count();
    // passed holds only when the previous Find missed past the end of this same list and exactly
    // one entry has been appended since.
    bool passed = lastPassed == &list && at == lastPassedCount + 1;
    lastPassed = nullptr;
    if (at > 0 && list.At(static_cast<u16>(at - 1)) == entry &&
        (at == 1 || passed ||
         std::strcmp(NameOf(entry, folder), NameOf(list.At(static_cast<u16>(at - 2)), folder)) > 0))
        return;
    // Out of order: the list is hashed from now on, with every entry it holds.
    if (!Insert(parent, parent, nullptr, folder ? Kind::HashedFolders : Kind::HashedFiles))
        return;
    ++hashedLists;
    for (u16 i = 0; i < list.Count(); i++)
    {
        // The copies include the entry just appended, which is already last in the list.
        if (!Insert(parent, list.At(i), NameOf(list.At(i), folder), kind))
            return;
    }
}

bool WadEntryIndex::Grow()
{
    // The doubled size is computed in 64 bits. A byte count beyond 32 bits is refused, and the
    // index then becomes unusable.
    u64 grown = capacity ? u64(capacity) * 2 : FirstCapacity;
    u64 bytes = grown * sizeof(Slot);
    Slot* table =
        bytes <= 0xFFFFFFFFu ? static_cast<Slot*>(FrameworkAlloc(static_cast<u32>(bytes))) : nullptr;
    if (!table)
    {
        usable = false;
        return false;
    }
    std::memset(table, 0, static_cast<size_t>(bytes));
    Slot* old = slots;
    u32 oldCapacity = capacity;
    slots = table;
    capacity = static_cast<u32>(grown);
    for (u32 i = 0; i < oldCapacity; ++i)
        if (old[i].entry)
        {
            u32 mask = capacity - 1;
            u32 at = old[i].hash & mask;
            // Entries are reinserted by their stored hash alone; names need no compare because the
            // old entries are already distinct.
            while (slots[at].entry)
                at = (at + 1) & mask;
            slots[at] = old[i];
        }
    if (old)
        FrameworkFree(old);
    return true;
}

Directory* WadEntryIndex::FindFolder(const Directory* parent, const char* name) const
{
    return static_cast<Directory*>(Find(parent, name, true));
}

FileEntry* WadEntryIndex::FindFile(const Directory* folder, const char* name) const
{
    return static_cast<FileEntry*>(Find(folder, name, false));
}

void WadEntryIndex::AddFolder(Directory* parent, Directory* folder)
{
    Add(parent, folder, true);
}

void WadEntryIndex::AddFile(Directory* folder, FileEntry* file)
{
    Add(folder, file, false);
}
