#pragma once

// A stream over one file of a block container, following and extending the file's chain of blocks
// (see IdxFileSystem.h).
//
// The stream keeps its position and the block that holds it. Seeking forwards past the end of the
// chain allocates blocks up to the new position, even on a stream opened for reading; reading stops
// at the file's size or where the chain ends, whichever comes first. A write that ends exactly at a
// block's end already takes the chain's next block, and a write the container cannot find blocks for
// is short. Origins other than 0, 1 and 2 seek to 0.

#include "foundation/Types.h"
#include "foundation/streams/IOStream.h"

class IdxFileEntry;
class IdxFileSystem;

class BlockStream : public IOStream
{
public:
    // The entry is not owned and must outlive the stream.
    explicit BlockStream(IdxFileEntry* entry);

    void Seek(i32 offset, int origin) override;
    u32 Size() const override;
    u32 Tell() const override { return position; }
    u32 Read(void* buffer, u32 count) override;
    u32 Write(const void* buffer, u32 count) override;
    // Cuts the file at the position: the blocks after the current one are freed.
    void Truncate() override;

    u16 CurrentBlock() const { return currentBlock; }

private:
    IdxFileSystem* Container() const;
    // Finds the block of the position again after the chain ended under the stream; with extend it
    // allocates what is missing (and a first block for a file without one).
    u16 Locate(bool extend);
    // Places the data stream at the position inside currentBlock.
    bool PlaceData();
    // Reads into out, or writes from in when out is null, from the position on.
    u32 Transfer(u8* out, const u8* in, u32 count);

    IdxFileEntry* entry;
    u16 currentBlock;
    u32 position = 0;
};
