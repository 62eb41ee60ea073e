#include "foundation/datatree/Node.h"
#include "foundation/streams/MemoryStream.h"
#include "foundation/streams/WindowStream.h"
#include "tests/foundation/support/DataTreeText.h"
#include "tests/support/HeapCheck.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using datatree_test::Describe;
using datatree_test::DescribeDocument;
using datatree_test::ParsedDocument;

namespace
{

std::vector<u8> Bytes(const MemoryStream& stream)
{
    return std::vector<u8>(stream.Data(), stream.Data() + stream.Size());
}

// Reads a stored tree from bytes against a text.
bool Load(Node& node, const std::vector<u8>& bytes, const std::string& text)
{
    MemoryStream stream;
    if (!bytes.empty())
        stream.Write(bytes.data(), static_cast<u32>(bytes.size()));
    stream.Rewind();
    return node.LoadBinary(stream, text.c_str(), static_cast<u32>(text.size() + 1));
}

const char* const sampleDocument = "// a sample\n"
                                   ".Version(2)\n"
                                   "Form:Dialog(\"Say \\\"Hi\\\"\", null, 0x1F) {\n"
                                   "  .Enabled;\n"
                                   "  Label(x) { Deep:Inner(1, 2, 3); }\n"
                                   "  null(5);\n"
                                   "}\n"
                                   "Empty;\n";

TEST(NodeBinary, RoundTripWithTheSameBaseGivesTheSameTree)
{
    ParsedDocument document(sampleDocument);
    MemoryStream stream;
    document.root.SaveBinary(stream, document.text.c_str());
    ASSERT_FALSE(stream.WriteFailed());

    Node copy;
    ASSERT_TRUE(Load(copy, Bytes(stream), document.text));
    EXPECT_EQ(DescribeDocument(copy), DescribeDocument(document.root));
    EXPECT_EQ(copy.GetName(), nullptr);
    EXPECT_EQ(copy.GetType(), nullptr);
    // Texts point into the same text; the shared name-and-type pointer survives.
    EXPECT_EQ(copy.FindChild("Form")->GetName(), document.root.FindChild("Form")->GetName());
    EXPECT_TRUE(copy.FindChild("Empty")->HasOwnType());
    // The null value and the null name read back as null.
    EXPECT_EQ(copy.FindChild("Form")->GetText(1), nullptr);
    EXPECT_EQ(copy.FindChild("Form")->Child(1)->GetName(), nullptr);

    // Loading again into a node that holds a tree replaces it.
    ASSERT_TRUE(Load(copy, Bytes(stream), document.text));
    EXPECT_EQ(DescribeDocument(copy), DescribeDocument(document.root));
}

TEST(NodeBinary, StoredFormIsByteExact)
{
    ParsedDocument document("A(x)");
    ASSERT_EQ(document.text, std::string("A\0x\0", 4));
    MemoryStream stream;
    document.root.SaveBinary(stream, document.text.c_str());
    const std::vector<u8> expected = {
        0xFF, 0xFF, 0xFF, 0xFF, // root name: null
        0xFF, 0xFF, 0xFF, 0xFF, // root type: null
        0x00,                   // no values
        0x00, 0x00,             // no properties
        0x01, 0x00,             // one child
        0x00, 0x00, 0x00, 0x00, // name "A" at 0
        0x00, 0x00, 0x00, 0x00, // type is the name
        0x01,                   // one value
        0x02, 0x00, 0x00, 0x00, // "x" at 2
        0x00, 0x00,             // no properties
        0x00, 0x00,             // no children
    };
    EXPECT_EQ(Bytes(stream), expected);
}

TEST(NodeBinary, RelocateMovesEveryPointerButNull)
{
    ParsedDocument document(sampleDocument);
    std::string moved = document.text;
    document.root.Relocate(moved.data() - document.text.data());
    std::string before = DescribeDocument(document.root);
    EXPECT_EQ(document.root.GetName(), nullptr);
    EXPECT_EQ(document.root.FindChild("Form")->GetText(1), nullptr);
    EXPECT_EQ(document.root.FindChild("Form")->GetName(),
              moved.data() + (std::strstr(sampleDocument, "Form") - sampleDocument));
    EXPECT_TRUE(document.root.FindChild("Empty")->HasOwnType());
    // The original text can change without touching the tree.
    std::memset(document.text.data(), 'Z', document.text.size());
    EXPECT_EQ(DescribeDocument(document.root), before);
}

// Every hostile variant is refused: false, the node left empty, nothing leaked (the heap check of
// the test main), and no read outside the bytes or the text (the sanitizer build).
TEST(NodeBinary, RefusesTruncatedAndOutOfBoundsData)
{
    ParsedDocument document(sampleDocument);
    MemoryStream stream;
    document.root.SaveBinary(stream, document.text.c_str());
    const std::vector<u8> good = Bytes(stream);

    for (size_t length = 0; length < good.size(); ++length)
    {
        Node node;
        std::vector<u8> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_FALSE(Load(node, cut, document.text)) << length;
        EXPECT_EQ(node.ChildCount(), 0);
        EXPECT_EQ(node.PropertyCount(), 0);
        EXPECT_EQ(node.ValueCount(), 0);
    }

    const u32 textSize = static_cast<u32>(document.text.size() + 1);
    auto withU32 = [&](size_t at, u32 value)
    {
        std::vector<u8> bytes = good;
        for (int i = 0; i < 4; ++i)
            bytes[at + static_cast<size_t>(i)] = static_cast<u8>(value >> (8 * i));
        return bytes;
    };
    // The root has no name, type or values: its property count follows at byte 9, and the first
    // property (Version, one value) begins right after it.
    const size_t rootPropertyCount = 9;
    const size_t firstPropertyName = rootPropertyCount + 2;
    struct Variant
    {
        const char* what;
        std::vector<u8> bytes;
    };
    std::vector<u8> elevenValues = good;
    elevenValues[firstPropertyName + 8] = 11;
    std::vector<u8> manyProperties = good;
    manyProperties[rootPropertyCount] = 0xFF;
    manyProperties[rootPropertyCount + 1] = 0xFF;
    const Variant variants[] = {
        {"name offset at the text's size", withU32(firstPropertyName, textSize)},
        {"type offset far outside", withU32(firstPropertyName + 4, 0x7FFFFFFF)},
        {"eleven values", elevenValues},
        {"more properties than bytes", manyProperties},
    };
    for (const Variant& variant : variants)
    {
        Node node;
        EXPECT_FALSE(Load(node, variant.bytes, document.text)) << variant.what;
        EXPECT_EQ(node.PropertyCount(), 0) << variant.what;
    }

    // The text must end in NUL inside the given size.
    Node node;
    MemoryStream again;
    again.Write(good.data(), static_cast<u32>(good.size()));
    again.Rewind();
    EXPECT_FALSE(node.LoadBinary(again, document.text.c_str(), static_cast<u32>(document.text.size())));
    again.Rewind();
    EXPECT_FALSE(node.LoadBinary(again, document.text.c_str(), 0));
}

// A tree is read in place from a stream that keeps its bytes in memory, and through one read of
// the rest from any other stream (a window onto one here). Either way the stream is left right
// behind the tree, and a stream that ends inside the tree is marked as failed.
TEST(NodeBinary, LeavesTheStreamBehindTheTreeWhateverItsKind)
{
    ParsedDocument document(sampleDocument);
    MemoryStream stored;
    document.root.SaveBinary(stored, document.text.c_str());
    const std::vector<u8> tree = Bytes(stored);
    const u32 textSize = static_cast<u32>(document.text.size() + 1);
    std::vector<u8> followed = tree;
    followed.insert(followed.end(), {0x2A, 0x00, 0x00, 0x00});

    for (bool inMemory : {true, false})
    {
        SCOPED_TRACE(inMemory ? "memory stream" : "window");
        MemoryStream bytes;
        bytes.Write(followed.data(), static_cast<u32>(followed.size()));
        bytes.Rewind();
        WindowStream window(bytes, 0, bytes.Size());
        InStream& in = inMemory ? static_cast<InStream&>(bytes) : window;

        Node node;
        ASSERT_TRUE(node.LoadBinary(in, document.text.c_str(), textSize));
        EXPECT_EQ(DescribeDocument(node), DescribeDocument(document.root));
        EXPECT_EQ(in.Tell(), tree.size());
        EXPECT_EQ(in.ReadU32(), 0x2Au);
        EXPECT_FALSE(in.ReadFailed());

        // Cut inside the last record: refused, and the stream is marked.
        MemoryStream cutBytes;
        cutBytes.Write(tree.data(), static_cast<u32>(tree.size() - 1));
        cutBytes.Rewind();
        WindowStream cutWindow(cutBytes, 0, cutBytes.Size());
        InStream& cut = inMemory ? static_cast<InStream&>(cutBytes) : cutWindow;
        EXPECT_FALSE(node.LoadBinary(cut, document.text.c_str(), textSize));
        EXPECT_TRUE(cut.ReadFailed());
        EXPECT_EQ(node.ChildCount() + node.PropertyCount(), 0);
    }
}

TEST(NodeBinary, NestingIsBoundedLikeTheTextParser)
{
    // A chain of nodes, each with one child, stored by hand: depth levels below the root.
    auto chain = [](int depth)
    {
        std::vector<u8> bytes;
        for (int level = 0; level <= depth; ++level)
        {
            bytes.insert(bytes.end(), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
            bytes.push_back(level < depth ? 1 : 0);
            bytes.push_back(0);
        }
        return bytes;
    };
    const std::string text = "A";
    Node node;
    EXPECT_TRUE(Load(node, chain(Node::MaxDepth + 1), text));
    EXPECT_FALSE(Load(node, chain(Node::MaxDepth + 2), text));
    EXPECT_EQ(node.ChildCount(), 0);
    EXPECT_FALSE(Load(node, chain(100000), text));

    // What the text parser accepts at its deepest also goes through the binary form.
    std::string deep;
    for (int i = 0; i < Node::MaxDepth; ++i)
        deep += "A{";
    deep += "B;";
    for (int i = 0; i < Node::MaxDepth; ++i)
        deep += "}";
    ParsedDocument document(deep);
    MemoryStream stream;
    document.root.SaveBinary(stream, document.text.c_str());
    Node copy;
    ASSERT_TRUE(Load(copy, Bytes(stream), document.text));
    EXPECT_EQ(DescribeDocument(copy), DescribeDocument(document.root));
}

// A tree of a few thousand nodes (every value count from 0 to 10, leaves and nested lists side by
// side) takes many pieces of its arena, and more than one block of it. It reads back the same
// from memory and through a window, and under a heap that gives out part way it is either read
// whole or refused with nothing left behind.
TEST(NodeBinary, LargeTreesReadBackWholeOrNotAtAll)
{
    std::string text;
    for (int i = 0; i < 400; ++i)
    {
        text += "E" + std::to_string(i) + ":Kind(";
        for (int v = 0; v < i % 11; ++v)
            text += (v ? ", " : "") + std::string(v % 3 == 0 ? "null" : "\"v\"");
        text += ") { .P(1); C; Deep { D(2, 3) { F; } } }\n";
    }
    ParsedDocument document(text);
    MemoryStream stream;
    document.root.SaveBinary(stream, document.text.c_str());
    const std::vector<u8> bytes = Bytes(stream);
    const u32 textSize = static_cast<u32>(document.text.size() + 1);
    const std::string expected = DescribeDocument(document.root);

    for (bool inMemory : {true, false})
    {
        MemoryStream input;
        input.Write(bytes.data(), static_cast<u32>(bytes.size()));
        input.Rewind();
        WindowStream window(input, 0, input.Size());
        Node node;
        ASSERT_TRUE(node.LoadBinary(inMemory ? static_cast<InStream&>(input) : window, document.text.c_str(),
                                    textSize));
        EXPECT_EQ(DescribeDocument(node), expected);
    }

    MallocHeap& heap = HeapCheck::TestHeap();
    for (i32 allowed : {0, 1, 2, 3, 5, 8, 13, 40, 200})
    {
        MemoryStream input;
        input.Write(bytes.data(), static_cast<u32>(bytes.size()));
        input.Rewind();
        Node node;
        heap.FailAfter(allowed);
        bool loaded = node.LoadBinary(input, document.text.c_str(), textSize);
        heap.FailAfter(-1);
        if (loaded)
            EXPECT_EQ(DescribeDocument(node), expected) << allowed;
        else
            EXPECT_EQ(node.PropertyCount() + node.ChildCount(), 0) << allowed;
    }
}

} // namespace

namespace
{

TEST(NodeBinary, SurvivesAHeapThatFailsAtAnyAllocation)
{
    ParsedDocument document(sampleDocument);
    MemoryStream stream;
    document.root.SaveBinary(stream, document.text.c_str());
    const std::vector<u8> bytes = Bytes(stream);
    MallocHeap& heap = HeapCheck::TestHeap();
    bool loaded = false;
    for (i32 allowed = 0; allowed < 40 && !loaded; ++allowed)
    {
        MemoryStream input;
        input.Write(bytes.data(), static_cast<u32>(bytes.size()));
        input.Rewind();
        Node node;
        heap.FailAfter(allowed);
        loaded = node.LoadBinary(input, document.text.c_str(), static_cast<u32>(document.text.size() + 1));
        heap.FailAfter(-1);
        if (loaded)
            EXPECT_EQ(DescribeDocument(node), DescribeDocument(document.root));
        else
            EXPECT_EQ(node.PropertyCount() + node.ChildCount(), 0);
    }
    EXPECT_TRUE(loaded);
}

} // namespace
