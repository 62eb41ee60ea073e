#pragma once

// Builds archive bytes entry by entry, so that tests can write what no packer would: duplicates,
// unsorted entries, damaged sizes, missing ends.

#include "foundation/Types.h"
#include "foundation/streams/MemoryStream.h"

#include <string>
#include <vector>

class ArchiveBuilder
{
public:
    explicit ArchiveBuilder(u32 priority = 0, const char* magic = "LumWAD", const char* revision = "Rev2")
    {
        Raw(magic, 6);
        Byte(0);
        Raw(revision, 4);
        Byte(0);
        U32(priority);
    }

    ArchiveBuilder& Folder(const std::string& name)
    {
        Byte(1);
        Name(name);
        return *this;
    }
    ArchiveBuilder& End()
    {
        Byte(0);
        return *this;
    }
    ArchiveBuilder& File(const std::string& name, const std::string& contents, u32 time = 0, u8 tag = 2)
    {
        Byte(tag);
        Name(name);
        U32(static_cast<u32>(contents.size()));
        U32(time);
        Raw(contents.data(), contents.size());
        return *this;
    }
    ArchiveBuilder& Byte(u8 value)
    {
        bytes.push_back(value);
        return *this;
    }
    ArchiveBuilder& U16(u16 value)
    {
        Byte(static_cast<u8>(value));
        return Byte(static_cast<u8>(value >> 8));
    }
    ArchiveBuilder& U32(u32 value)
    {
        U16(static_cast<u16>(value));
        return U16(static_cast<u16>(value >> 16));
    }
    ArchiveBuilder& Raw(const void* data, size_t size)
    {
        const u8* first = static_cast<const u8*>(data);
        bytes.insert(bytes.end(), first, first + size);
        return *this;
    }
    // A stored String: capacity counting the NUL, the text, the NUL.
    ArchiveBuilder& Name(const std::string& name)
    {
        U16(static_cast<u16>(name.size() + 1));
        Raw(name.data(), name.size());
        return Byte(0);
    }

    const std::vector<u8>& Bytes() const { return bytes; }

    // A new memory stream holding the first `length` bytes (all of them by default), rewound; the
    // caller (usually a WadFileSystem) owns it.
    MemoryStream* Stream(size_t length = static_cast<size_t>(-1)) const
    {
        size_t size = length < bytes.size() ? length : bytes.size();
        MemoryStream* stream = new MemoryStream(0);
        if (size > 0)
            stream->Write(bytes.data(), static_cast<u32>(size));
        stream->Rewind();
        return stream;
    }

private:
    std::vector<u8> bytes;
};
