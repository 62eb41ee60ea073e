#include "foundation/streams/MemoryStream.h"
#include "foundation/streams/StoredTexts.h"
#include "foundation/text/String.h"
#include "tests/support/HeapCheck.h"

#include "tests/foundation/support/StreamBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The bytes of the texts written one by one with WriteText.
Bytes OneByOne(std::initializer_list<const char*> texts)
{
    MemoryStream stream;
    for (const char* text : texts)
        stream.WriteText(text);
    return Contents(stream);
}

Bytes Kept(StoredTexts& kept, std::initializer_list<const char*> texts)
{
    MemoryStream stream;
    kept.Write(stream, texts);
    EXPECT_FALSE(stream.WriteFailed());
    return Contents(stream);
}
} // namespace

// The kept block gives exactly what WriteText gives for each text, null and over-long ones
// included, on every write; so does the way without the block when the heap refuses it.
TEST(StoredTexts, WriteWhatWriteTextWritesWithOrWithoutTheBlock)
{
    std::string longText(70000, 'x');
    std::string name(40, 'n');
    std::initializer_list<const char*> texts = {"Linley", nullptr, "", name.c_str(), longText.c_str(), "a"};
    Bytes expected = OneByOne(texts);

    StoredTexts kept;
    EXPECT_EQ(Kept(kept, texts), expected);
    EXPECT_EQ(Kept(kept, texts), expected);

    StoredTexts refused;
    MemoryStream roomy(static_cast<u32>(expected.size()));
    HeapCheck::TestHeap().FailAfter(0);
    refused.Write(roomy, texts);
    HeapCheck::TestHeap().FailAfter(-1);
    EXPECT_FALSE(roomy.WriteFailed());
    EXPECT_EQ(Contents(roomy), expected);
    // The next write, with room on the heap, makes the block after all.
    EXPECT_EQ(Kept(refused, texts), expected);

    // Behind content already in the stream, and on a stream that must grow.
    MemoryStream stream(3);
    stream.WriteU8(7);
    kept.Write(stream, texts);
    Bytes written = Contents(stream);
    ASSERT_EQ(written.size(), expected.size() + 1);
    EXPECT_EQ(written[0], 7);
    EXPECT_EQ(Bytes(written.begin() + 1, written.end()), expected);
}

// Another text in a slot (another pointer) or another number of texts makes the block anew; a text
// changed in its own buffer is taken up after Forget.
TEST(StoredTexts, FollowTheTextsTheyAreGiven)
{
    String id("Ulmere");
    String other("Brannock Fen");
    StoredTexts kept;
    EXPECT_EQ(Kept(kept, {id.CStr(), "Fen"}), OneByOne({"Ulmere", "Fen"}));
    EXPECT_EQ(Kept(kept, {other.CStr(), "Fen"}), OneByOne({"Brannock Fen", "Fen"}));
    EXPECT_EQ(Kept(kept, {other.CStr(), "Fen", nullptr}), OneByOne({"Brannock Fen", "Fen", nullptr}));
    EXPECT_EQ(Kept(kept, {other.CStr()}), OneByOne({"Brannock Fen"}));

    other.Data()[8] = 0;
    kept.Forget();
    EXPECT_EQ(Kept(kept, {other.CStr()}), OneByOne({"Brannock"}));
}
