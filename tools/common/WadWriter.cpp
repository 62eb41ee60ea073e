/*
 * Serializes a Directory tree as an archive: a 16-byte header ending in the little-endian
 * priority, then the root's entries, each folder's files before its subfolders. A file is tag 2,
 * name, u32 size, u32 time and its bytes; a folder is tag 1, name and its own entries; every
 * folder, the root included, ends with tag 0. ArchiveSize walks the same layout without writing so
 * Write can refuse an oversized tree before any byte goes out.
 */
#include "tools/common/WadWriter.h"

#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/WadFileSystem.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "foundation/text/String.h"

#include <cstring>

WadWriter::WadWriter(OutStream& out, u32 priority, u32 time) : out(out), priority(priority), time(time) {}

// Only the first reason is kept, so later failures up the call chain do not hide the cause.
bool WadWriter::Fail(const std::string& reason)
{
    if (error.empty())
        error = reason;
    return false;
}

bool WadWriter::Put(const void* data, u32 size)
{
    // A zero-size write is skipped and counts as success.
    if (size > 0 && out.Write(data, size) != size)
        return Fail("cannot write the archive");
    return true;
}

bool WadWriter::PutU32(u32 value)
{
    // Least significant byte first.
    const u8 bytes[4] = {static_cast<u8>(value), static_cast<u8>(value >> 8), static_cast<u8>(value >> 16),
                         static_cast<u8>(value >> 24)};
    return Put(bytes, 4);
}

bool WadWriter::WriteName(const char* name, const std::string& path)
{
    // A stored String: u16 capacity counting the NUL, the text, the NUL.
    const char* text = name ? name : "";
    size_t length = std::strlen(text);
    // Capacity is length plus one and must fit u16, so lengths from 0xFFFF up are refused, as are
    // empty names; "abc" writes 04 00, then "abc" and its NUL.
    if (length == 0 || length >= 0xFFFF)
        return Fail("unusable name: " + path);
    u16 capacity = static_cast<u16>(length + 1);
    const u8 bytes[2] = {static_cast<u8>(capacity), static_cast<u8>(capacity >> 8)};
    return Put(bytes, 2) && Put(text, capacity);
}

namespace
{
constexpr u64 HeaderSize = 16;

// A stored name: its u16 capacity, then the text and its NUL.
u64 NameSize(const char* name)
{
    return 2 + (name ? std::strlen(name) : 0) + 1;
}
} // namespace

u64 WadWriter::FolderSize(Directory& folder)
{
    // Each file: tag, name, size, time, bytes; each folder: tag, name, its entries; then the end tag.
    u64 size = 1;
    // The 8 is the u32 size and time. A root holding only a 3-byte file "a" takes 1 + (1 + 4 + 8 +
    // 3) = 17 bytes, so ArchiveSize gives 33.
    for (u16 i = 0; i < folder.FileCount(); i++)
        size += 1 + NameSize(folder.FileAt(i)->GetName()) + 8 + folder.FileAt(i)->Size();
    for (u16 i = 0; i < folder.FolderCount(); i++)
        size += 1 + NameSize(folder.FolderAt(i)->GetName().CStr()) + FolderSize(*folder.FolderAt(i));
    return size;
}

u64 WadWriter::ArchiveSize(Directory& root)
{
    return HeaderSize + FolderSize(root);
}

bool WadWriter::Write(Directory& root)
{
    // Cleared because Fail keeps the first reason; a reused writer would otherwise report an old
    // one.
    error.clear();
    u64 size = ArchiveSize(root);
    if (size > WadFileSystem::LargestArchive)
        return Fail("the archive would take " + std::to_string(size) + " bytes; an archive holds at most " +
                    std::to_string(WadFileSystem::LargestArchive) + " bytes (2 GB)");
    u8 header[16] = {'L', 'u', 'm', 'W', 'A', 'D', 0, 'R', 'e', 'v', '2', 0};
    header[12] = static_cast<u8>(priority);
    header[13] = static_cast<u8>(priority >> 8);
    header[14] = static_cast<u8>(priority >> 16);
    header[15] = static_cast<u8>(priority >> 24);
    return Put(header, sizeof header) && WriteFolder(root, "");
}

bool WadWriter::WriteFolder(Directory& folder, const std::string& path)
{
    for (u16 i = 0; i < folder.FileCount(); i++)
    {
        FileEntry* file = folder.FileAt(i);
        if (!WriteFile(*file, path + (file->GetName() ? file->GetName() : "")))
            return false;
    }
    for (u16 i = 0; i < folder.FolderCount(); i++)
    {
        Directory* sub = folder.FolderAt(i);
        std::string subPath = path + (sub->GetName().CStr() ? sub->GetName().CStr() : "") + "/";
        const u8 tag = 1;
        if (!Put(&tag, 1) || !WriteName(sub->GetName().CStr(), subPath) || !WriteFolder(*sub, subPath))
            return false;
    }
    const u8 end = 0;
    return Put(&end, 1);
}

bool WadWriter::WriteFile(FileEntry& file, const std::string& path)
{
    const u8 tag = 2;
    u32 size = file.Size();
    if (!Put(&tag, 1) || !WriteName(file.GetName(), path) || !PutU32(size) || !PutU32(time))
        return false;
    InStream* in = file.OpenRead();
    if (!in)
        return Fail("cannot read " + path);
    // Exactly the size written above: a file that changed since the tree was read would break the
    // archive, so it is an error.
    char buffer[4096];
    u32 left = size;
    bool ok = true;
    while (ok && left > 0)
    {
        u32 want = left < sizeof buffer ? left : static_cast<u32>(sizeof buffer);
        u32 got = in->Read(buffer, want);
        // A read of zero before size bytes means the file shrank; the extra one-byte read after
        // the loop catches one that grew.
        if (got == 0)
            ok = Fail("file changed while packing: " + path);
        else
            ok = Put(buffer, got);
        left -= got;
    }
    if (ok && in->Read(buffer, 1) != 0)
        ok = Fail("file changed while packing: " + path);
    // The stream returned by OpenRead is deleted here on every path once it opened.
    delete in;
    return ok;
}
