#include "foundation/files/WadEntryIndex.h"

#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/memory/Heap.h"

#include <cstdint>
#include <cstring>

namespace
{
constexpr u32 FirstCapacity = 64;

const char* TextOf(const char* name)
{
    return name ? name : "";
}
} // namespace

WadEntryIndex::~WadEntryIndex()
{
    if (slots)
        FrameworkFree(slots);
}

u32 WadEntryIndex::Hash(const Directory* parent, const char* name, bool isFolder)
{
    // FNV-1a over the name, then the folder and the kind mixed in.
    u32 hash = 2166136261u;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(TextOf(name)); *p; ++p)
        hash = (hash ^ *p) * 16777619u;
    std::uintptr_t folder = reinterpret_cast<std::uintptr_t>(parent);
    hash ^= static_cast<u32>(folder) ^ static_cast<u32>(static_cast<u64>(folder) >> 32);
    hash = (hash ^ (isFolder ? 1u : 0u)) * 16777619u;
    return hash ^ (hash >> 15);
}

const char* WadEntryIndex::NameOf(const Slot& slot)
{
    const String& name = slot.isFolder ? static_cast<const Directory*>(slot.entry)->GetName()
                                       : static_cast<const FileEntry*>(slot.entry)->GetName();
    return TextOf(name.CStr());
}

WadEntryIndex::Slot* WadEntryIndex::Probe(const Directory* parent, const char* name, bool isFolder,
                                          u32 hash) const
{
    u32 mask = capacity - 1;
    for (u32 i = hash & mask;; i = (i + 1) & mask)
    {
        Slot& slot = slots[i];
        if (!slot.entry)
            return &slot;
        if (slot.hash == hash && slot.parent == parent && slot.isFolder == isFolder &&
            std::strcmp(NameOf(slot), TextOf(name)) == 0)
            return &slot;
    }
}

void* WadEntryIndex::Find(const Directory* parent, const char* name, bool isFolder) const
{
    if (!slots)
        return nullptr;
    return Probe(parent, name, isFolder, Hash(parent, name, isFolder))->entry;
}

void WadEntryIndex::Add(const Directory* parent, void* entry, const char* name, bool isFolder)
{
    // At most half full, so that every probe ends at an empty slot soon.
    if (!usable || (count + 1 > capacity / 2 && !Grow()))
        return;
    u32 hash = Hash(parent, name, isFolder);
    Slot* slot = Probe(parent, name, isFolder, hash);
    if (slot->entry)
        return;
    *slot = Slot{parent, entry, hash, isFolder};
    ++count;
}

bool WadEntryIndex::Grow()
{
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

void WadEntryIndex::AddFolder(const Directory* parent, Directory* folder)
{
    Add(parent, folder, folder->GetName().CStr(), true);
}

void WadEntryIndex::AddFile(const Directory* folder, FileEntry* file)
{
    Add(folder, file, file->GetName().CStr(), false);
}
