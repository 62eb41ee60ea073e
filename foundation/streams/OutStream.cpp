#include "foundation/streams/OutStream.h"

#include "foundation/streams/InStream.h"
#include "foundation/text/Serializable.h"

#include <cstring>

void OutStream::Truncate() {}

bool OutStream::WriteBytes(const void* buffer, u32 count)
{
    if (count == 0)
        return true;
    if (Write(buffer, count) == count)
        return true;
    writeFailed = true;
    return false;
}

OutStream& OutStream::WriteU8(u8 value)
{
    WriteBytes(&value, 1);
    return *this;
}

OutStream& OutStream::WriteI16(i16 value)
{
    return WriteU16(static_cast<u16>(value));
}

OutStream& OutStream::WriteU16(u16 value)
{
    u8 bytes[2] = {static_cast<u8>(value), static_cast<u8>(value >> 8)};
    WriteBytes(bytes, 2);
    return *this;
}

OutStream& OutStream::WriteU32(u32 value)
{
    u8 bytes[4] = {static_cast<u8>(value), static_cast<u8>(value >> 8), static_cast<u8>(value >> 16),
                   static_cast<u8>(value >> 24)};
    WriteBytes(bytes, 4);
    return *this;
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
