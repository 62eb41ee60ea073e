/*
 * Tests StringList: adding and splitting texts at exact capacities, copying versus Assign,
 * byte-order sorting, allocation failures, and the stored form, which is a 16-bit count followed
 * by each string's stored form.
 */
#include "foundation/text/StringList.h"

#include "foundation/streams/MemoryStream.h"
#include "foundation/text/String.h"
#include "tests/foundation/support/StoredBytes.h"
#include "tests/support/HeapCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::vector<std::string> Texts(const StringList& list)
{
    std::vector<std::string> texts;
    for (const String* element : list)
        texts.push_back(element->CStr() ? element->CStr() : "<none>");
    return texts;
}

std::vector<u16> Capacities(const StringList& list)
{
    std::vector<u16> capacities;
    for (const String* element : list)
        capacities.push_back(element->Capacity());
    return capacities;
}
} // namespace

TEST(StringListTest, AddSplitAndContains)
{
    StringList list;
    ASSERT_NE(list.Add("Data"), nullptr);
    EXPECT_TRUE(list.AddSplit(",Worlds,,Maps,", ','));
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"Data", "Worlds", "Maps"}));
    // Each capacity is the text's length plus its NUL; for example, "Worlds" needs 7.
    EXPECT_EQ(Capacities(list), (std::vector<u16>{5, 7, 5}));
    EXPECT_TRUE(list.Contains("Worlds"));
    EXPECT_FALSE(list.Contains("worlds"));
    EXPECT_FALSE(list.Contains("World"));
    EXPECT_FALSE(list.Contains(nullptr));
    // At with an index past the end gives nullptr.
    EXPECT_EQ(list.At(3), nullptr);
    EXPECT_EQ(*list[1], "Worlds");

    StringList pieces = StringList::FromText("a b  c", ' ');
    EXPECT_EQ(Texts(pieces), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(StringList::FromText(nullptr, ' ').IsEmpty());
}

TEST(StringListTest, CopiesAreExactTextsButAssignKeepsWholeBuffers)
{
    StringList original;
    original.Add("ab");
    ASSERT_TRUE(original.At(0)->Resize(8));
    original.Add(nullptr);

    StringList copy(original);
    // The copy constructor sizes each element to its text ("ab" plus NUL is 3) and keeps a
    // bufferless element bufferless, whereas Assign below copies the resized 8-byte buffer whole.
    EXPECT_EQ(Capacities(copy), (std::vector<u16>{3, 0}));

    StringList assigned;
    assigned.Add("old");
    EXPECT_TRUE(assigned.Assign(original));
    EXPECT_EQ(Capacities(assigned), (std::vector<u16>{8, 0}));
    EXPECT_TRUE(assigned.Assign(assigned));
    EXPECT_EQ(assigned.Count(), 2);

    // Appending a list to itself copies each element into a new String, so At(0) and At(2) are
    // distinct objects.
    EXPECT_TRUE(assigned.Append(assigned));
    EXPECT_EQ(Texts(assigned), (std::vector<std::string>{"ab", "<none>", "ab", "<none>"}));
    EXPECT_NE(assigned.At(0), assigned.At(2));

    assigned.Clear();
    EXPECT_TRUE(assigned.IsEmpty());
}

TEST(StringListTest, SortsByByteOrder)
{
    StringList list = StringList::FromText("pear,Apple,apple,banana,Pear", ',');
    list.Sort();
    // Upper-case letters sort before lower-case in byte order, so "Pear" comes before "apple".
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"Apple", "Pear", "apple", "banana", "pear"}));
}

TEST(StringListTest, FailedAllocationsAddNothing)
{
    StringList list;
    list.Add("kept");
    HeapCheck::TestHeap().FailAfter(0);
    // With the heap refusing, Add returns nullptr and AddSplit returns false, and neither leaves a
    // partial element in the list.
    EXPECT_EQ(list.Add("lost"), nullptr);
    EXPECT_FALSE(list.AddSplit("a,b", ','));
    HeapCheck::TestHeap().FailAfter(-1);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"kept"}));
}

TEST(StringListStorageTest, StoredFormIsCountAndStrings)
{
    StringList list = StringList::FromText("Data/Worlds", '/');
    // The count 2 is stored low byte first; each string is stored as its two-byte capacity
    // followed by its whole buffer, NUL included.
    Bytes stored = Bytes{0x02, 0x00, 0x05, 0x00} + std::string("Data") + Bytes{0x00, 0x07, 0x00} +
                   std::string("Worlds") + Bytes{0x00};
    EXPECT_EQ(StoredBytes(list), stored);

    MemoryStream stream;
    Fill(stream, stored);
    StringList read;
    read.Add("first");
    // Read appends to the list instead of replacing it, so "first" stays in front.
    read.Read(stream);
    EXPECT_EQ(Texts(read), (std::vector<std::string>{"first", "Data", "Worlds"}));
    EXPECT_EQ(Capacities(read), (std::vector<u16>{6, 5, 7}));
    EXPECT_FALSE(stream.ReadFailed());
}

TEST(StringListStorageTest, ShortStreamStopsAtTheLastWholeString)
{
    // The count promises 60000 strings; the stream holds one and a half.
    Bytes stored = Bytes{0x60, 0xEA, 0x02, 0x00, 'a', 0x00, 0x04, 0x00, 'b'};
    MemoryStream stream;
    Fill(stream, stored);
    StringList read;
    read.Read(stream);
    // Only the complete "a" is kept; the half-read "b" is dropped and the stream is marked failed.
    EXPECT_EQ(Texts(read), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(stream.ReadFailed());
}
