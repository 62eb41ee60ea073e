#include "foundation/streams/OutStream.h"

#include "foundation/streams/InStream.h"
#include "foundation/text/Serializable.h"

#include <cstring>

void OutStream::Truncate() {}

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
    std::size_t length = std::strlen(text);
    if (length > 0xFFFE)
        length = 0xFFFE;
    WriteU16(static_cast<u16>(length + 1));
    WriteBytes(text, static_cast<u32>(length));
    return WriteU8(0);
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
