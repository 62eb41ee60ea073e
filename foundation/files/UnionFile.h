#pragma once

// A file of the union tree standing for one member's file (its target): name, size, time and
// contents are the target's. The union is read-only, so renaming, deleting and writing fail. Files are made
// in the union's arena (see ArenaEntry.h), which every rebuild of the tree makes anew.

#include "foundation/Types.h"
#include "foundation/files/ArenaEntry.h"
#include "foundation/files/FileEntry.h"

class UnionFile : public FileEntry, public ArenaEntry
{
public:
    UnionFile(Directory* directory, FileEntry* target);

    u32 Size() const override;
    u32 Time() const override;
    InStream* OpenRead() const override;
    OutStream* OpenWrite(bool create) override;
    IOStream* OpenReadWrite(bool create) override;

    FileEntry* Target() const { return target; }
    // Stands for another member's file of the same name from now on (a newer copy).
    void Retarget(FileEntry* newTarget);

private:
    FileEntry* target;
};
