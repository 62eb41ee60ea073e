#include "foundation/files/WadFileSystem.h"

#include "foundation/files/WadDirectory.h"
#include "foundation/files/WadEntryIndex.h"
#include "foundation/files/WadFileEntry.h"
#include "foundation/memory/Heap.h"
#include "foundation/streams/BufferedInStream.h"

#include <cstring>
#include <utility>

namespace
{
constexpr u32 HeaderSize = 16;
constexpr u8 FolderTag = 1;
// The read-ahead of a mount from a file. A call to the file costs about as much as reading a few
// kilobytes more (on the host a system call; on the device a trip to the card), so the bytes of
// files up to ReadThroughBytes are read through as part of the next read-ahead, and larger ones are
// sought past. Right after a seek the read-ahead reads little, and doubles while the reading goes on
// through small files, up to LargestReadAhead. The read-ahead lives for the mount only; its
// largest size halves the calls of a 16 KB one through an archive of small files, and reads at most
// that much past the start of a large file that follows them.
constexpr u32 LargestReadAhead = 32768;
constexpr u32 SmallestReadAhead = 512;
constexpr u32 ReadThroughBytes = 4096;
// An archive in memory costs little per call and every byte copied counts: the read-ahead takes just
// the fields of an entry or a few.
constexpr u32 InMemoryReadAhead = 256;
// The buffer in front of an archive file while it is mounted: a small file or two of those that
// lie side by side in an archive per call to the file (a larger read goes to the file directly).
// Every mounted archive keeps its buffer for the whole run, so it is small.
constexpr u32 ReadBufferBytes = 4096;
} // namespace

WadFileSystem::WadFileSystem(InStream* archive) : archive(archive)
{
    if (!archive)
        return;
    inMemory = archive->HoldsItsBytes();
    // An archive whose bytes lie in memory in one piece is read in place: the read-ahead is the
    // whole archive, and nothing is copied but the fields themselves.
    u32 size = archive->Size();
    if (inMemory && size <= LargestArchive)
        readAhead = archive->BytesAt(0, size);
    if (readAhead)
    {
        readAheadFill = size;
    }
    else
    {
        readAheadCapacity = inMemory ? InMemoryReadAhead : LargestReadAhead;
        readAheadBuffer = static_cast<u8*>(FrameworkAlloc(readAheadCapacity));
        readAhead = readAheadBuffer;
        if (!readAheadBuffer)
            readAheadCapacity = 0;
    }
    if (ReadHeader())
    {
        WadEntryIndex entries;
        index = &entries;
        WadDirectory* root = new WadDirectory(this);
        SetRoot(root);
        bool reading = root->IsReadComplete();
        while (reading && position < archiveSize)
            reading = ReadEntries(root, 0);
        index = nullptr;
        complete = reading;
        if (!entries.KeptListsInOrder())
            root->Sort(true);
    }
    if (readAheadBuffer)
        FrameworkFree(readAheadBuffer);
    readAheadBuffer = nullptr;
    readAhead = nullptr;
    nameBuffer.Clear();
    if (!inMemory)
        reader = new BufferedInStream(*archive, ReadBufferBytes);
}

WadFileSystem::~WadFileSystem()
{
    // The tree's entries never touch the archive when they go, but they go first all the same.
    DeleteRoot();
    delete reader;
    delete archive;
}

u32 WadFileSystem::Priority() const
{
    return priority;
}

bool WadFileSystem::IsReadOnly() const
{
    return true;
}

Directory* WadFileSystem::NewFolder(Directory*, const char*)
{
    return nullptr;
}

FileEntry* WadFileSystem::NewFile(Directory*, const char*, u32)
{
    return nullptr;
}

bool WadFileSystem::ReadBytesPastReadAhead(void* buffer, u32 count)
{
    if (count > archiveSize - position)
        return false;
    u8* to = static_cast<u8*>(buffer);
    while (count > 0)
    {
        u32 offset = position - readAheadStart;
        if (position >= readAheadStart && offset < readAheadFill)
        {
            u32 taken = readAheadFill - offset < count ? readAheadFill - offset : count;
            std::memcpy(to, readAhead + offset, taken);
            to += taken;
            position += taken;
            count -= taken;
            continue;
        }
        if (count < readAheadCapacity)
        {
            if (!Refill(count))
                return false;
            continue;
        }
        // Without a read-ahead, or for a long run, straight from the archive.
        if (streamPosition != position)
            archive->Seek(static_cast<i32>(position), 0);
        u32 got = archive->Read(to, count);
        position += got;
        streamPosition = position;
        return got == count;
    }
    return true;
}

bool WadFileSystem::Refill(u32 wanted)
{
    u32 start = position;
    if (inMemory)
    {
        readAheadSize = InMemoryReadAhead;
    }
    else
    {
        // Past the end of the last read-ahead by no more than a small file: read on from there,
        // through that file's bytes, without a seek. Anywhere else: seek and read little.
        u32 end = readAheadStart + readAheadFill;
        bool following = readAheadFill > 0 && position >= end && position - end <= ReadThroughBytes &&
                         position - end + wanted <= readAheadCapacity;
        if (following)
        {
            start = end;
            readAheadSize = readAheadSize < readAheadCapacity / 2 ? readAheadSize * 2 : readAheadCapacity;
        }
        else
        {
            readAheadSize = SmallestReadAhead;
        }
    }
    u32 size = readAheadSize > position - start + wanted ? readAheadSize : position - start + wanted;
    if (size > readAheadCapacity)
        size = readAheadCapacity;
    if (size > archiveSize - start)
        size = archiveSize - start;
    if (streamPosition != start)
        archive->Seek(static_cast<i32>(start), 0);
    readAheadStart = start;
    readAheadFill = 0;
    // A stream may hand out fewer bytes than asked before its end.
    while (readAheadFill < size)
    {
        u32 got = archive->Read(readAheadBuffer + readAheadFill, size - readAheadFill);
        if (got == 0)
            break;
        readAheadFill += got;
    }
    streamPosition = start + readAheadFill;
    // Only bytes at the reading position let the reading go on.
    return readAheadFill > position - start;
}

bool WadFileSystem::ReadU32(u32& value)
{
    u8 bytes[4];
    if (!ReadBytes(bytes, 4))
        return false;
    value = static_cast<u32>(bytes[0]) | static_cast<u32>(bytes[1]) << 8 | static_cast<u32>(bytes[2]) << 16 |
            static_cast<u32>(bytes[3]) << 24;
    return true;
}

bool WadFileSystem::ReadName(String& out)
{
    // A stored String: u16 capacity counting the terminating NUL, then that many bytes.
    u8 bytes[2];
    if (!ReadBytes(bytes, 2))
        return false;
    u16 capacity = static_cast<u16>(bytes[0] | bytes[1] << 8);
    out.Clear();
    if (capacity == 0)
        return true;
    if (capacity > archiveSize - position || !out.Resize(capacity))
        return false;
    if (!ReadBytes(out.Data(), capacity))
        return false;
    // The stored NUL is not trusted: the name ends inside its own bytes whatever they hold. The
    // name is kept just long enough for its text, as a copy of the text would be.
    out.Data()[capacity - 1] = '\0';
    size_t length = std::strlen(out.CStr());
    return length + 1 == capacity || out.Resize(static_cast<u16>(length + 1));
}

bool WadFileSystem::ReadFileName(const char*& text)
{
    // The same stored String as a folder's name, read into the one buffer that serves every file
    // name, which grows to the longest of them.
    u8 bytes[2];
    if (!ReadBytes(bytes, 2))
        return false;
    u16 capacity = static_cast<u16>(bytes[0] | bytes[1] << 8);
    text = nullptr;
    if (capacity == 0)
        return true;
    if (capacity > archiveSize - position)
        return false;
    if (capacity > nameBuffer.Capacity() && !nameBuffer.Resize(capacity))
        return false;
    if (!ReadBytes(nameBuffer.Data(), capacity))
        return false;
    nameBuffer.Data()[capacity - 1] = '\0';
    text = nameBuffer.CStr();
    return true;
}

const char* WadFileSystem::KeepName(const char* text)
{
    if (!text)
        return nullptr;
    size_t size = std::strlen(text) + 1;
    char* kept = static_cast<char*>(entries.Allocate(static_cast<u32>(size)));
    if (kept)
        std::memcpy(kept, text, size);
    return kept;
}

bool WadFileSystem::ReadHeader()
{
    archiveSize = archive->Size();
    if (archiveSize > LargestArchive)
        return false;
    archive->Seek(0, 0);
    position = 0;
    streamPosition = 0;
    u8 header[HeaderSize];
    if (!ReadBytes(header, HeaderSize))
        return false;
    if (std::memcmp(header, "LumWAD", 6) != 0 || std::memcmp(header + 7, "Rev2", 4) != 0)
        return false;
    priority = static_cast<u32>(header[12]) | static_cast<u32>(header[13]) << 8 |
               static_cast<u32>(header[14]) << 16 | static_cast<u32>(header[15]) << 24;
    return true;
}

bool WadFileSystem::ReadEntries(Directory* folder, u8 depth)
{
    // The root's entries come in blocks up to the end of the archive; an archive that ends where a
    // root block would begin is complete, anywhere else it was cut short.
    bool blockStart = true;
    for (;;)
    {
        u8 tag;
        if (!ReadBytes(&tag, 1))
            return depth == 0 && blockStart;
        blockStart = false;
        if (tag == 0)
            return true;
        if (tag == FolderTag)
        {
            // The name goes to the new folder as it was read.
            String name;
            if (!ReadName(name))
                return false;
            if (depth >= Directory::MaxDepth)
                return false;
            if (Directory* existing = ExistingFolder(folder, name.CStr()))
            {
                if (!ReadEntries(existing, static_cast<u8>(depth + 1)))
                    return false;
                continue;
            }
            WadDirectory* subfolder = new WadDirectory(folder, std::move(name), static_cast<u8>(depth + 1));
            if (!subfolder->IsInTree())
            {
                delete subfolder;
                return false;
            }
            if (index)
                index->AddFolder(folder, subfolder);
            if (!subfolder->IsReadComplete())
                return false;
            continue;
        }
        const char* name;
        u32 size;
        u32 time;
        if (!ReadFileName(name) || !ReadU32(size) || !ReadU32(time))
            return false;
        // A file whose bytes are not all there is left out: its window would read past the archive.
        if (size > archiveSize - position)
            return false;
        if (FileEntry* earlier = ExistingFile(folder, name))
        {
            // Every file of this tree is an archive file.
            static_cast<WadFileEntry*>(earlier)->Replace(size, position, time);
        }
        else
        {
            // A name without text stays without text; one the arena cannot take ends the reading as a
            // full heap does.
            const char* kept = KeepName(name);
            if (name && !kept)
                return false;
            WadFileEntry* file = new (entries) WadFileEntry(folder, kept, size, position, time);
            if (!file)
                return false;
            if (!file->IsInTree())
            {
                delete file;
                return false;
            }
            if (index)
                index->AddFile(folder, file);
        }
        position += size;
    }
}

Directory* WadFileSystem::ExistingFolder(Directory* folder, const char* name) const
{
    return index ? index->FindFolder(folder, name) : folder->FolderNamed(name);
}

FileEntry* WadFileSystem::ExistingFile(Directory* folder, const char* name) const
{
    return index ? index->FindFile(folder, name) : folder->FileNamed(name);
}
