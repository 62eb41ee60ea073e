#pragma once

// The fuzz input as a stream standing at its start. Inputs above 1 MB are skipped: no stored form
// of the program comes near that, and larger ones only slow the search.
//
// The stream's buffer ends where the input ends. A stream grown by writing keeps up to 256 bytes of
// reserve beyond its content, all of them the buffer's to the address sanitizer, so a reader that
// ran past the input's end would read them unseen; here a read one byte past the input fails.

#include "foundation/streams/MemoryStream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

inline bool FillInput(MemoryStream& input, const std::uint8_t* data, std::size_t size)
{
    if (size > 1 << 20)
        return false;
    input.Clear();
    if (!input.SetCapacity(static_cast<u32>(size)))
        return false;
    if (size > 0 && input.Write(data, static_cast<u32>(size)) != size)
        return false;
    // A buffer longer than the input would hide a read past its end.
    if (input.Capacity() != input.Size())
        std::abort();
    input.Rewind();
    return true;
}

// The input as a text up to its first NUL byte (all of it without one) and the bytes after that
// byte, for targets that read records from the text and drive them with the rest.
struct TextAndRest
{
    std::string text;
    const std::uint8_t* rest;
    std::size_t restSize;
};

inline TextAndRest SplitAtNul(const std::uint8_t* data, std::size_t size)
{
    const auto* end = static_cast<const std::uint8_t*>(std::memchr(data, 0, size));
    const std::size_t textSize = end ? std::size_t(end - data) : size;
    return {std::string(reinterpret_cast<const char*>(data), textSize), end ? end + 1 : data + size,
            end ? size - textSize - 1 : 0};
}

// A new stream holding the bytes, as FillInput fills it, for readers that take ownership of theirs.
inline MemoryStream* NewInputStream(const std::uint8_t* data, std::size_t size)
{
    MemoryStream* stream = new MemoryStream(0);
    if (!FillInput(*stream, data, size))
        std::abort();
    return stream;
}

// The fuzz input taken a byte at a time for targets that build their case from it; 0 once it runs
// out, so every input makes a case.
class FuzzBytes
{
public:
    FuzzBytes(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}

    std::uint8_t Next() { return at < size ? data[at++] : 0; }
    // A value in lowest .. lowest + count - 1.
    int In(int lowest, int count) { return lowest + Next() % count; }
    std::size_t Left() const { return size - at; }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
};
