#pragma once

// A writable file tree kept in two streams: a header (the tree and the block table) and a data
// stream divided into blocks of one fixed size.
//
// Header format (little-endian): "LumIDX" and one ignored byte; "Rev0" and one ignored byte; the
// root folder's entries; the u16 block size; the u16 block count N; N u16 links, one per block;
// the u16 head of the free chain. An entry is a tag byte: 0 ends the current folder; 1 is a folder,
// followed by its stored String name and its own entries up to its tag 0; 2 is a file, followed by
// its stored String name, its u32 size and its u16 first block. Other tags are skipped. The writer
// puts a folder's subfolders first, then its files.
//
// Block b holds the bytes [b x block size, (b + 1) x block size) of the data stream. Each file is a
// chain of blocks: the table gives every block's successor, 0xFFFF (NoBlock) ends a chain. The free
// blocks form one more chain starting at the free head. Block numbers are u16 with NoBlock reserved,
// so a container holds at most 65535 blocks; it grows by 32 blocks whenever the free chain is empty,
// and an allocation that would pass the limit (or that the heap refuses) fails, which makes the write
// that wanted the block short.
//
// Contents go to the data stream at once; the tree and the table live in memory and reach the header
// only through WriteHeader, which the destructor calls when anything changed. A header that is not
// wholly consistent (too short, a block size of 0, a link, first block or free head past the table,
// chains that loop or share blocks, a name without its terminating 0, folders deeper than
// Directory::MaxDepth) gives a file system without root that writes nothing back.
//
// Streams opened on its files belong to the caller and must be deleted before the file they read is
// deleted or the file system is destroyed. One stream at a time should write a file: a stream that
// truncates or re-creates a file frees blocks that another stream of it may still stand on.

#include "foundation/Types.h"
#include "foundation/files/FileSystem.h"

class Directory;
class IOStream;
class IdxFileEntry;

class IdxFileSystem : public FileSystem
{
public:
    static constexpr u16 NoBlock = 0xFFFF;
    static constexpr u16 GrowBlocks = 32;
    static constexpr u32 MaxBlocks = 0xFFFF;

    // An existing container; takes ownership of both streams (data may be null).
    IdxFileSystem(IOStream* header, IOStream* data);
    // A new, empty container of blockCount blocks (0 is taken as 1) all on the free chain; takes
    // ownership of both streams. A block size of 0 gives a file system without root.
    IdxFileSystem(IOStream* header, IOStream* data, u16 blockSize, u16 blockCount);
    // Writes the header when anything changed, then deletes the tree and both streams.
    ~IdxFileSystem() override;

    // Rewrites the whole header and cuts the header stream after it. False when the header stream
    // took fewer bytes than it was given; the file system then stays dirty.
    [[nodiscard]] bool WriteHeader();

    bool IsReadOnly() const override;
    Directory* NewFolder(Directory* parent, const char* name) override;
    FileEntry* NewFile(Directory* directory, const char* name, u32 size) override;
    [[nodiscard]] bool RenameFolder(const char* oldPath, const char* newPath) override;
    [[nodiscard]] bool MoveFile(const char* oldPath, const char* newPath) override;
    bool RemoveFolder(const char* path) override;
    [[nodiscard]] bool DeleteFile(const char* path) override;

    // Follows n links from start. At a chain's end: NoBlock without extend; with extend a new block
    // is allocated and linked, and NoBlock comes back only when that fails. n = 0 gives start.
    u16 Walk(u16 start, u32 n, bool extend);
    // Takes the first block of the free chain, growing the table when it is empty; the block ends a
    // chain of its own. NoBlock when the container is full or the heap refuses the larger table.
    u16 AllocBlock();
    // Puts the whole chain that starts at first in front of the free chain.
    void FreeChain(u16 first);
    // The block after b, NoBlock at a chain's end or for a block outside the table.
    u16 NextBlock(u16 b) const;
    // Makes b the end of its chain; nothing for a block outside the table.
    void EndChainAt(u16 b);

    u16 BlockSize() const { return blockSize; }
    u16 BlockCount() const { return blockCount; }
    u16 FreeHead() const { return freeHead; }
    bool IsDirty() const { return dirty; }
    void MarkDirty() { dirty = true; }
    IOStream* DataStream() const { return dataStream; }

private:
    friend class IdxDirectory;

    bool ReadHeader();
    // Reads entries into folder until its tag 0; false on anything that breaks the format.
    bool ReadEntries(Directory* folder, u8 depth);
    bool ReadName(String& out);
    // True when every link stays in the table and no two chains (files' or the free one) meet.
    bool ChainsAreSound();
    bool MarkChain(u16 first, u8* seen);
    bool MarkFolderChains(Directory* folder, u8* seen);
    void WriteFolder(Directory* folder);

    IOStream* headerStream;
    IOStream* dataStream;
    u16 blockSize = 0;
    u16 blockCount = 0;
    u16* nextBlock = nullptr;
    u16 freeHead = NoBlock;
    bool dirty = false;
};
