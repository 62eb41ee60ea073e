#pragma once

// Stored forms as byte vectors, for the tests of classes with a stored form.

#include "foundation/streams/MemoryStream.h"
#include "foundation/text/Serializable.h"

#include <string>
#include <vector>

using Bytes = std::vector<u8>;

inline Bytes StoredBytes(const Serializable& object)
{
    MemoryStream stream;
    object.Write(stream);
    return Bytes(stream.Data(), stream.Data() + stream.Size());
}

// A stream positioned at the start of the bytes.
inline void Fill(MemoryStream& stream, const Bytes& bytes)
{
    if (!bytes.empty())
        stream.Write(bytes.data(), static_cast<u32>(bytes.size()));
    stream.Rewind();
}

inline Bytes operator+(Bytes head, const std::string& text)
{
    head.insert(head.end(), text.begin(), text.end());
    return head;
}

inline Bytes operator+(Bytes head, const Bytes& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}
