#pragma once

// A read-only file tree read from one "LumWAD" archive.
//
// Archive format (little-endian): the magic "LumWAD" and one ignored byte; the revision "Rev2" and
// one ignored byte; a u32 priority; then blocks of entries of the root folder up to the end of the
// archive. An entry is a tag byte (0 ends the current folder, 1 is a folder, any other value a file)
// and a stored String name. A folder entry is followed by its own entries up to its tag 0; a file
// entry by its u32 size, its u32 time and its bytes.
//
// Within one archive, same-named folders merge and a later file replaces an earlier one of the same
// name whatever their times (WadEntryIndex finds the earlier one). The tree is sorted by name once read. Only
// the tree is held in memory: each file opens as a window onto the one archive stream, which the file system
// owns and keeps open.
//
// Everything read is checked against the archive's size: a name or file that would run past the
// end, or folders nested deeper than Directory::MaxDepth, end the reading there as a truncated
// archive would; the entries read until then stay.

#include "foundation/Types.h"
#include "foundation/datatree/NodeArena.h"
#include "foundation/files/FileSystem.h"
#include "foundation/text/String.h"

#include <cstring>

class Directory;
class FileEntry;
class InStream;
class WadEntryIndex;

class WadFileSystem : public FileSystem
{
public:
    // Stream offsets are signed 32-bit: larger archives cannot be addressed and are refused.
    static constexpr u32 LargestArchive = 0x7FFFFFFF;

    // Takes ownership of the archive stream. A stream without the magic and the revision gives a
    // file system without root.
    explicit WadFileSystem(InStream* archive);
    ~WadFileSystem() override;

    u32 Priority() const override;
    bool IsReadOnly() const override;
    Directory* NewFolder(Directory* parent, const char* name) override;
    FileEntry* NewFile(Directory* directory, const char* name, u32 size) override;

    // False when the reading stopped before the archive's regular end (truncated or damaged data,
    // or a full heap); the tree then holds what was read until that point.
    bool IsComplete() const { return complete; }
    // The stream the files' windows read: the archive, or for an archive that is not in memory
    // (a file) a buffer in front of it, so that reading the files one after the other costs a call
    // to the archive per buffer's worth of bytes, not a seek and a read per file.
    InStream* Archive() const { return reader ? reader : archive; }

private:
    friend class WadDirectory;

    bool ReadHeader();
    // Reads entries into folder until its tag 0; false when the reading must stop.
    bool ReadEntries(Directory* folder, u8 depth);
    // Count bytes at the reading position, through the read-ahead while the archive is read; false
    // when the archive ends first.
    bool ReadBytes(void* buffer, u32 count)
    {
        // Most fields lie whole in the read-ahead, which holds only bytes of the archive.
        u32 offset = position - readAheadStart;
        if (position >= readAheadStart && offset < readAheadFill && count <= readAheadFill - offset)
        {
            std::memcpy(buffer, readAhead + offset, count);
            position += count;
            return true;
        }
        return ReadBytesPastReadAhead(buffer, count);
    }
    bool ReadBytesPastReadAhead(void* buffer, u32 count);
    // Refills the read-ahead so that it holds bytes at the reading position, `wanted` of them unless
    // the archive ends first; false when none came.
    bool Refill(u32 wanted);
    bool ReadName(String& out);
    // A file's name, into nameBuffer; text is null for a name stored without bytes. Only the
    // names of files that enter the tree are kept (KeepName), in the arena with the entries.
    bool ReadFileName(const char*& text);
    const char* KeepName(const char* text);
    bool ReadU32(u32& value);
    // The folder's subfolder or file of that name read so far; none for a name without text.
    Directory* ExistingFolder(Directory* folder, const char* name) const;
    FileEntry* ExistingFile(Directory* folder, const char* name) const;

    InStream* archive;
    // The memory of the tree's files and their names (see WadFileEntry.h); it goes after the tree.
    NodeArena entries;
    // The name of the file being read, while the constructor reads the archive.
    String nameBuffer;
    // The buffer in front of an archive that is not in memory, made once the entries are read.
    InStream* reader = nullptr;
    // The entries read so far, while the constructor reads the archive.
    WadEntryIndex* index = nullptr;
    u32 priority = 0;
    u32 archiveSize = 0;
    // Where the entries are read; past a file, its bytes are skipped without being read.
    u32 position = 0;
    // The read-ahead while the constructor reads the archive (none when the heap had no room): the
    // archive's bytes from readAheadStart on, so that the many small fields of the entries cost no
    // call to the archive stream each. From a file it reads through the bytes of small files and
    // seeks past large ones (see Refill); in memory it is the archive's own bytes when the stream
    // hands them out in place, else it takes little more than an entry's fields at a time.
    const u8* readAhead = nullptr;
    u8* readAheadBuffer = nullptr;
    u32 readAheadCapacity = 0;
    u32 readAheadStart = 0;
    u32 readAheadFill = 0;
    u32 readAheadSize = 0;
    // Where the archive stream stands, so that it is sought only when the reading moves elsewhere.
    u32 streamPosition = 0;
    // Whether the archive's bytes lie in memory, so that no buffer pays for itself.
    bool inMemory = false;
    bool complete = false;
};
