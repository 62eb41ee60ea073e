#pragma once

// A read-only stream over the byte range [offset, offset + length) of another stream, as the
// archive reader hands out for its members.
//
// Every read seeks the base stream first, so any number of windows onto one base can be read
// alternately; a base that keeps its bytes in memory is not sought at all, its bytes are copied
// in place (BytesAt). No read reaches bytes of the base outside the window: ReadAll fills at most what is
// left of the window. The base is not owned and must outlive the window. The base is positioned
// with a signed 32-bit Seek, so bytes at 2 GB and beyond read as the end of the window.

#include "foundation/Types.h"
#include "foundation/streams/InStream.h"

#include <cstddef>

class WindowStream : public InStream
{
public:
    WindowStream(InStream& base, u32 offset, u32 length);

    u32 ReadBlock(DataBlock& block, u32 blockOffset, u32 count) override;
    u32 ReadAll(DataBlock& block) override;
    u32 Read(void* buffer, u32 count) override;
    void Seek(i32 offset, int origin) override;
    u32 Size() const override { return length; }
    u32 Tell() const override { return position; }
    bool HoldsItsBytes() const override { return inMemory; }
    const u8* BytesAt(u32 at, u32 count) const override;

    // An archive opens a window for every member it reads, thousands in a row: a few deleted
    // windows are kept for the next ones instead of going back to the heap each time. Windows are
    // made and deleted on one thread, as every stream of the file tree is.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

private:
    // The bytes left in the window, with the base positioned at them; 0 when there are none or the
    // window's position cannot be expressed in the base.
    u32 PrepareRead(u32 wanted);

    InStream& base;
    u32 offset;
    u32 position = 0;
    u32 length;
    // Whether the base keeps its bytes in memory, asked once.
    bool inMemory;
};
