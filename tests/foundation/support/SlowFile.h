#pragma once

// A stream over bytes in memory that behaves as a file to its readers: it hands out at most `chunk`
// bytes per read and does not hand out its bytes (it is no memory stream), and it counts its reads
// and seeks, so that tests see how often a reader calls the file.

#include "foundation/Types.h"
#include "foundation/streams/InStream.h"

#include <string>

class SlowFile : public InStream
{
public:
    SlowFile(const std::string& bytes, u32 chunk) : bytes(bytes), chunk(chunk) {}
    u32 Read(void* buffer, u32 count) override
    {
        ++reads;
        if (position >= bytes.size())
            return 0;
        u32 left = static_cast<u32>(bytes.size()) - position;
        u32 part = count < left ? count : left;
        part = part < chunk ? part : chunk;
        bytes.copy(static_cast<char*>(buffer), part, position);
        position += part;
        return part;
    }
    void Seek(i32 offset, int origin) override
    {
        ++seeks;
        u32 target;
        if (SeekTarget(offset, origin, position, Size(), target))
            position = target;
    }
    u32 Size() const override { return static_cast<u32>(bytes.size()); }
    u32 Tell() const override { return position; }

    std::string bytes;
    u32 chunk;
    u32 position = 0;
    u32 reads = 0;
    u32 seeks = 0;
};
