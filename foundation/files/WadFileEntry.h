#pragma once

// A file of an archive: its bytes lie at dataOffset in the archive stream. Opening it gives a window
// onto the shared archive stream, which seeks before every read, so files of one archive can be read
// alternately. The window belongs to the caller and must not outlive the file system. Entries are
// made in the file system's arena (see ArenaEntry.h), and so are their names.

#include "foundation/Types.h"
#include "foundation/files/ArenaEntry.h"
#include "foundation/files/FileEntry.h"

class WadFileEntry : public FileEntry, public ArenaEntry
{
public:
    // The name lies in the file system's arena, which outlives the entry.
    WadFileEntry(Directory* directory, const char* name, u32 size, u32 dataOffset, u32 time);

    u32 Time() const override;
    InStream* OpenRead() const override;

    u32 DataOffset() const { return dataOffset; }
    // Points the entry at a later copy of the same name in the archive, which replaces it.
    void Replace(u32 newSize, u32 newDataOffset, u32 newTime);

private:
    u32 dataOffset;
    u32 time;
};
