#include "foundation/datatree/ParseWarnings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace
{

TEST(ParseWarnings, LinesEndAtLineFeedsCarriageReturnsAndBoth)
{
    const char* text = "a\nb\r\nc\rd\n\ne";
    ParseWarnings warnings(text);
    for (const auto& [offset, line] :
         {std::pair<u32, u32>{0, 1}, {1, 1}, {2, 2}, {5, 3}, {7, 4}, {9, 5}, {10, 6}})
        warnings.Add(ParseProblem::StrayBrace, text + offset);
    ASSERT_EQ(warnings.Count(), 7);
    const u32 lines[] = {1, 1, 2, 3, 4, 5, 6};
    for (u16 i = 0; i < warnings.Count(); ++i)
        EXPECT_EQ(warnings.Line(i), lines[i]) << i;

    // Line feeds only (the table is then found by a faster search), ending in one.
    const char* fed = "ab\n\nc\nd\n";
    ParseWarnings fedWarnings(fed);
    for (u32 offset : {0u, 2u, 3u, 4u, 6u, 7u, 8u})
        fedWarnings.Add(ParseProblem::StrayBrace, fed + offset);
    const u32 fedLines[] = {1, 1, 2, 3, 4, 4, 5};
    ASSERT_EQ(fedWarnings.Count(), 7);
    for (u16 i = 0; i < fedWarnings.Count(); ++i)
        EXPECT_EQ(fedWarnings.Line(i), fedLines[i]) << i;
}

// Lines counted after the parse, in the text's bytes read again, are those the table gives before
// it, whatever the parse wrote into the text meanwhile; a place outside the text has none.
TEST(ParseWarnings, LinesCountedLaterInTheOriginalBytesAreTheTablesLines)
{
    for (const char* original : {"a\nb\r\nc\rd\n\ne", "ab\n\nc\nd\n", "\r\r\n\n\rx", "one line"})
    {
        std::string parsed = original;
        std::string rewritten(parsed.size(), '\0');
        ParseWarnings now(parsed.c_str());
        ParseWarnings later(rewritten.c_str(), ParseWarnings::Lines::Later);
        // The parse writes NULs where names end; only the original bytes still hold the line ends.
        ParseWarnings laterWritten(parsed.c_str(), ParseWarnings::Lines::Later);
        for (size_t offset = 0; offset <= parsed.size() && now.Count() < ParseWarnings::MaxWarnings;
             offset += 1)
        {
            now.Add(ParseProblem::StrayBrace, parsed.c_str() + offset);
            laterWritten.Add(ParseProblem::StrayBrace, parsed.c_str() + offset);
        }
        for (char& c : parsed)
            c = c == '\n' || c == '\r' ? '\0' : c;
        laterWritten.Add(ParseProblem::OpenBlock, nullptr);
        laterWritten.NumberLines(original);
        for (u16 i = 0; i < now.Count(); ++i)
            EXPECT_EQ(laterWritten.Line(i), now.Line(i)) << original << " at " << i;
        if (laterWritten.Count() > now.Count())
        {
            EXPECT_EQ(laterWritten.Line(now.Count()), 0u) << original;
        }
        // Until they are counted the warnings have no line.
        later.Add(ParseProblem::OpenBlock, rewritten.c_str());
        EXPECT_EQ(later.Line(0), 0u);
    }
}

#if defined(__linux__)
// A read-only text of `chunks` MiB of line feeds and a final NUL, made of one MiB of memory mapped
// over and over, so that a text of a billion lines costs no gigabyte.
class RepeatedLines
{
public:
    static constexpr size_t Chunk = size_t(1) << 20;

    explicit RepeatedLines(size_t chunks) : length(chunks * Chunk)
    {
        long page = sysconf(_SC_PAGESIZE);
        reserved = length + static_cast<size_t>(page);
        void* area = mmap(nullptr, reserved, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        int file = memfd_create("lines", 0);
        if (area == MAP_FAILED || file < 0 || ftruncate(file, static_cast<off_t>(Chunk)) != 0)
            return;
        base = static_cast<char*>(area);
        void* chunk = mmap(nullptr, Chunk, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
        if (chunk == MAP_FAILED)
            return;
        std::memset(chunk, '\n', Chunk);
        munmap(chunk, Chunk);
        for (size_t i = 0; i < chunks; ++i)
            if (mmap(base + i * Chunk, Chunk, PROT_READ, MAP_SHARED | MAP_FIXED, file, 0) == MAP_FAILED)
                return;
        close(file);
        // The page after the lines stays zero: the terminating NUL.
        ready = mmap(base + length, static_cast<size_t>(page), PROT_READ,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != MAP_FAILED;
    }
    ~RepeatedLines()
    {
        if (base)
            munmap(base, reserved);
    }

    const char* Text() const { return ready ? base : nullptr; }
    size_t Length() const { return length; }

private:
    size_t length;
    size_t reserved = 0;
    char* base = nullptr;
    bool ready = false;
};

// 2^30 + 2^20 line starts need a table of 2^32 + 2^22 bytes, which a 32-bit size computation
// wraps to 4 MiB and then overruns. The table is refused instead: the warnings stay usable and
// simply carry no line.
TEST(ParseWarnings, ATextOfMoreThanABillionLinesGetsNoTableButNoOverrun)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a billion checked reads take minutes under the address sanitizer";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "a billion checked reads take minutes under the address sanitizer";
#endif
#endif
    RepeatedLines lines(1025);
    ASSERT_NE(lines.Text(), nullptr) << "the text could not be mapped";
    ParseWarnings warnings(lines.Text());
    warnings.Add(ParseProblem::OpenBlock, lines.Text() + lines.Length());
    ASSERT_EQ(warnings.Count(), 1);
    EXPECT_EQ(warnings.Line(0), 0u);
}
#endif

} // namespace
