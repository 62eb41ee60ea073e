#pragma once

// The stream over one file of a MemoryFileSystem. Each stream has its own position over the file's
// shared contents, which it keeps alive (by reference count) until it is deleted.

#include "foundation/Types.h"
#include "foundation/streams/IOStream.h"
#include "foundation/text/String.h"

// The contents of one file or the mark of one folder of a MemoryFileSystem. The file system holds one
// reference and every open stream another; the last release frees it.
struct MemoryFileRecord
{
    String path;
    bool folder = false;
    u8* data = nullptr;
    u32 size = 0;
    u32 capacity = 0;
    u32 references = 1;

    void Retain() { references++; }
    void Release();
    // Grows the buffer to hold at least needed bytes; false when the heap is full.
    bool Reserve(u32 needed);
};

class MemoryFileStream : public IOStream
{
public:
    MemoryFileStream(MemoryFileRecord* record, bool readable, bool writable);
    ~MemoryFileStream() override;

    void Seek(i32 offset, int origin) override;
    u32 Size() const override;
    u32 Tell() const override;
    u32 Read(void* buffer, u32 count) override;
    u32 Write(const void* buffer, u32 count) override;
    void Truncate() override;

private:
    MemoryFileRecord* record;
    u32 position = 0;
    bool readable;
    bool writable;
};
