#include "foundation/datatree/DataTreeParser.h"
#include "foundation/datatree/Node.h"
#include "foundation/datatree/ParseWarnings.h"
#include "tests/foundation/support/DataTreeText.h"
#include "tests/support/HeapCheck.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

using datatree_test::DescribeDocument;
using datatree_test::ParsedDocument;

namespace
{

struct FormatCase
{
    std::string text;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* out)
{
    *out << c.expected;
}

// Each text parsed as a whole document, rendered as described in DataTreeText.h.
const FormatCase formatCases[] = {
    {R"(Button:Action(Ok, "Say \"Hi\"") { .Enabled; Label(x) })",
     R"(Button:Action(Ok,Say \x01"Hi\x01")[Enabled]{Label(x)})"},
    {"A(1) B(2)", "A(1);B(2)"},
    {"A(1 ,2)", "A(1,,2)"},
    {"A()", "A()"},
    {"A(null, 2)", "A(~,2)"},
    {"A(nullx)", "A(~,)"},
    {"A : T (1)", "A:T(1)"},
    {"A\t:\tT\r\n{\r\n}\r\n", "A:T"},
    {".P:T(1) .Q C;", "[P:T(1);Q]C"},
    {"/*/ x", "x"},
    {"// line\nA /* b */ B;", "A;B"},
    {"/* open comment", ""},
    {"A{}B", "A;B"},
    {"A(1)B", "A(1);B"},
    {"A { B } C", "A{B};C"},
    {"A { B; } C", "A{B};C"},
    {"A(1){B(2)} C", "A(1){B(2)};C"},
    {"A { B { C; } D; } E", "A{B{C};D};E"},
    // Escapes in quoted texts are rewritten to the same length.
    {R"(A("l1\nl2"))", R"(A(l1\x09\x0Al2))"},
    {R"(A("a\\b"))", R"(A(a\x01\b))"},
    {R"(A("a\qb"))", R"(A(a\qb))"},
    {"A(\"a\r\nb\")", R"(A(a\x09\x09b))"},
    {"A(\"a\\\r\nb\")", R"(A(a\x09\x09\x09b))"},
    // A word ended by a quote takes the character after the quote as its delimiter.
    {R"(A(abc"def"))", "A(abc,ef)"},
    // Only ten values are kept; the eleventh becomes an entry whose ")" ends the document.
    {"A(1,2,3,4,5,6,7,8,9,10,11) B", "A(1,2,3,4,5,6,7,8,9,10);11"},
    // A wrong character right after a name or type ends the whole document.
    {"A { B} C", "A{B}"},
    {"A(1){B} C", "A(1){B}"},
    {"A// comment\nB", "A"},
    {"A:T} B", "A:T"},
    {"\"quoted name\" X", "quoted name"},
    {"nullable(1) B", "~"},
    {"A, B", "A"},
    // A "}" at the top level ends the document.
    {"A(x)} B", "A(x)"},
    // Whatever is open at the end of the text ends there.
    {"A(\"x", "A(x)"},
    {"A(1, 2", "A(1,2)"},
    {"A(", "A()"},
    {"A { B;", "A{B}"},
    {"A #if", "A"},
    {"A:", "A:"},
};

class FormatTest : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(FormatTest, ParsesAsTheFormatSays)
{
    ParsedDocument silent(GetParam().text);
    EXPECT_EQ(DescribeDocument(silent.root), GetParam().expected);

    // Warnings change nothing in what is parsed.
    ParsedDocument warned(GetParam().text, true);
    EXPECT_EQ(DescribeDocument(warned.root), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(DataTreeParser, FormatTest, ::testing::ValuesIn(formatCases));

// Bytes after the terminating NUL must never be read, wherever the text ends: the tail below
// would show up as an entry B if the parser stepped over the NUL.
TEST(DataTreeParser, NeverReadsPastTheTerminatingNul)
{
    const FormatCase cases[] = {
        {std::string("A(1,\0B(2);", 10), "A(1,)"},   {std::string("A(1\0B(2);", 9), "A(1)"},
        {std::string("A #if\0B(2);", 11), "A"},      {std::string("A #if x ==\0B(2);", 16), "A"},
        {std::string("A(\"x\0B(2);\"", 11), "A(x)"}, {std::string("A\0B(2);", 7), "A"},
        {std::string("null\0B(2);", 10), "~"},       {std::string("A:null\0B(2);", 12), "A:~"},
    };
    for (const FormatCase& c : cases)
    {
        ParsedDocument document(c.text);
        EXPECT_EQ(DescribeDocument(document.root), c.expected) << c.expected;
        EXPECT_LE(document.end - document.text.c_str(),
                  static_cast<std::ptrdiff_t>(std::strlen(c.text.c_str())));
    }
}

TEST(DataTreeParser, EntryConstructorMovesTheCursorBehindTheEntry)
{
    std::string text = "Label:Text(\"Hi\", 2) { .Visible; } ; Next";
    char* cursor = text.data();
    Node entry(cursor);
    EXPECT_EQ(datatree_test::Describe(entry), "Label:Text(Hi,2)[Visible]");
    EXPECT_STREQ(cursor, " ; Next");

    std::string withSemicolon = "A(1); B";
    cursor = withSemicolon.data();
    Node first(cursor);
    EXPECT_STREQ(cursor, " B");
}

TEST(DataTreeParser, TokensAndDelimiters)
{
    struct TokenCase
    {
        const char* text;
        const char* token; // null for the null token
        char delimiter;
        const char* rest;
    };
    const TokenCase cases[] = {
        {"Name(1)", "Name", '(', "1)"},
        {"a-b.c*d_9 x", "a-b.c*d_9", ' ', "x"},
        {"\"q\\\"t\" x", "q\x01\"t", '"', " x"},
        {"nullify", nullptr, 'i', "fy"},
        {"null", nullptr, 0, ""},
        {"word", "word", 0, ""},
        {"\"open", "open", 0, ""},
        {"}", "", '}', ""},
    };
    for (const TokenCase& c : cases)
    {
        std::string text = c.text;
        char* cursor = text.data();
        char delimiter = 'X';
        const char* token = DataTreeParser::ReadToken(cursor, &delimiter);
        if (c.token)
            EXPECT_STREQ(token, c.token) << c.text;
        else
            EXPECT_EQ(token, nullptr) << c.text;
        EXPECT_EQ(delimiter, c.delimiter) << c.text;
        EXPECT_STREQ(cursor, c.rest) << c.text;
    }
}

TEST(DataTreeParser, SkipsBlanksAndComments)
{
    const std::pair<const char*, const char*> cases[] = {
        {" \t\r\n x", "x"},
        {"// to the end\r\nx", "x"},
        {"/* a */x", "x"},
        {"/*/x", "x"},
        {"/**/ /* b */ // c", ""},
        {"/* never closed", ""},
        {"/ x", "/ x"},
        {"\"// not a comment\"", "\"// not a comment\""},
    };
    for (const auto& [text, rest] : cases)
    {
        std::string buffer = text;
        char* cursor = buffer.data();
        DataTreeParser::SkipSpaceAndComments(cursor);
        EXPECT_STREQ(cursor, rest) << text;
    }
}

// Words, blanks and quoted texts are scanned eight characters at a time while eight remain before
// the end of the text, and one at a time after that: every byte value must end a run, or go on
// with it, the same way at every distance from the run's start and from the end of the text.
TEST(DataTreeParser, EveryCharacterEndsARunAlikeWhereverItStands)
{
    auto isWord = [](unsigned char c)
    {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.' || c == '*';
    };
    auto isBlank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    const std::string blanks = " \t\r\n";
    for (int value = 1; value < 256; ++value)
    {
        const char c = static_cast<char>(value);
        for (std::size_t before = 1; before <= 17; ++before)
        {
            for (std::size_t after : {0, 1, 6, 7, 8, 20})
            {
                const std::string tail(after, 'b');
                const std::string context =
                    std::to_string(value) + "/" + std::to_string(before) + "/" + std::to_string(after);

                // A word: a word character goes on with it, anything else is its delimiter.
                std::string word = std::string(before, 'a') + c + tail;
                char* cursor = word.data();
                char delimiter = 'X';
                const char* token = DataTreeParser::ReadToken(cursor, &delimiter);
                std::string expected = std::string(before, 'a') + (isWord(value) ? c + tail : "");
                EXPECT_EQ(std::string(token), expected) << context;
                EXPECT_EQ(delimiter, isWord(value) ? 0 : c) << context;

                // Blanks of every kind, then the character.
                std::string spaced;
                for (std::size_t i = 0; i < before; ++i)
                    spaced += blanks[i % blanks.size()];
                spaced += c + tail;
                cursor = spaced.data();
                DataTreeParser::SkipSpaceAndComments(cursor);
                EXPECT_EQ(cursor - spaced.data(),
                          static_cast<std::ptrdiff_t>(before + (isBlank(value) ? 1 : 0)))
                    << context;

                // A quoted text runs over everything but its stops: its quote, a backslash (an
                // escape with the character after it) and the line ends (rewritten as tabs).
                if (c == '\\')
                    continue;
                std::string quoted = "\"" + std::string(before, 'q') + c + tail + "\"";
                cursor = quoted.data();
                delimiter = 'X';
                token = DataTreeParser::ReadToken(cursor, &delimiter);
                const char inside = c == '\r' || c == '\n' ? '\t' : c;
                expected = std::string(before, 'q') + (c == '"' ? "" : inside + tail);
                EXPECT_EQ(std::string(token), expected) << context;
                EXPECT_EQ(delimiter, '"') << context;
            }
        }
    }
}

TEST(DataTreeParser, NestingIsBoundedAndTheBoundEndsTheDocument)
{
    auto nested = [](int depth, const char* inner)
    {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += "A{";
        text += inner;
        for (int i = 0; i < depth; ++i)
            text += "}";
        return text + " After;";
    };
    ParsedDocument deepest(nested(Node::MaxDepth, "B;"), true);
    EXPECT_EQ(deepest.warnings->Count(), 0);
    EXPECT_NE(deepest.root.FindChild("After"), nullptr);
    EXPECT_NE(deepest.root.FindChild("B", nullptr, true), nullptr);

    ParsedDocument tooDeep(nested(Node::MaxDepth + 1, "B;"), true);
    ASSERT_EQ(tooDeep.warnings->Count(), 1);
    EXPECT_EQ(tooDeep.warnings->Problem(0), ParseProblem::TooDeep);
    EXPECT_EQ(tooDeep.root.FindChild("After"), nullptr);
    EXPECT_EQ(tooDeep.root.FindChild("B", nullptr, true), nullptr);

    // Far beyond the bound nothing overflows the stack.
    ParsedDocument hostile(nested(100000, ""));
    EXPECT_EQ(hostile.root.ChildCount(), 1);
}

struct WarningCase
{
    std::string text;
    ParseProblem problem;
    u32 line;
    char character;
};

TEST(DataTreeParser, WarnsWhereTheDocumentEndsEarly)
{
    const WarningCase cases[] = {
        {"A\nB}\nC", ParseProblem::WrongCharacter, 2, '}'},
        {"A;\nB:T,\nC", ParseProblem::WrongCharacter, 2, ','},
        {"A\rB\rC}", ParseProblem::WrongCharacter, 3, '}'},
        {"A(\"x\ny\")\nB}", ParseProblem::WrongCharacter, 3, '}'},
        {"B\n#if Language==de\nA\n#endif\nC", ParseProblem::WrongCharacter, 2, '='},
        {"A;\n}\nB", ParseProblem::StrayBrace, 2, 0},
        {"A {\n B;\n", ParseProblem::OpenBlock, 1, 0},
        {"A {\n B {\n C;\n }\n", ParseProblem::OpenBlock, 1, 0},
        {"A(\"x\n\ny", ParseProblem::OpenQuote, 1, 0},
        {"A\n(1,\n2", ParseProblem::OpenValueList, 2, 0},
        {"A {\n B(\"open", ParseProblem::OpenQuote, 2, 0},
        // Loose values do not end the document but change the values silently.
        {"A(1 ,2);", ParseProblem::LooseValue, 1, ' '},
        {"A;\nB(nullish);", ParseProblem::NullWord, 2, 'i'},
        {"A(\"x\" y);", ParseProblem::LooseValue, 1, ' '},
        {"A;\nB /* open\n C;", ParseProblem::OpenComment, 2, 0},
        {"A {\n B;\n} /*", ParseProblem::OpenComment, 3, 0},
        {"A;\nB(1,2,3,4,5,6,7,8,9,10,11) C;", ParseProblem::TooManyValues, 2, 0},
        {std::string("A;\nB;\0C;", 8), ParseProblem::EmbeddedNul, 2, 0},
    };
    for (const WarningCase& c : cases)
    {
        ParsedDocument document(c.text, true);
        ASSERT_EQ(document.warnings->Count(), 1) << c.text;
        EXPECT_EQ(document.warnings->Problem(0), c.problem) << c.text;
        EXPECT_EQ(document.warnings->Line(0), c.line) << c.text;
        if (c.problem == ParseProblem::WrongCharacter || c.problem == ParseProblem::LooseValue ||
            c.problem == ParseProblem::NullWord)
        {
            EXPECT_EQ(document.warnings->Character(0), c.character) << c.text;
        }
        char message[200];
        document.warnings->Describe(0, message, sizeof message);
        EXPECT_GT(std::strlen(message), 10u);
    }
}

TEST(DataTreeParser, CompleteDocumentsGiveNoWarning)
{
    const char* texts[] = {
        "",
        "A;\n}\n// nothing after the brace\n",
        "A { B; C(1, \"two\") { D; } }\nE:T(x) F\n",
        "A(1){B(2)}",
        "/*/ A",
        "A(1,2,3,4,5,6,7,8,9,10);",
        "A(null, nul, \"nullish\");",
    };
    for (const char* text : texts)
    {
        ParsedDocument document(text, true);
        EXPECT_EQ(document.warnings->Count(), 0) << text;
    }
}

// A NUL as the very last byte hides nothing; any byte after a NUL is text the parser never reads.
TEST(DataTreeParser, ANulWarnsOnlyWhenTextFollowsIt)
{
    ParsedDocument last(std::string("A;\n", 4), true);
    EXPECT_EQ(last.warnings->Count(), 0);
    ParsedDocument trailing(std::string("A;\n\0", 4), true);
    EXPECT_EQ(trailing.warnings->Count(), 0);
    ParsedDocument followed(std::string("A;\n\0\n", 5), true);
    ASSERT_EQ(followed.warnings->Count(), 1);
    EXPECT_EQ(followed.warnings->Problem(0), ParseProblem::EmbeddedNul);
    EXPECT_EQ(followed.warnings->Line(0), 2u);
}

// A block lists at most 65,535 entries: the rest of that block is dropped, and noted once, while
// the blocks around it go on.
TEST(DataTreeParser, ABlockTooFullForMoreEntriesIsNoted)
{
    std::string text = "Before;\nFull {\n";
    for (u32 i = 0; i < 0x10000 + 5; ++i)
        text += "E;\n";
    text += "}\nAfter { .P; C; }\n";
    ParsedDocument document(text, true);
    ASSERT_EQ(document.warnings->Count(), 1);
    EXPECT_EQ(document.warnings->Problem(0), ParseProblem::TooManyEntries);
    EXPECT_EQ(document.warnings->Line(0), 2u + 0x10000);
    const Node* full = document.root.FindChild("Full");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->ChildCount(), 0xFFFF);
    const Node* after = document.root.FindChild("After");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->ChildCount(), 1);
    EXPECT_EQ(after->PropertyCount(), 1);
}

} // namespace

namespace
{

// Every allocation of a parse may fail: the tree loses what could not be stored, and nothing
// leaks or crashes (the test main checks the heap after each test).
TEST(DataTreeParser, SurvivesAHeapThatFailsAtAnyAllocation)
{
    const std::string text = "A(1, 2) { .P(x); B { C; D(3); } } E; F(null)";
    const std::string complete = DescribeDocument(ParsedDocument(text).root);
    MallocHeap& heap = HeapCheck::TestHeap();
    bool sawComplete = false;
    for (i32 allowed = 0; allowed < 40; ++allowed)
    {
        heap.FailAfter(allowed);
        {
            ParsedDocument document(text);
            sawComplete = sawComplete || DescribeDocument(document.root) == complete;
        }
        heap.FailAfter(-1);
    }
    EXPECT_TRUE(sawComplete);
}

} // namespace
