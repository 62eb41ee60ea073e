#include "foundation/text/String.h"

#include "foundation/containers/PointerList.h"
#include "foundation/streams/MemoryStream.h"
#include "foundation/text/StringList.h"
#include "tests/foundation/support/FakeSystem.h"
#include "tests/foundation/support/StoredBytes.h"
#include "tests/support/HeapCheck.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// The whole buffer, NULs and what follows them included.
std::string Buffer(const String& text)
{
    // Capacity counts the whole allocation, so the result includes the terminating NUL and any
    // bytes after an earlier NUL.
    return text.CStr() ? std::string(text.CStr(), text.Capacity()) : std::string();
}

std::string Text(const String& text)
{
    return text.CStr() ? std::string(text.CStr()) : std::string("<none>");
}

std::vector<std::string> ListTexts(const StringList& list)
{
    std::vector<std::string> texts;
    for (const String* element : list)
        texts.push_back(Text(*element));
    return texts;
}
} // namespace

TEST(StringTest, NullTextGivesStringWithoutBuffer)
{
    String none(nullptr);
    EXPECT_EQ(none.Capacity(), 0);
    EXPECT_EQ(none.Length(), 0);
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_EQ(none.CStr(), nullptr);
    // A missing buffer has zero lines, while "one" below has one.
    EXPECT_EQ(none.LineCount(), 0);
    EXPECT_TRUE(none.Equals(nullptr));
    // Equals distinguishes no buffer from an empty text: only nullptr equals a bufferless String.
    EXPECT_FALSE(none.Equals(""));
    EXPECT_TRUE(String("").NotEquals(nullptr));
    EXPECT_TRUE(String("").Equals(""));
}

TEST(StringTest, ConstructionSetsExactCapacity)
{
    struct Case
    {
        const char* text;
        i16 length;
        u16 capacity;
        std::string bytes;
    };
    const Case cases[] = {
        {"abc", -1, 4, std::string("abc\0", 4)},
        {"abcdef", 3, 4, std::string("abc\0", 4)},
        {"", -1, 1, std::string("\0", 1)},
        // A length past the end of the text pads with NUL instead of reading beyond it.
        {"ab", 5, 6, std::string("ab\0\0\0\0", 6)},
    };
    for (const Case& c : cases)
    {
        String text(c.text, c.length);
        EXPECT_EQ(text.Capacity(), c.capacity) << c.text;
        EXPECT_EQ(Buffer(text), c.bytes) << c.text;
    }

    // The u16 cast selects the constructor that allocates an empty buffer of that capacity instead
    // of copying a text.
    String empty(static_cast<u16>(5));
    EXPECT_EQ(empty.Capacity(), 5);
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(String().CStr(), nullptr);
}

TEST(StringTest, CopyCarriesTheWholeBuffer)
{
    String original("abcdef");
    // The NUL written here makes the text "ab", yet the copy must still carry "def" after it.
    original.Data()[2] = 0;
    String copy(original);
    EXPECT_EQ(copy.Capacity(), 7);
    EXPECT_EQ(Buffer(copy), Buffer(original));
    EXPECT_NE(copy.CStr(), original.CStr());

    String assigned("something much longer than the original");
    // Assignment takes the source's capacity exactly, shrinking from the longer buffer to 7.
    assigned = original;
    EXPECT_EQ(assigned.Capacity(), 7);
    EXPECT_EQ(Buffer(assigned), Buffer(original));

    assigned = String();
    EXPECT_EQ(assigned.CStr(), nullptr);

    String moved(static_cast<String&&>(copy));
    // A move leaves its source without a buffer.
    EXPECT_EQ(copy.CStr(), nullptr);
    EXPECT_EQ(Text(moved), "ab");
}

TEST(StringTest, SelfAssignmentKeepsTheText)
{
    String text("keep me");
    String& same = text;
    // Self-assignment through a reference must keep both the text and its capacity of 8.
    text = same;
    EXPECT_TRUE(text.Assign(same));
    EXPECT_EQ(Text(text), "keep me");
    EXPECT_EQ(text.Capacity(), 8);
}

TEST(StringTest, AssignOfOwnTextIsSafe)
{
    String text("hello world");
    // The source points into the buffer being assigned; "world" moves to the front, and the
    // 12-byte capacity is kept because the text already fits.
    EXPECT_TRUE(text.Assign(text.CStr() + 6));
    EXPECT_EQ(Text(text), "world");
    EXPECT_EQ(text.Capacity(), 12);

    String grown("abc");
    EXPECT_TRUE(grown.Append(grown.CStr()));
    EXPECT_EQ(Text(grown), "abcabc");
    // Length 8 from offset 3 of "abcabc" copies only "abc" and pads the rest with NUL, giving
    // capacity 9.
    EXPECT_TRUE(grown.SetText(grown.CStr() + 3, 8));
    EXPECT_EQ(Text(grown), "abc");
    EXPECT_EQ(grown.Capacity(), 9);
}

TEST(StringTest, ResizeKeepsLeadingBytesAndTermination)
{
    String text("abcdef");
    ASSERT_TRUE(text.Resize(10));
    // Growing pads the new bytes with NUL; shrinking to 4 keeps "abc" and turns the last byte into
    // a NUL so the text stays terminated.
    EXPECT_EQ(Buffer(text), std::string("abcdef\0\0\0\0", 10));
    ASSERT_TRUE(text.Resize(4));
    EXPECT_EQ(Buffer(text), std::string("abc\0", 4));
    // Size 0 frees the buffer, and resizing from no buffer gives all NULs.
    ASSERT_TRUE(text.Resize(0));
    EXPECT_EQ(text.CStr(), nullptr);
    ASSERT_TRUE(text.Resize(3));
    EXPECT_EQ(Buffer(text), std::string(3, '\0'));

    String spare("ab", 9);
    // Compact shrinks the buffer to the text's length plus one, so "ab" in 9 bytes becomes 3.
    EXPECT_TRUE(spare.Compact());
    EXPECT_EQ(spare.Capacity(), 3);
    spare.Clear();
    EXPECT_EQ(spare.Capacity(), 0);
}

TEST(StringTest, AssignGrowsExactlyAndNeverShrinks)
{
    String text(static_cast<u16>(10));
    EXPECT_TRUE(text.Assign("abc"));
    // Assign keeps a larger buffer when the text fits and otherwise grows to exactly what is
    // needed: 14 for 13 characters.
    EXPECT_EQ(text.Capacity(), 10);
    EXPECT_TRUE(text.Assign("a longer text"));
    EXPECT_EQ(text.Capacity(), 14);
    EXPECT_TRUE(text.Assign(static_cast<const char*>(nullptr)));
    EXPECT_EQ(text.CStr(), nullptr);

    text = "xy";
    // n of 4 needs 5 bytes, more than the 3 that "xy" left, so the buffer grows to 5; the later
    // SetText("a", 3) fits in that and pads with NULs.
    EXPECT_TRUE(text.SetText("abcdef", 4));
    EXPECT_EQ(Buffer(text), std::string("abcd\0", 5));
    EXPECT_TRUE(text.SetText("a", 3));
    EXPECT_EQ(Buffer(text), std::string("a\0\0\0\0", 5));
    EXPECT_TRUE(text.SetText("abcdefgh", -1));
    EXPECT_EQ(Text(text), "abcdefgh");
    EXPECT_TRUE(text.SetText(nullptr, 3));
    EXPECT_EQ(text.CStr(), nullptr);
}

TEST(StringTest, AppendingGrowsToTheResult)
{
    struct Case
    {
        const char* start;
        u16 startCapacity;
        const char* appended;
        i16 n;
        std::string text;
        u16 capacity;
    };
    // Growth is to exactly the length plus NUL unless the resized buffer already holds the result;
    // a null start appends into a new buffer, and a null appended text leaves the start unchanged.
    const Case cases[] = {
        {"ab", 0, "cd", -1, "abcd", 5},
        {"ab", 10, "cd", -1, "abcd", 10},
        {"ab", 0, "cdef", 2, "abcd", 5},
        // AppendN makes room for n characters even when the text is shorter.
        {"ab", 0, "c", 3, "abc", 6},
        {nullptr, 0, "x", -1, "x", 2},
        {"ab", 0, nullptr, -1, "ab", 3},
    };
    for (const Case& c : cases)
    {
        String text(c.start);
        if (c.startCapacity)
        {
            ASSERT_TRUE(text.Resize(c.startCapacity));
        }
        EXPECT_TRUE(text.AppendN(c.appended, c.n));
        EXPECT_EQ(Text(text), c.text);
        EXPECT_EQ(text.Capacity(), c.capacity) << c.text;
    }
}

TEST(StringTest, AppendAndInsertCharacters)
{
    String text;
    EXPECT_TRUE(text.AppendChar('a'));
    // AppendChar grows by one byte at a time: from no buffer to 2, and from 3 to 4.
    EXPECT_EQ(text.Capacity(), 2);
    EXPECT_EQ(Text(text), "a");

    String two("ab", 2);
    EXPECT_EQ(two.Capacity(), 3);
    EXPECT_TRUE(two.AppendChar('c'));
    EXPECT_EQ(two.Capacity(), 4);
    EXPECT_EQ(Text(two), "abc");

    EXPECT_TRUE(two.InsertChar(1, 'X'));
    EXPECT_EQ(Text(two), "aXbc");
    EXPECT_EQ(two.Capacity(), 5);
    EXPECT_TRUE(two.InsertChar(0, '<'));
    // An index past the end appends, so 200 puts '>' last.
    EXPECT_TRUE(two.InsertChar(200, '>'));
    EXPECT_EQ(Text(two), "<aXbc>");

    String none;
    EXPECT_TRUE(none.InsertChar(7, 'z'));
    EXPECT_EQ(Text(none), "z");
    EXPECT_EQ(none.Capacity(), 2);

    String concatenated = two.Concat("!").Concat('?');
    EXPECT_EQ(Text(concatenated), "<aXbc>!?");
    // Concat returns a new String and leaves its source unchanged.
    EXPECT_EQ(Text(two), "<aXbc>");
}

TEST(StringTest, DeleteRemovesInsideTheText)
{
    struct Case
    {
        u16 index;
        i16 n;
        std::string text;
    };
    // Deletion stops at the text's end, not the buffer's: the 'Z' placed at byte 8, past the NUL
    // at 6, never appears, and an index at the end or a count of zero or less removes nothing.
    const Case cases[] = {
        {1, 2, "adef"}, {0, 6, ""}, {4, 10, "abcd"}, {6, 1, "abcdef"}, {2, 0, "abcdef"}, {2, -3, "abcdef"},
    };
    for (const Case& c : cases)
    {
        String text("abcdef");
        ASSERT_TRUE(text.Resize(12));
        text.Data()[8] = 'Z';
        text.Delete(c.index, c.n);
        EXPECT_EQ(Text(text), c.text) << c.index << "," << c.n;
    }
    String none;
    none.Delete(0, 1);
    EXPECT_EQ(none.CStr(), nullptr);
}

TEST(StringTest, FailedGrowthKeepsTheOldText)
{
    String text("abc");
    String other("xyz");
    // The buffer pointer is kept to show that the failed calls neither reallocate nor free it.
    const char* buffer = text.CStr();
    // Until FailAfter(-1) below, the heap refuses allocations, so each call that needs a larger
    // buffer returns false.
    HeapCheck::TestHeap().FailAfter(0);
    EXPECT_FALSE(text.Append("defgh"));
    EXPECT_FALSE(text.AppendChar('d'));
    EXPECT_FALSE(text.InsertChar(0, 'd'));
    EXPECT_FALSE(text.Assign("a longer text"));
    EXPECT_FALSE(text.Assign(other));
    EXPECT_FALSE(text.FromInt(12345));
    EXPECT_FALSE(text.FromHex(255));
    EXPECT_FALSE(text.Format("%d", 123456));
    EXPECT_FALSE(text.Resize(100));
    HeapCheck::TestHeap().FailAfter(-1);
    EXPECT_EQ(text.CStr(), buffer);
    EXPECT_EQ(Text(text), "abc");
    EXPECT_EQ(text.Capacity(), 4);
}

TEST(StringTest, CapacityNeverWrapsPast65535)
{
    std::string longest(65534, 'x');
    String text(longest.c_str());
    // 65534 characters plus the NUL is the largest capacity a u16 can hold, so any growth must
    // fail instead of wrapping.
    ASSERT_EQ(text.Capacity(), 65535);
    EXPECT_FALSE(text.AppendChar('y'));
    EXPECT_FALSE(text.Append("y"));
    EXPECT_EQ(text.Length(), 65534);

    std::string tooLong(65535, 'x');
    String none(tooLong.c_str());
    // 65535 characters would need 65536 bytes, so construction gives no buffer.
    EXPECT_EQ(none.CStr(), nullptr);
    EXPECT_FALSE(none.Assign(tooLong.c_str()));
}

TEST(StringTest, FormatIsBoundedTo511Characters)
{
    String text;
    EXPECT_TRUE(text.Format("%s-%d", "turn", 12));
    EXPECT_EQ(Text(text), "turn-12");

    std::string huge(2000, 'q');
    EXPECT_TRUE(text.Format("<%s>", huge.c_str()));
    // The result is cut at 511 characters: the "<" and 510 of the 2000 q's.
    EXPECT_EQ(text.Length(), 511);
    EXPECT_EQ(Text(text), "<" + std::string(510, 'q'));
}

TEST(StringTest, NumbersInDecimalAndHexadecimal)
{
    struct Case
    {
        i32 value;
        const char* decimal;
        const char* hex;
    };
    // -123 is written in hex as its 32-bit two's complement.
    const Case cases[] = {
        {7, "7", "7"},
        {0, "0", "0"},
        {-123, "-123", "ffffff85"},
        {255, "255", "ff"},
        {INT_MIN, "-2147483648", "80000000"},
        {INT_MAX, "2147483647", "7fffffff"},
    };
    for (const Case& c : cases)
    {
        String text("a previous text that is longer than twenty-four bytes");
        EXPECT_TRUE(text.FromInt(c.value));
        EXPECT_EQ(Text(text), c.decimal);
        // FromInt always leaves a 24-byte buffer and FromHex a 16-byte one, replacing the longer
        // previous buffer.
        EXPECT_EQ(text.Capacity(), 24);
        EXPECT_TRUE(text.FromHex(c.value));
        EXPECT_EQ(Text(text), c.hex);
        EXPECT_EQ(text.Capacity(), 16);
    }
}

TEST(StringTest, NumbersAreFormattedByTheCurrentSystem)
{
    FakeSystem system;
    String text;
    EXPECT_TRUE(text.FromInt(-42));
    EXPECT_TRUE(text.FromHex(-42));
    // Both conversions go through the fake system's formatting, which counts one call each.
    EXPECT_EQ(system.formatCalls, 2);
    EXPECT_EQ(Text(text), "ffffffd6");
}

TEST(StringTest, UnescapeTurnsBackslashNIntoLineFeed)
{
    struct Case
    {
        const char* escaped;
        std::string text;
    };
    // Only a backslash followed by n becomes a line feed; other escapes and a trailing backslash
    // stay as written.
    const Case cases[] = {
        {"a\\nb", "a\nb"}, {"a\\tb", "a\\tb"}, {"end\\", "end\\"}, {"\\n\\n", "\n\n"}, {"", ""},
    };
    for (const Case& c : cases)
    {
        String text;
        EXPECT_TRUE(text.Unescape(c.escaped));
        EXPECT_EQ(Text(text), c.text) << c.escaped;
        // The capacity is that of the escaped text, even though unescaping shortens the text.
        EXPECT_EQ(text.Capacity(), std::strlen(c.escaped) + 1);
    }
    String lines("x\\ny");
    // Unescaping from the String's own buffer works because the result is never longer than its
    // source.
    EXPECT_TRUE(lines.Unescape(lines.CStr()));
    EXPECT_EQ(Text(lines), "x\ny");
    EXPECT_EQ(lines.LineCount(), 2);
}

TEST(StringTest, OrderingTreatsMissingTextAsEmpty)
{
    String none;
    String a("a");
    String b("b");
    EXPECT_TRUE(a.LessThan(b));
    EXPECT_TRUE(b.GreaterThan(a));
    EXPECT_TRUE(none.LessThan(a));
    // A missing buffer orders as the empty text, so it is not less than "".
    EXPECT_FALSE(none.LessThan(String("")));
    EXPECT_TRUE(a.GreaterThan(none));
    EXPECT_EQ(none.Compare(nullptr), 0);
    EXPECT_LT(none.Compare("x"), 0);
    // With a count, Compare looks only at the first n characters, here "ab".
    EXPECT_EQ(String("abcd").Compare("abXX", 2), 0);
    EXPECT_NE(String("abcd").Compare("abXX"), 0);
    EXPECT_TRUE(a == "a");
    EXPECT_TRUE(a == String("a"));
}

TEST(StringTest, StartsWithAndEndsWith)
{
    struct Case
    {
        const char* text;
        const char* affix;
        bool starts;
        bool ends;
    };
    // An empty affix matches any text, but a String without a buffer matches nothing, not even "".
    const Case cases[] = {
        {"string", "ing", false, true}, {"strong", "ing", false, false}, {"ng", "ing", false, false},
        {"ing", "ing", true, true},     {"string", "str", true, false},  {"string", "", true, true},
        {"", "", true, true},           {"", "a", false, false},         {nullptr, "", false, false},
        {nullptr, "a", false, false},
    };
    for (const Case& c : cases)
    {
        String text(c.text);
        EXPECT_EQ(text.StartsWith(c.affix), c.starts) << Text(text) << " / " << c.affix;
        EXPECT_EQ(text.EndsWith(c.affix), c.ends) << Text(text) << " / " << c.affix;
    }
}

TEST(StringTest, SearchingCharactersAndTexts)
{
    String path("Data/Worlds/Alba");
    EXPECT_EQ(path.IndexOf('/'), 4);
    EXPECT_EQ(path.FindChar('/'), path.CStr() + 4);
    EXPECT_EQ(path.IndexOf('#'), -1);
    EXPECT_EQ(path.FindChar('#'), nullptr);
    // Contains returns a pointer into the buffer where the match starts, or nullptr; the search is
    // case-sensitive.
    EXPECT_EQ(path.Contains("Worlds"), path.CStr() + 5);
    EXPECT_EQ(path.Contains("worlds"), nullptr);
    // ReplaceChar returns how many characters it changed, so replacing 'a' with 'a' counts none.
    EXPECT_EQ(path.ReplaceChar('/', '\\'), 2);
    EXPECT_EQ(Text(path), "Data\\Worlds\\Alba");
    EXPECT_EQ(path.ReplaceChar('a', 'a'), 0);

    String pair("name=value=more");
    // SplitAt cuts at the first '=' only, leaving the String as "name" and returning the rest from
    // inside the same buffer.
    char* rest = pair.SplitAt('=');
    ASSERT_NE(rest, nullptr);
    EXPECT_STREQ(rest, "value=more");
    EXPECT_EQ(Text(pair), "name");
    EXPECT_EQ(pair.SplitAt('#'), nullptr);

    String none;
    EXPECT_EQ(none.IndexOf('a'), -1);
    EXPECT_EQ(none.FindChar('a'), nullptr);
    EXPECT_EQ(none.SplitAt('a'), nullptr);
    EXPECT_EQ(none.ReplaceChar('a', 'b'), 0);
    EXPECT_EQ(none.Contains(""), nullptr);
    EXPECT_EQ(none.Contains("a"), nullptr);
    EXPECT_EQ(path.Contains(nullptr), nullptr);
}

TEST(StringTest, SplitLeavesOutEmptyPieces)
{
    struct Case
    {
        const char* text;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {",,a,,b,", {"a", "b"}}, {"one", {"one"}},      {",,,", {}}, {"", {}},
        {nullptr, {}},           {"x,yz", {"x", "yz"}},
    };
    for (const Case& c : cases)
    {
        StringList pieces = String(c.text).Split(',');
        EXPECT_EQ(ListTexts(pieces), c.pieces) << (c.text ? c.text : "<null>");
        // Each piece is allocated at its exact length plus NUL.
        for (const String* piece : pieces)
            EXPECT_EQ(piece->Capacity(), piece->Length() + 1);
    }
}

TEST(StringTest, TrimAndCaseChanges)
{
    struct Case
    {
        const char* text;
        std::string trimmed;
    };
    const Case cases[] = {
        {" \tx \t", "x"}, {"  ", ""}, {"a b", "a b"}, {"\t\tleft", "left"}, {"right  ", "right"}, {"", ""},
    };
    for (const Case& c : cases)
    {
        String text(c.text);
        u16 capacity = text.Capacity();
        text.Trim();
        EXPECT_EQ(Text(text), c.trimmed);
        // Trim never changes the buffer's capacity, whatever it removes.
        EXPECT_EQ(text.Capacity(), capacity);
    }

    // Only ASCII letters change case; digits, spaces and the byte 0xC4 stay as they are.
    String mixed("Mixed Case 42\xC4");
    mixed.ToUpper();
    EXPECT_EQ(Text(mixed), "MIXED CASE 42\xC4");
    mixed.ToLower();
    EXPECT_EQ(Text(mixed), "mixed case 42\xC4");
    String none;
    none.Trim();
    none.ToLower();
    EXPECT_EQ(none.CStr(), nullptr);
}

TEST(StringTest, ToIntReadsTheLeadingNumber)
{
    struct Case
    {
        const char* text;
        i32 value;
    };
    // Numbers out of range clamp to the 32-bit limits instead of wrapping.
    const Case cases[] = {
        {"42", 42},
        {"  -17x", -17},
        {"+5", 5},
        {"abc", 0},
        {"", 0},
        {nullptr, 0},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(String(c.text).ToInt(), c.value) << (c.text ? c.text : "<null>");
}

// Short numbers are read without strtol; what they give must be strtol's, clamped to 32 bits, at
// every edge of that short form.
TEST(StringTest, ToIntReadsShortNumbersAsStrtolDoes)
{
    for (const char* text :
         {"0",           "-0",          "007",           "-",           "-x",         "--1",
          "12abc",       "1.5",         "-12 3",         "9",           "-9",         "99999999",
          "999999999",   "-999999999",  "1000000000",    "-1000000000", "2147483647", "2147483648",
          "-2147483648", "-2147483649", "0000000001234", "\t8",         "5\n",        "123456789a"})
    {
        // strtol returns a long, which may be 64 bits, so the reference is clamped to 32 bits
        // before comparing.
        long reference = std::strtol(text, nullptr, 10);
        i32 clamped = reference > INT_MAX ? INT_MAX : reference < INT_MIN ? INT_MIN : i32(reference);
        EXPECT_EQ(String::ToInt(text), clamped) << text;
    }
}

TEST(StringTest, CharactersAndLines)
{
    String text("ab\ncd\n");
    // A trailing line feed still starts a new, empty line, so "ab\ncd\n" counts 3.
    EXPECT_EQ(text.LineCount(), 3);
    EXPECT_EQ(text.CharAt(1), 'b');
    EXPECT_EQ(text.LastChar(), '\n');
    // Indexes outside the text read as 0.
    EXPECT_EQ(text.CharAt(-1), 0);
    EXPECT_EQ(text.CharAt(100), 0);
    EXPECT_EQ(String("").LastChar(), 0);
    EXPECT_EQ(String().CharAt(0), 0);
    EXPECT_EQ(String("one").LineCount(), 1);
}

TEST(StringStorageTest, StoredFormIsCapacityAndWholeBuffer)
{
    // The stored form is the 16-bit capacity, low byte first, followed by the whole buffer; no
    // buffer stores only a zero capacity.
    EXPECT_EQ(StoredBytes(String("abc")), (Bytes{0x04, 0x00, 'a', 'b', 'c', 0x00}));
    EXPECT_EQ(StoredBytes(String()), (Bytes{0x00, 0x00}));

    String number;
    ASSERT_TRUE(number.FromInt(7));
    Bytes stored = StoredBytes(number);
    // FromInt's 24-byte buffer is stored whole: 2 + 24 = 26 bytes, with '7' as the first text
    // byte.
    ASSERT_EQ(stored.size(), 26u);
    EXPECT_EQ(stored[0], 24);
    EXPECT_EQ(stored[2], '7');
}

TEST(StringStorageTest, RoundTripKeepsBytesAfterTheText)
{
    String original("name=value");
    original.SplitAt('=');
    MemoryStream stream;
    original.Write(stream);
    // The bufferless String written after it reads back as no buffer, replacing the buffer read
    // before it.
    String().Write(stream);
    stream.Rewind();

    String read("something else entirely");
    read.Read(stream);
    // The bytes after the NUL that SplitAt left, "value", survive the round trip.
    EXPECT_EQ(Buffer(read), Buffer(original));
    EXPECT_EQ(Text(read), "name");
    read.Read(stream);
    EXPECT_EQ(read.CStr(), nullptr);
    EXPECT_FALSE(stream.ReadFailed());
}

TEST(StringStorageTest, DamagedStoredFormsStillGiveTerminatedTexts)
{
    struct Case
    {
        const char* name;
        Bytes stored;
        std::string text;
        u16 capacity;
        bool failed;
    };
    // Whatever the damage, the stored capacity is kept and the buffer ends in NUL: "abc" with no
    // NUL reads as "ab" in 3 bytes, and a stream that ends early is marked failed while keeping
    // what was read.
    const Case cases[] = {
        {"short stream", Bytes{0x08, 0x00, 'a', 'b'}, "ab", 8, true},
        {"no NUL", Bytes{0x03, 0x00, 'a', 'b', 'c'}, "ab", 3, false},
        {"capacity cut", Bytes{0x05}, "<none>", 0, true},
        {"empty stream", Bytes{}, "<none>", 0, true},
        {"huge capacity", Bytes{0xFF, 0xFF, 'x'}, "x", 65535, true},
    };
    for (const Case& c : cases)
    {
        MemoryStream stream;
        Fill(stream, c.stored);
        String read("previous");
        read.Read(stream);
        EXPECT_EQ(Text(read), c.text) << c.name;
        EXPECT_EQ(read.Capacity(), c.capacity) << c.name;
        EXPECT_EQ(stream.ReadFailed(), c.failed) << c.name;
    }
}

TEST(StringStorageTest, UnallocatableCapacitySkipsTheStoredBytes)
{
    MemoryStream stream;
    Fill(stream, Bytes{0x05, 0x00, 'a', 'b', 'c', 'd', 0x00, 0x2A});
    String read("previous");
    HeapCheck::TestHeap().FailAfter(0);
    read.Read(stream);
    // Even when no buffer can be allocated for capacity 5, Read skips those 5 bytes, so the next
    // read gets the byte after them.
    HeapCheck::TestHeap().FailAfter(-1);
    EXPECT_EQ(read.CStr(), nullptr);
    EXPECT_EQ(stream.ReadU8(), 0x2A);
}

TEST(StringTest, StringsWithoutBufferNeedNoHeap)
{
    {
        MallocHeap passing;
    }
    // The block below runs with no current heap, so each of its objects must be made, assigned and
    // destroyed without allocating.
    ASSERT_EQ(Heap::Current(), nullptr);
    {
        String none;
        String null(nullptr);
        none = String();
        StringList list;
        PointerList empty;
    }
    // The test heap is made current again for the tests that follow.
    HeapCheck::TestHeap().MakeCurrent();
}
