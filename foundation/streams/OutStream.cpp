#include "foundation/streams/OutStream.h"

#include "foundation/memory/Heap.h"
#include "foundation/streams/InStream.h"
#include "foundation/text/Serializable.h"

#include <cstring>

void OutStream::Truncate() {}

bool OutStream::Flush()
{
    return true;
}

bool OutStream::MakeRoom(u32)
{
    return false;
}

void OutStream::WriteRunThroughScratch(u32 count, u8* (*storeThrough)(void*, u8*), void* store)
{
    if (count == 0)
        return;
    // Runs are a few fields to a few hundred; larger ones (a long wall) take the heap.
    u8 small[256];
    u8* scratch = count <= sizeof small ? small : static_cast<u8*>(FrameworkAlloc(count));
    if (!scratch)
    {
        writeFailed = true;
        return;
    }
    Verify(storeThrough(store, scratch) == scratch + count);
    WriteBytes(scratch, count);
    if (scratch != small)
        FrameworkFree(scratch);
}

bool OutStream::WriteBytesThroughWrite(const void* buffer, u32 count)
{
    if (count == 0)
        return true;
    if (Write(buffer, count) == count)
        return true;
    writeFailed = true;
    return false;
}

OutStream& OutStream::WriteText(const char* text)
{
    if (!text)
        return WriteU16(0);
    // The texts of an image are names of a few letters: where the buffer has room they are copied
    // and measured in one pass, behind the place of their length. Any byte this puts down before it
    // gives up lies where the general path below writes too.
    if (direct && direct->position <= direct->size && direct->capacity - direct->position >= 3)
    {
        u8* start = direct->data + direct->position;
        u8* to = start + 2;
        u32 room = direct->capacity - direct->position - 3;
        const u8* last = to + (room < 0xFFFE ? room : 0xFFFE);
        const char* from = text;
        while (*from && to < last)
            *to++ = static_cast<u8>(*from++);
        if (!*from)
        {
            *to = 0;
            auto length = static_cast<u32>(to - start - 2);
            StoreU16(start, static_cast<u16>(length + 1));
            Wrote(length + 3);
            return *this;
        }
    }
    u32 stored = StoredTextLength(text);
    // The capacity, the bytes and the NUL in one run.
    return WriteRun(StoredTextSize(text, stored),
                    [text, stored](u8* at) { return StoreText(at, text, stored); });
}

OutStream& OutStream::WriteCText(const char* text)
{
    if (text)
        WriteBytes(text, static_cast<u32>(std::strlen(text)));
    return *this;
}

OutStream& OutStream::WriteObject(const Serializable& object)
{
    object.Write(*this);
    return *this;
}

bool OutStream::CopyFrom(InStream& source)
{
    u8 buffer[512];
    return source.CopyThrough(*this, buffer, sizeof buffer);
}
