#pragma once

// The merged, read-only view of several file systems (the game mounts every archive of its folder).
//
// Precedence: every folder path exists once and holds the union of all members' contents. A file
// present in several members comes from the copy with the greatest Time; among equal times, from the
// member of higher Priority; among equal priorities too, from the member added first. Stored data
// relies on this order (a patch archive carries newer times or a higher priority).
//
// The tree is rebuilt by every change of the members outside an update, and once when the last open
// update ends; entries taken from the union before a rebuild are invalid after it. The union never
// owns its members: whoever made them deletes them, after the union or after removing them from it.

#include "foundation/Types.h"
#include "foundation/containers/PointerList.h"
#include "foundation/files/FileSystem.h"

class Directory;
class NodeArena;
class WadEntryIndex;

class UnionFileSystem : public FileSystem
{
public:
    UnionFileSystem();
    ~UnionFileSystem() override;

    bool IsReadOnly() const override;
    u32 Priority() const override;

    void BeginUpdate();
    void EndUpdate();
    // A member without root (an archive that could not be read) is kept but contributes nothing.
    void AddMember(FileSystem* member);
    void RemoveMember(FileSystem* member);
    void ClearMembers();
    void Rebuild();

    u16 MemberCount() const { return members.Count(); }
    FileSystem* MemberAt(u16 index) const { return static_cast<FileSystem*>(members.At(index)); }

private:
    // The union's entries are found through the index while the tree is built, so that merging a
    // folder of many files is not quadratic.
    void Merge(Directory* member, Directory* folder, u8 depth, WadEntryIndex& index);

    PointerList members;
    // The memory of the tree's files, made anew with the tree.
    NodeArena* files = nullptr;
    u8 updateDepth = 0;
};
