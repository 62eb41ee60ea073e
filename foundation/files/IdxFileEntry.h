#pragma once

// A file of a block container: its bytes are the chain of blocks that starts at firstBlock (see
// IdxFileSystem.h). Every opening gives a BlockStream of its own, which belongs to the caller and
// must be deleted before the file.

#include "foundation/Types.h"
#include "foundation/files/FileEntry.h"

class IdxFileSystem;

class IdxFileEntry : public FileEntry
{
public:
    IdxFileEntry(Directory* directory, const char* name, u32 size, u16 firstBlock);

    InStream* OpenRead() const override;
    // With create, the file's blocks are freed, it gets a new first block and its size becomes 0.
    OutStream* OpenWrite(bool create) override;
    IOStream* OpenReadWrite(bool create) override;
    // Frees the file's blocks and deletes the entry; always true.
    [[nodiscard]] bool Delete() override;

    u16 FirstBlock() const { return firstBlock; }
    void SetFirstBlock(u16 block) { firstBlock = block; }
    // Block streams keep the size up to date as they write and cut the file.
    void SetFileSize(u32 newSize) { SetSize(newSize); }
    IdxFileSystem* Container() const;

private:
    void Recreate();

    u16 firstBlock;
};
