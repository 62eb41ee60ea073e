#pragma once

// A readable and writable stream over the bytes of one data block. The block never grows: writes
// beyond its size are cut short (and set WriteFailed). The block is neither owned nor referenced
// and must outlive the stream.

#include "foundation/Types.h"
#include "foundation/streams/IOStream.h"

class DataBlock;

class DataBlockStream : public IOStream
{
public:
    explicit DataBlockStream(DataBlock& block);

    u32 Read(void* buffer, u32 count) override;
    u32 Write(const void* buffer, u32 count) override;
    // Does nothing: the block keeps its size.
    void Truncate() override;
    void Seek(i32 offset, int origin) override;
    u32 Size() const override;
    u32 Tell() const override { return position; }

private:
    DataBlock& block;
    u32 position = 0;
};
