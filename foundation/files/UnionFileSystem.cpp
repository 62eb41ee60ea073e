#include "foundation/files/UnionFileSystem.h"

#include "foundation/datatree/NodeArena.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/UnionFile.h"
#include "foundation/files/UnionFolder.h"
#include "foundation/files/WadEntryIndex.h"

UnionFileSystem::UnionFileSystem()
{
    SetRoot(new UnionFolder(this));
}

UnionFileSystem::~UnionFileSystem()
{
    DeleteRoot();
    delete files;
}

bool UnionFileSystem::IsReadOnly() const
{
    return true;
}

u32 UnionFileSystem::Priority() const
{
    return 0;
}

void UnionFileSystem::BeginUpdate()
{
    if (updateDepth < 0xFF)
        updateDepth++;
}

void UnionFileSystem::EndUpdate()
{
    // An end without a begin changes nothing.
    if (updateDepth == 0)
        return;
    if (--updateDepth == 0)
        Rebuild();
}

void UnionFileSystem::AddMember(FileSystem* member)
{
    if (!member || member == this || members.IndexOf(member) >= 0)
        return;
    if (!members.Append(member))
        return;
    if (updateDepth == 0)
        Rebuild();
}

void UnionFileSystem::RemoveMember(FileSystem* member)
{
    if (!members.Remove(member))
        return;
    if (updateDepth == 0)
        Rebuild();
}

void UnionFileSystem::ClearMembers()
{
    members.Clear();
    if (updateDepth == 0)
        Rebuild();
}

void UnionFileSystem::Rebuild()
{
    DeleteRoot();
    delete files;
    files = new NodeArena;

    // Larger priority first; members of equal priority keep the order they were added in (a stable
    // insertion sort over the few members there are).
    void** items = members.Items();
    for (u16 i = 1; i < members.Count(); i++)
    {
        void* member = items[i];
        u32 priority = static_cast<FileSystem*>(member)->Priority();
        u16 j = i;
        while (j > 0 && static_cast<FileSystem*>(items[j - 1])->Priority() < priority)
        {
            items[j] = items[j - 1];
            j--;
        }
        items[j] = member;
    }

    UnionFolder* root = new UnionFolder(this);
    SetRoot(root);
    WadEntryIndex index;
    for (u16 i = 0; i < members.Count(); i++)
    {
        if (Directory* memberRoot = MemberAt(i)->Root())
            Merge(memberRoot, root, 0, index);
    }
    if (!index.KeptListsInOrder())
        root->Sort(true);
}

void UnionFileSystem::Merge(Directory* member, Directory* folder, u8 depth, WadEntryIndex& index)
{
    for (u16 i = 0; i < member->FileCount(); i++)
    {
        FileEntry* file = member->FileAt(i);
        // A name without text matches nothing, as the folder's own lookup has it.
        FileEntry* existing = index.FindFile(folder, file->GetName());
        // Members come in order of priority, so an equal time keeps the copy already there.
        if (existing && existing->Time() >= file->Time())
            continue;
        // Every file of the union's tree stands for a member's file; the newer copy takes its place.
        if (existing)
        {
            static_cast<UnionFile*>(existing)->Retarget(file);
            continue;
        }
        UnionFile* merged = new (*files) UnionFile(folder, file);
        if (!merged)
            continue;
        if (!merged->IsInTree())
            delete merged;
        else
            index.AddFile(folder, merged);
    }
    // Member trees of outside data are bounded in depth by their readers; a tree made by code is
    // bounded here all the same.
    if (depth >= Directory::MaxDepth)
        return;
    for (u16 i = 0; i < member->FolderCount(); i++)
    {
        Directory* memberFolder = member->FolderAt(i);
        const char* name = memberFolder->GetName().CStr();
        Directory* merged = index.FindFolder(folder, name);
        if (!merged)
        {
            merged = new UnionFolder(folder, name);
            if (!merged->IsInTree())
            {
                delete merged;
                continue;
            }
            index.AddFolder(folder, merged);
        }
        Merge(memberFolder, merged, static_cast<u8>(depth + 1), index);
    }
}
