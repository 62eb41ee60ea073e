/*
 * Tests Document, which reads a text into a tree of nodes whose names, types and values point into
 * the document's own data block. The stored form is a 4-byte little-endian text size, then the
 * text with its NUL, then fixed-size node records holding offsets into that text. StoredForm and
 * LoadInto write and read that form through a MemoryStream, and PutU32 patches single fields in
 * it. DescribeNode flattens a tree to a string, so that a parsed tree and a loaded one can be
 * compared. ShortStream reports more bytes than it can deliver, for testing ReadText. A refused
 * load or read must leave the document with no text and no entries.
 */
#include "foundation/datatree/Document.h"
#include "foundation/datatree/Node.h"
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/MemoryFileSystem.h"
#include "foundation/memory/DataBlock.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/MemoryStream.h"
#include "foundation/text/String.h"
#include "foundation/text/StringList.h"
#include "tests/foundation/support/DataTreeFixture.h"
#include "tests/support/HeapCheck.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{

using DocumentTest = DataTreeFixture;

// The sample covers a comment, a top-level property, escaped quotes in a quoted value, a null
// value, a negative number, an empty entry and nested blocks.
const char* const sampleText = "// Sample\n"
                               ".Version(2);\n"
                               "Button:Action(Ok, \"say \\\"hi\\\"\", null, -4) { .Enabled; Label(x); }\n"
                               "Empty;\n"
                               "Form { Panel { Inner(1, 2, 3); } }\n";

// A stream that announces a size it cannot deliver: reading gives at most `available` bytes.
class ShortStream : public InStream
{
public:
    ShortStream(u32 announced, u32 available) : announced(announced), available(available) {}

    // Fills the buffer with 'x' only up to `available`. Once position reaches it, left is 0 rather
    // than a wrapped difference: with announced 100 and available 40, reads past byte 40 return 0.
    u32 Read(void* buffer, u32 count) override
    {
        const u32 left = available > position ? available - position : 0;
        const u32 n = count < left ? count : left;
        std::memset(buffer, 'x', n);
        position += n;
        return n;
    }
    u32 Size() const override { return announced; }
    u32 Tell() const override { return position; }
    // Only origin 0 (from the start) moves the position; any other origin is ignored.
    void Seek(i32 offset, int origin) override
    {
        if (origin == 0)
            position = static_cast<u32>(offset);
    }

private:
    u32 announced;
    u32 available;
    u32 position = 0;
};

// Maps null to "<null>" so that absent names, types and values stay visible and differ from empty
// texts.
std::string Text(const char* text)
{
    return text == nullptr ? std::string("<null>") : std::string(text);
}

// The tree as text, so that two trees can be compared whatever texts they point into.
std::string DescribeNode(const Node& node)
{
    // Renders name:type(values,)[properties]{children}, recursing through properties and children
    // in order.
    std::string result = Text(node.GetName()) + ":" + Text(node.GetType()) + "(";
    for (u8 i = 0; i < node.ValueCount(); ++i)
        result += Text(node.GetText(i)) + ",";
    result += ")[";
    for (u16 i = 0; i < node.PropertyCount(); ++i)
        result += DescribeNode(*node.Property(i));
    result += "]{";
    for (u16 i = 0; i < node.ChildCount(); ++i)
        result += DescribeNode(*node.Child(i));
    return result + "}";
}

// WriteObject serializes the document into a growing memory stream, and the bytes are copied out
// before the stream is destroyed.
std::vector<u8> StoredForm(const Document& document)
{
    MemoryStream stream(0);
    stream.WriteObject(document);
    const u8* data = static_cast<const u8*>(stream.Data());
    return std::vector<u8>(data, data + stream.Size());
}

// Least significant byte first: 0x01020304 is written as 04 03 02 01, the same order the size
// check in StoredFormRoundTrip reads.
void PutU32(std::vector<u8>& bytes, size_t at, u32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<u8>(value >> (8 * i));
}

// Loads the bytes into a fresh document; the document's state is checked by the caller.
bool LoadInto(Document& document, const std::vector<u8>& bytes)
{
    MemoryStream stream(0);
    if (!bytes.empty())
        stream.Write(bytes.data(), static_cast<u32>(bytes.size()));
    // Rewinding is needed so that Load reads from the first byte. For an empty vector nothing is
    // written, which gives Load an empty stream.
    stream.Rewind();
    return document.Load(stream);
}

} // namespace

TEST_F(DocumentTest, ParsesTopLevelEntriesAndProperties)
{
    std::unique_ptr<Document> document(Parse(sampleText));
    EXPECT_EQ(document->GetName(), nullptr);
    EXPECT_EQ(document->GetType(), nullptr);
    ASSERT_EQ(document->PropertyCount(), 1);
    EXPECT_TRUE(document->Property(0)->IsName("Version"));
    ASSERT_EQ(document->ChildCount(), 3);
    const Node* button = document->Child(0);
    EXPECT_TRUE(button->IsName("Button"));
    EXPECT_TRUE(button->IsType("Action"));
    EXPECT_EQ(button->GetInteger(3, 0), -4);
    // A value written as null reads as absent.
    EXPECT_EQ(button->GetText(2), nullptr);
    EXPECT_STREQ(button->GetText(2, "x"), "x");

    // Every text points into the document's own block, which ends in the added NUL.
    const DataBlock* text = document->Text();
    ASSERT_NE(text, nullptr);
    // The size is one more than the source length because of the NUL added after the text.
    EXPECT_EQ(text->Size(), std::strlen(sampleText) + 1);
    const char* begin = reinterpret_cast<const char*>(text->Data());
    EXPECT_GE(button->GetName(), begin);
    EXPECT_LT(button->GetName(), begin + text->Size());
}

TEST_F(DocumentTest, EmptyStreamGivesOneNulByte)
{
    MemoryStream stream(0);
    Document document(stream);
    ASSERT_NE(document.Text(), nullptr);
    EXPECT_EQ(document.Text()->Size(), 1u);
    EXPECT_EQ(reinterpret_cast<const char*>(document.Text()->Data())[0], '\0');
    EXPECT_EQ(document.ChildCount(), 0);

    Document empty;
    EXPECT_EQ(empty.Text(), nullptr);
    EXPECT_EQ(empty.ChildCount(), 0);
}

TEST_F(DocumentTest, StoredFormRoundTrip)
{
    std::unique_ptr<Document> original(Parse(sampleText));
    const std::vector<u8> bytes = StoredForm(*original);
    const u32 size = original->Text()->Size();
    ASSERT_GE(bytes.size(), 4u + size);
    // The first four bytes hold the text size including its NUL, and the text follows unchanged.
    EXPECT_EQ(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24, static_cast<int>(size));
    EXPECT_EQ(std::memcmp(bytes.data() + 4, original->Text()->Data(), size), 0);

    Document loaded;
    ASSERT_TRUE(LoadInto(loaded, bytes));
    EXPECT_EQ(DescribeNode(loaded), DescribeNode(*original));
    EXPECT_EQ(loaded.GetName(), nullptr);
    EXPECT_EQ(loaded.GetType(), nullptr);
    // Loading again replaces the content, and the image is stable.
    ASSERT_TRUE(LoadInto(loaded, bytes));
    // A second load must free the first load's content, and writing the reloaded tree gives
    // identical bytes.
    EXPECT_EQ(StoredForm(loaded), bytes);

    Document empty;
    Document emptyLoaded;
    ASSERT_TRUE(LoadInto(emptyLoaded, StoredForm(empty)));
    EXPECT_EQ(emptyLoaded.ChildCount(), 0);
}

TEST_F(DocumentTest, EveryTruncatedImageIsRefused)
{
    std::unique_ptr<Document> original(Parse(sampleText));
    const std::vector<u8> bytes = StoredForm(*original);
    // Every proper prefix, including the empty one, must be refused and leave the document empty.
    for (size_t length = 0; length < bytes.size(); ++length)
    {
        SCOPED_TRACE(length);
        Document document;
        EXPECT_FALSE(LoadInto(document, std::vector<u8>(bytes.begin(), bytes.begin() + length)));
        EXPECT_EQ(document.Text(), nullptr);
        EXPECT_EQ(document.ChildCount(), 0);
        EXPECT_EQ(document.PropertyCount(), 0);
    }
}

TEST_F(DocumentTest, ImagesThatPointOutsideTheirTextAreRefused)
{
    std::unique_ptr<Document> original(Parse("A(x) { B(y); }\n"));
    const std::vector<u8> good = StoredForm(*original);
    const u32 size = original->Text()->Size();
    // The root: name, type, no values, no properties, one child; then child A.
    const size_t root = 4 + size;
    // The root record is a 4-byte name offset, a 4-byte type offset, a 1-byte value count and
    // 2-byte property and child counts, 13 bytes in all. For "A(x) { B(y); }\n" the size is 16, so
    // root is at 20, childName at 33 and childValue at 42, just past the child's name, type and
    // value count.
    const size_t childName = root + 4 + 4 + 1 + 2 + 2;
    const size_t childValue = childName + 4 + 4 + 1;

    struct Case
    {
        const char* what;
        size_t at;
        u32 value;
    };
    // Offset 0 is the size field. The other cases point a name or value at or past the end of the
    // text, where no NUL-terminated text can start.
    const Case cases[] = {
        {"text larger than the stream", 0, size + 1000},    {"text of 4 GB", 0, 0xFFFFFFFFu},
        {"text without its final NUL", 0, size - 1},        {"name at the end of the text", childName, size},
        {"name far past the text", childName, 0x7FFFFFFFu}, {"value past the text", childValue, size + 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<u8> bytes = good;
        PutU32(bytes, c.at, c.value);
        Document document;
        EXPECT_FALSE(LoadInto(document, bytes));
        EXPECT_EQ(document.Text(), nullptr);
        EXPECT_EQ(document.ChildCount(), 0);
    }

    std::vector<u8> tooManyValues = good;
    // childName + 8 is the child's value count byte, and 11 is one more than the ten values an
    // entry holds.
    tooManyValues[childName + 8] = 11;
    Document document;
    EXPECT_FALSE(LoadInto(document, tooManyValues));

    // Nesting deeper than any document needs is refused rather than followed down the stack.
    std::vector<u8> deep(good.begin(), good.begin() + static_cast<long>(root));
    for (int depth = 0; depth < 100000; ++depth)
    {
        const u8 node[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
        deep.insert(deep.end(), node, node + sizeof node);
    }
    // Reuses the document after its failed load, so a refused load must also leave it reusable.
    EXPECT_FALSE(LoadInto(document, deep));
}

TEST_F(DocumentTest, ReadTextRefusesWhatCannotBeHeld)
{
    struct Case
    {
        const char* what;
        u32 announced;
        u32 available;
    };
    const Case cases[] = {
        {"a size whose NUL does not fit", 0xFFFFFFFFu, 16},
        {"fewer bytes than announced", 100, 40},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ShortStream stream(c.announced, c.available);
        Document document;
        EXPECT_FALSE(document.ReadText(stream));
        EXPECT_EQ(document.Text(), nullptr);
        EXPECT_EQ(document.ChildCount(), 0);
    }

    // Twelve 'x' bytes read as a single word, giving one entry.
    ShortStream full(12, 12);
    Document document;
    EXPECT_TRUE(document.ReadText(full));
    EXPECT_EQ(document.ChildCount(), 1);
}

TEST_F(DocumentTest, ReadTextReportsAFailedBlock)
{
    MemoryStream stream(0);
    stream.WriteCText("A(1);");
    stream.Rewind();
    Document document;
    // The very first allocation, the text block, is refused.
    HeapCheck::TestHeap().FailAfter(0);
    EXPECT_FALSE(document.ReadText(stream));
    HeapCheck::TestHeap().FailAfter(-1);
    EXPECT_EQ(document.Text(), nullptr);
    EXPECT_EQ(document.ChildCount(), 0);
}

// Each warning names its line in the text as the author wrote it, although the parse has rewritten
// the text by then; a text without problems adds none.
TEST_F(DocumentTest, ReadTextNamesTheLineOfEachWarning)
{
    struct Case
    {
        const char* text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"A (1);\r\nB { C (2); }\r\nOpen { D (1, 2;\r\n}\r\n", {"doc:3: ", "doc:4: ", "doc:3: "}},
        {"A (1);\n\n\nB (1 , 2);\rC { D; }\n/* open", {"doc:4: ", "doc:6: "}},
        {"A (1);\nB { C; }\n", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        MemoryStream stream(0);
        stream.WriteCText(c.text);
        stream.Rewind();
        Document document;
        StringList warnings;
        // "doc" is the name each message starts with, as in "doc:3: ".
        ASSERT_TRUE(document.ReadText(stream, &warnings, "doc"));
        ASSERT_EQ(warnings.Count(), c.lines.size());
        for (u16 i = 0; i < warnings.Count(); i++)
            EXPECT_EQ(std::string(warnings.At(i)->CStr()).substr(0, c.lines[i].size()), c.lines[i])
                << warnings.At(i)->CStr();
    }
}

TEST_F(DocumentTest, DocumentsAreReadFromFiles)
{
    MemoryFileSystem files;
    const char text[] = "Scale { Design(3, 4); }\n";
    // sizeof text - 1 leaves out the literal's NUL, so the file holds only the characters.
    FileEntry* entry = files.AddFile("/Data/Scale.dat", text, sizeof text - 1);
    ASSERT_NE(entry, nullptr);

    Document fromEntry(*entry);
    ASSERT_EQ(fromEntry.ChildCount(), 1);
    EXPECT_TRUE(fromEntry.Child(0)->IsName("Scale"));
    std::unique_ptr<Document> fromFile(Document::FromFile(*entry));
    EXPECT_EQ(DescribeNode(*fromFile), DescribeNode(fromEntry));

    // An entry of the tree whose contents cannot be opened gives an empty document.
    FileEntry* unreadable = files.Root()->CreateFile("Data/Missing.dat", 10);
    ASSERT_NE(unreadable, nullptr);
    // A file whose contents cannot be opened must give a document with no text and no entries, as
    // a failed read does.
    Document missing(*unreadable);
    EXPECT_EQ(missing.Text(), nullptr);
    EXPECT_EQ(missing.ChildCount(), 0);
}
