/*
 * Block container: reads a header into a tree of IdxDirectory and IdxFileEntry objects plus an
 * in-memory table of block links, hands out and takes back blocks for the files' chains, and
 * writes the tree and the table back over the header. ReadHeader makes the root, whose constructor
 * calls ReadEntries; each subfolder's constructor calls it again one level deeper. The table is
 * read afterwards, and ChainsAreSound checks that no two chains meet. Changes to the tree or the
 * table set dirty, and the destructor writes the header only then.
 */
#include "foundation/files/IdxFileSystem.h"

#include "foundation/files/IdxDirectory.h"
#include "foundation/files/IdxFileEntry.h"
#include "foundation/memory/Heap.h"
#include "foundation/streams/IOStream.h"

#include <cstring>

namespace
{
constexpr u8 EndTag = 0;
constexpr u8 FolderTag = 1;
constexpr u8 FileTag = 2;
constexpr u32 SignatureSize = 12;
} // namespace

IdxFileSystem::IdxFileSystem(IOStream* header, IOStream* data) : headerStream(header), dataStream(data)
{
    if (headerStream && ReadHeader())
        return;
    // Nothing of a damaged header is kept, and nothing is written back over it.
    DeleteRoot();
    // ReadHeader can fail after allocating the table and setting the block size and count, so each
    // of them is reset as well.
    FrameworkFree(nextBlock);
    nextBlock = nullptr;
    blockSize = 0;
    blockCount = 0;
    freeHead = NoBlock;
    dirty = false;
}

IdxFileSystem::IdxFileSystem(IOStream* header, IOStream* data, u16 blockSize, u16 blockCount)
    : headerStream(header), dataStream(data), blockSize(blockSize)
{
    // The parameter shadows the member. The member stays 0 until the table exists, so a failed
    // allocation leaves a file system without root and with an empty table.
    if (blockCount == 0)
        blockCount = 1;
    if (blockSize == 0 || !headerStream)
        return;
    nextBlock = static_cast<u16*>(FrameworkAlloc(static_cast<u32>(blockCount) * 2));
    if (!nextBlock)
        return;
    this->blockCount = blockCount;
    // Example with 3 blocks: 0 links to 1, 1 links to 2, 2 ends with NoBlock, and the free head is
    // 0, so the first three allocations give blocks 0, 1 and 2.
    for (u16 b = 0; b + 1 < blockCount; b++)
        nextBlock[b] = static_cast<u16>(b + 1);
    nextBlock[blockCount - 1] = NoBlock;
    freeHead = 0;
    SetRoot(new IdxDirectory(this, false));
    // A new container has no header yet, so one is written at destruction even when nothing else
    // changes.
    dirty = true;
}

IdxFileSystem::~IdxFileSystem()
{
    if (dirty)
        (void)WriteHeader();
    DeleteRoot();
    FrameworkFree(nextBlock);
    delete headerStream;
    delete dataStream;
}

bool IdxFileSystem::IsReadOnly() const
{
    return false;
}

bool IdxFileSystem::ReadName(String& out)
{
    // A stored String: u16 capacity counting the terminating 0, then that many bytes. A name must
    // be there and end in its 0.
    u16 capacity = headerStream->ReadU16();
    // Checking the length against the remaining bytes before Resize keeps a damaged length from
    // asking the heap for up to 64 KiB. Example: the name "ab" is stored as 3 followed by 'a',
    // 'b', 0.
    if (headerStream->ReadFailed() || capacity < 2 || capacity > headerStream->Remaining() ||
        !out.Resize(capacity))
        return false;
    return headerStream->ReadExact(out.Data(), capacity) && out.Data()[capacity - 1] == '\0';
}

bool IdxFileSystem::ReadHeader()
{
    headerStream->ClearReadFailed();
    headerStream->Seek(0, 0);
    u8 signature[SignatureSize];
    if (!headerStream->ReadExact(signature, SignatureSize) || std::memcmp(signature, "LumIDX", 6) != 0 ||
        std::memcmp(signature + 7, "Rev0", 4) != 0)
        return false;

    IdxDirectory* root = new IdxDirectory(this, true);
    SetRoot(root);
    // The root is set before it is checked, so a partial tree is still deleted by the
    // constructor's DeleteRoot.
    if (!root->IsReadComplete())
        return false;

    // The tree comes before the table in the header, so these reads start right after the root's
    // final tag 0.
    u16 size = headerStream->ReadU16();
    u16 count = headerStream->ReadU16();
    u32 tableBytes = static_cast<u32>(count) * 2;
    if (headerStream->ReadFailed() || size == 0 || tableBytes > headerStream->Remaining())
        return false;
    if (count > 0)
    {
        nextBlock = static_cast<u16*>(FrameworkAlloc(tableBytes));
        if (!nextBlock || !headerStream->ReadExact(nextBlock, tableBytes))
            return false;
    }
    blockSize = size;
    blockCount = count;
    for (u16 b = 0; b < count; b++)
    {
        const u8* bytes = reinterpret_cast<const u8*>(nextBlock + b);
        // The links were read raw into the table and are rebuilt in place from their two stored
        // bytes, low byte first, so the table comes out right on any host byte order.
        nextBlock[b] = static_cast<u16>(bytes[0] | bytes[1] << 8);
        if (nextBlock[b] >= count && nextBlock[b] != NoBlock)
            return false;
    }
    freeHead = headerStream->ReadU16();
    return !headerStream->ReadFailed() && (freeHead < count || freeHead == NoBlock) && ChainsAreSound();
}

bool IdxFileSystem::ReadEntries(Directory* folder, u8 depth)
{
    String name;
    for (;;)
    {
        u8 tag = headerStream->ReadU8();
        if (headerStream->ReadFailed())
            return false;
        if (tag == EndTag)
            return true;
        if (tag == FolderTag)
        {
            // The depth bound keeps a header with deeply nested folders from recursing without
            // limit through the IdxDirectory constructor.
            if (depth >= Directory::MaxDepth || !ReadName(name))
                return false;
            // This constructor reads the subfolder's own entries up to its tag 0, so the loop
            // resumes after them.
            IdxDirectory* subfolder = new IdxDirectory(folder, name.CStr(), true, static_cast<u8>(depth + 1));
            if (!subfolder->IsInTree())
            {
                delete subfolder;
                return false;
            }
            // An incomplete subfolder is already in the tree and is deleted together with the
            // root.
            if (!subfolder->IsReadComplete())
                return false;
        }
        else if (tag == FileTag)
        {
            if (!ReadName(name))
                return false;
            u32 size = headerStream->ReadU32();
            u16 first = headerStream->ReadU16();
            if (headerStream->ReadFailed())
                return false;
            IdxFileEntry* file = new IdxFileEntry(folder, name.CStr(), size, first);
            if (!file->IsInTree())
            {
                delete file;
                return false;
            }
        }
        // Any other tag stands alone and is passed over.
    }
}

bool IdxFileSystem::MarkChain(u16 first, u8* seen)
{
    // Every block marked is new, so the walk ends within blockCount steps.
    for (u16 b = first; b != NoBlock; b = nextBlock[b])
    {
        // Example: the chain 4, 7, 4 marks 4 and 7, then meets 4 again and fails as a loop.
        if (b >= blockCount || seen[b])
            return false;
        seen[b] = 1;
    }
    return true;
}

bool IdxFileSystem::MarkFolderChains(Directory* folder, u8* seen)
{
    for (u16 i = 0; i < folder->FileCount(); i++)
    {
        if (!MarkChain(static_cast<IdxFileEntry*>(folder->FileAt(i))->FirstBlock(), seen))
            return false;
    }
    for (u16 i = 0; i < folder->FolderCount(); i++)
    {
        if (!MarkFolderChains(folder->FolderAt(i), seen))
            return false;
    }
    return true;
}

bool IdxFileSystem::ChainsAreSound()
{
    // A block reached twice belongs to two chains or closes a loop; either would let one file's
    // writes land in another's bytes or a walk run for ever.
    if (blockCount == 0)
        return freeHead == NoBlock && MarkFolderChains(Root(), nullptr);
    u8* seen = static_cast<u8*>(FrameworkAlloc(blockCount));
    if (!seen)
        return false;
    std::memset(seen, 0, blockCount);
    // The free chain is marked first, so a file that shares a free block also fails.
    bool sound = MarkChain(freeHead, seen) && MarkFolderChains(Root(), seen);
    FrameworkFree(seen);
    return sound;
}

void IdxFileSystem::WriteFolder(Directory* folder)
{
    for (u16 i = 0; i < folder->FolderCount(); i++)
    {
        Directory* subfolder = folder->FolderAt(i);
        headerStream->WriteU8(FolderTag);
        headerStream->WriteText(subfolder->GetName().CStr());
        // The recursion writes the subfolder's entries and its tag 0 right after its name, which
        // is the nesting ReadEntries expects.
        WriteFolder(subfolder);
    }
    for (u16 i = 0; i < folder->FileCount(); i++)
    {
        IdxFileEntry* file = static_cast<IdxFileEntry*>(folder->FileAt(i));
        headerStream->WriteU8(FileTag);
        headerStream->WriteText(file->GetName());
        headerStream->WriteU32(file->Size());
        headerStream->WriteU16(file->FirstBlock());
    }
    headerStream->WriteU8(EndTag);
}

bool IdxFileSystem::WriteHeader()
{
    if (!Root())
        return false;
    headerStream->ClearWriteFailed();
    headerStream->Seek(0, 0);
    headerStream->WriteBytes("LumIDX\0Rev0\0", SignatureSize);
    WriteFolder(Root());
    headerStream->WriteU16(blockSize);
    headerStream->WriteU16(blockCount);
    u8 chunk[512];
    u32 filled = 0;
    for (u16 b = 0; b < blockCount; b++)
    {
        chunk[filled++] = static_cast<u8>(nextBlock[b]);
        chunk[filled++] = static_cast<u8>(nextBlock[b] >> 8);
        if (filled == sizeof chunk || b + 1 == blockCount)
        {
            headerStream->WriteBytes(chunk, filled);
            filled = 0;
        }
    }
    headerStream->WriteU16(freeHead);
    // Cutting the stream drops the tail of an earlier, longer header.
    headerStream->Truncate();
    if (headerStream->WriteFailed())
        return false;
    dirty = false;
    return true;
}

Directory* IdxFileSystem::NewFolder(Directory* parent, const char* name)
{
    if (!parent)
        return nullptr;
    IdxDirectory* folder = new IdxDirectory(parent, name, false, 0);
    if (!folder->IsInTree())
    {
        delete folder;
        return nullptr;
    }
    dirty = true;
    return folder;
}

FileEntry* IdxFileSystem::NewFile(Directory* directory, const char* name, u32 size)
{
    if (!directory)
        return nullptr;
    // Every file starts with a block of its own, so its chain is never empty; the block goes back
    // to the free chain when the entry cannot join the tree.
    u16 first = AllocBlock();
    if (first == NoBlock)
        return nullptr;
    IdxFileEntry* file = new IdxFileEntry(directory, name, size, first);
    if (!file->IsInTree())
    {
        delete file;
        FreeChain(first);
        return nullptr;
    }
    dirty = true;
    return file;
}

// The tree objects carry renames, moves and removals themselves; the header follows at the end.
bool IdxFileSystem::RenameFolder(const char*, const char*)
{
    dirty = true;
    return true;
}

bool IdxFileSystem::MoveFile(const char*, const char*)
{
    dirty = true;
    return true;
}

bool IdxFileSystem::RemoveFolder(const char*)
{
    dirty = true;
    return true;
}

bool IdxFileSystem::DeleteFile(const char*)
{
    dirty = true;
    return true;
}

u16 IdxFileSystem::NextBlock(u16 b) const
{
    return b < blockCount ? nextBlock[b] : NoBlock;
}

void IdxFileSystem::EndChainAt(u16 b)
{
    if (b < blockCount && nextBlock[b] != NoBlock)
    {
        nextBlock[b] = NoBlock;
        dirty = true;
    }
}

u16 IdxFileSystem::Walk(u16 start, u32 n, bool extend)
{
    u16 b = start;
    // A start outside the table, NoBlock included, is returned as it is only when n is 0.
    if (b >= blockCount)
        return n == 0 ? start : NoBlock;
    for (u32 i = 0; i < n; i++)
    {
        u16 next = nextBlock[b];
        if (next == NoBlock)
        {
            if (!extend)
                return NoBlock;
            // Example: for the chain 5, 9, Walk(5, 2, true) steps to 9, finds no link, allocates a
            // block and links 9 to it, then returns that block.
            next = AllocBlock();
            if (next == NoBlock)
                return NoBlock;
            nextBlock[b] = next;
            dirty = true;
        }
        b = next;
    }
    return b;
}

u16 IdxFileSystem::AllocBlock()
{
    if (!nextBlock && blockCount > 0)
        return NoBlock;
    if (freeHead == NoBlock)
    {
        if (blockCount >= MaxBlocks)
            return NoBlock;
        // Example: at 65520 blocks, 65552 is capped to 65535, so the last growth adds only 15
        // blocks; at 65535 no more blocks are given.
        u32 grown = blockCount + GrowBlocks;
        if (grown > MaxBlocks)
            grown = MaxBlocks;
        u16* table = static_cast<u16*>(FrameworkRealloc(nextBlock, grown * 2));
        if (!table)
            return NoBlock;
        nextBlock = table;
        for (u32 b = blockCount; b + 1 < grown; b++)
            nextBlock[b] = static_cast<u16>(b + 1);
        nextBlock[grown - 1] = NoBlock;
        freeHead = blockCount;
        blockCount = static_cast<u16>(grown);
    }
    u16 b = freeHead;
    freeHead = nextBlock[b];
    nextBlock[b] = NoBlock;
    dirty = true;
    return b;
}

void IdxFileSystem::FreeChain(u16 first)
{
    if (first >= blockCount)
        return;
    u16 last = first;
    // The step bound ends the walk on a looped chain, and a link past the table stops it too.
    for (u32 steps = 0; nextBlock[last] != NoBlock && nextBlock[last] < blockCount && steps < blockCount;
         steps++)
        last = nextBlock[last];
    // Example: for the chain 4, 7 with free head 2, block 7 links to 2 and the free head becomes
    // 4.
    nextBlock[last] = freeHead;
    freeHead = first;
    dirty = true;
}
