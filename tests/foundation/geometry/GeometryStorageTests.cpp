/*
 * Checks how Point, Size, Rect and Margins are written to and read from a MemoryStream, and how
 * they are built from parsed data-tree nodes. Stored captures the exact bytes one object writes,
 * so stored forms can be compared byte for byte. GeometryNodeTest parses text into a Document and
 * hands its first record to each geometry constructor. The fixture also keeps a
 * HeapDataBlockRegistry and a Library for each test, and the scaling test sets the Library's scale
 * before it parses.
 */
#include "foundation/datatree/Document.h"
#include "foundation/datatree/Library.h"
#include "foundation/geometry/Margins.h"
#include "foundation/geometry/Point.h"
#include "foundation/geometry/Ratio.h"
#include "foundation/geometry/Rect.h"
#include "foundation/geometry/Size.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "foundation/streams/MemoryStream.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

// Writes one object into an empty stream and copies out only the Size() bytes that were written.
std::vector<u8> Stored(const Serializable& value)
{
    MemoryStream stream(0);
    stream.WriteObject(value);
    const u8* data = static_cast<const u8*>(stream.Data());
    return std::vector<u8>(data, data + stream.Size());
}

class GeometryNodeTest : public ::testing::Test
{
protected:
    // The first record of a document parsed from the text; the document stays alive for the test.
    const Node& Parse(const char* text)
    {
        MemoryStream stream(0);
        stream.WriteCText(text);
        // Rewind before building the Document so it reads the text from its start, not from the
        // end of what was written.
        stream.Rewind();
        // reset destroys the previous Document, so a Node returned by an earlier Parse call should
        // be treated as gone.
        document.reset(new Document(stream));
        return *document->Child(0);
    }

    HeapDataBlockRegistry registry;
    Library library;
    std::unique_ptr<Document> document;
};

} // namespace

TEST(GeometryStorageTest, StoredFormsAreLittleEndianAndRoundTrip)
{
    // Each i16 takes two bytes, low byte first: 258 is 0x0102, so it stores as 2, 1, and -1 stores
    // as 0xFF, 0xFF.
    EXPECT_EQ(Stored(Rect(1, 2, 3, 4)), (std::vector<u8>{1, 0, 2, 0, 3, 0, 4, 0}));
    EXPECT_EQ(Stored(Point(-1, 258)), (std::vector<u8>{0xFF, 0xFF, 2, 1}));
    EXPECT_EQ(Stored(Size(-32768, 32767)), (std::vector<u8>{0x00, 0x80, 0xFF, 0x7F}));
    // The two Sizes of a Margins are stored one after the other, giving the same bytes as a Rect
    // with the same four numbers.
    EXPECT_EQ(Stored(Margins(Size(1, 2), Size(3, 4))), (std::vector<u8>{1, 0, 2, 0, 3, 0, 4, 0}));

    MemoryStream stream(0);
    // WriteObject returns the stream so calls chain; the reads below must come in the same order
    // as these writes.
    stream.WriteObject(Point(-5, 6)).WriteObject(Size(7, -8)).WriteObject(Rect(-1, -2, 300, 400));
    stream.WriteObject(Margins(Size(9, 10), Size(-11, 12)));
    stream.Rewind();
    Point point;
    Size size;
    Rect rect;
    Margins margins;
    stream.ReadObject(point).ReadObject(size).ReadObject(rect).ReadObject(margins);
    EXPECT_FALSE(stream.ReadFailed());
    EXPECT_TRUE(point.Equals(Point(-5, 6)));
    EXPECT_TRUE(size.Equals(Size(7, -8)));
    EXPECT_TRUE(rect.Equals(Rect(-1, -2, 300, 400)));
    EXPECT_TRUE(margins.Equals(Margins(Size(9, 10), Size(-11, 12))));
}

TEST(GeometryStorageTest, TruncatedStoredFormIsNoticed)
{
    MemoryStream stream(0);
    stream.WriteI16(5).WriteI16(6).WriteI16(7);
    stream.Rewind();
    Rect rect;
    // Three i16 values give six of the eight bytes a Rect needs; the fields that could be read are
    // filled, Height stays 0, and ReadFailed reports the shortfall.
    stream.ReadObject(rect);
    EXPECT_TRUE(stream.ReadFailed());
    EXPECT_EQ(rect.Left(), 5);
    EXPECT_EQ(rect.Top(), 6);
    EXPECT_EQ(rect.Width(), 7);
    EXPECT_EQ(rect.Height(), 0);
}

TEST_F(GeometryNodeTest, ReadingFromNodes)
{
    struct Case
    {
        const char* text;
        Rect rect; // x, y, width, height
        Size size;
        Point point;
        Margins margins;
    };
    // Rect uses four numbers as x, y, width, height, or the first two as width and height; one
    // number fills a Size both ways but a Point only in x. Margins accepts only one, two or four
    // numbers, and a non-number such as x stops the list.
    const Case cases[] = {
        {"N;", Rect(0, 0, 0, 0), Size(0, 0), Point(0, 0), Margins()},
        {"N(7);", Rect(0, 0, 7, 0), Size(7, 7), Point(7, 0), Margins(7)},
        {"N(3, 4);", Rect(0, 0, 3, 4), Size(3, 4), Point(3, 4), Margins(3, 4)},
        {"N(1, 2, 3);", Rect(0, 0, 1, 2), Size(1, 2), Point(1, 2), Margins()},
        {"N(1, 2, 3, 4);", Rect(1, 2, 3, 4), Size(1, 2), Point(1, 2), Margins(Size(1, 2), Size(3, 4))},
        {"N(1, 2, 3, 4, 5);", Rect(1, 2, 3, 4), Size(1, 2), Point(1, 2), Margins()},
        {"N(-1, x, 2);", Rect(0, 0, -1, 0), Size(-1, 0), Point(-1, 0), Margins()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const Node& node = Parse(c.text);
        EXPECT_TRUE(Rect(node).Equals(c.rect));
        EXPECT_TRUE(Size(node).Equals(c.size));
        EXPECT_TRUE(Point(node).Equals(c.point));
        EXPECT_TRUE(Margins(node).Equals(c.margins));
    }
}

TEST_F(GeometryNodeTest, NodeNumbersAreScaledByTheDesignRatio)
{
    // At 3/4, 10 becomes (30 + 2) / 4 = 8, -10 becomes -7 and 20 becomes (60 + 2) / 4 = 15.
    ASSERT_TRUE(library.SetScale(Ratio(3, 4)));
    EXPECT_TRUE(Point(Parse("P(10, -10);")).Equals(Point(8, -7)));
    EXPECT_TRUE(Rect(Parse("R(10, -10, 4, 1);")).Equals(Rect(8, -7, 3, 1)));
    EXPECT_TRUE(Size(Parse("S(10);")).Equals(Size(8, 8)));
    EXPECT_TRUE(Margins(Parse("M(10, 20);")).Equals(Margins(8, 15)));
}
