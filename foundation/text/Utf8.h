#pragma once

// UTF-8, the host's text encoding, read and written a character at a time. The game's own texts are
// 8-bit and never UTF-8; the host stand-in's file names and the tools' command lines are, and both
// convert through these two, so that every conversion refuses the same sequences.

#include "foundation/Types.h"

#include <cstddef>

class Utf8
{
public:
    // The longest sequence Encode writes.
    static constexpr u32 MaxLength = 4;

    // The code of the sequence at bytes[at], moving `at` past it. False, leaving `at` as it was, for
    // a truncated or overlong sequence, a stray continuation byte, a surrogate or a code beyond
    // U+10FFFF. A NUL byte decodes as code 0: callers that refuse it say so.
    static bool Decode(const char* bytes, std::size_t length, std::size_t& at, char32_t& code);
    // Writes the code's sequence into out and returns its length; 0 for a surrogate or a code beyond
    // U+10FFFF, which have none.
    static u32 Encode(char32_t code, char out[MaxLength]);
};
