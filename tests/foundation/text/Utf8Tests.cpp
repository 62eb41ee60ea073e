#include "foundation/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>

// Every code at the edges of the sequence lengths writes and reads back as itself, and the reader
// stops exactly past its sequence.
TEST(Utf8Test, CodesAtEveryLengthsEdgeRoundTrip)
{
    const char32_t codes[] = {0x00,   0x41,   0x7F,   0x80,   0xE9,    0x7FF,   0x800,
                              0xD7FF, 0xE000, 0xFFFD, 0xFFFF, 0x10000, 0x10FFFF};
    const u32 lengths[] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4};
    for (std::size_t i = 0; i < std::size(codes); ++i)
    {
        char bytes[Utf8::MaxLength + 1] = {};
        const u32 length = Utf8::Encode(codes[i], bytes);
        ASSERT_EQ(length, lengths[i]) << std::hex << u32(codes[i]);
        bytes[length] = 'x';
        std::size_t at = 0;
        char32_t code = 0xFFFFFFFF;
        ASSERT_TRUE(Utf8::Decode(bytes, length + 1, at, code)) << std::hex << u32(codes[i]);
        EXPECT_EQ(code, codes[i]);
        EXPECT_EQ(at, length);
    }
    char bytes[Utf8::MaxLength];
    EXPECT_EQ(Utf8::Encode(0xD800, bytes), 0u);
    EXPECT_EQ(Utf8::Encode(0xDFFF, bytes), 0u);
    EXPECT_EQ(Utf8::Encode(0x110000, bytes), 0u);
}

// What is no UTF-8 is refused, and the reader stays where it was.
TEST(Utf8Test, RefusesWhatIsNoUtf8)
{
    const std::string cases[] = {
        "\x80",             // a stray continuation byte
        "\xC3",             // cut short
        "\xE2\x82",         // cut short
        "\xC3(",            // no continuation
        "\xC0\xAF",         // overlong '/'
        "\xE0\x80\xAF",     // overlong '/'
        "\xED\xA0\x80",     // a surrogate
        "\xF4\x90\x80\x80", // beyond U+10FFFF
        "\xF8\x88\x80\x80", // no such lead byte
        "\xFF",
    };
    for (const std::string& bytes : cases)
    {
        std::size_t at = 0;
        char32_t code = 7;
        EXPECT_FALSE(Utf8::Decode(bytes.data(), bytes.size(), at, code)) << bytes;
        EXPECT_EQ(at, 0u);
        EXPECT_EQ(code, 7u);
    }
    std::size_t at = 1;
    char32_t code = 0;
    EXPECT_FALSE(Utf8::Decode("a", 1, at, code)) << "at the end";
    at = 0;
    EXPECT_FALSE(Utf8::Decode(nullptr, 4, at, code));
}
