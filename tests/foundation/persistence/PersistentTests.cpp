/*
 * Tests the identifier counter that all Persistent objects share. New objects take the next
 * identifier, and objects made with a loaded identifier raise the counter past it. When the
 * counter wraps it goes to 1, never to 0 or 0xFFFFFFFF. The tests also check that objects made
 * while an ObjectStore is current are registered in it, in order, and leave it when destroyed.
 * References are stored as 4-byte identifiers and resolved through the current store.
 */
#include "foundation/persistence/ObjectStore.h"
#include "foundation/persistence/Persistent.h"
#include "foundation/streams/MemoryStream.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class Plain : public Persistent
{
public:
    Plain() : Persistent("Plain") {}
    explicit Plain(u32 id) : Persistent(id, LoadTag{}) {}
};

class Other : public Persistent
{
public:
    Other() : Persistent("Other") {}
};

class PersistentTest : public ::testing::Test
{
protected:
    // The counter is class-wide, so each test restores it for the ones after.
    void TearDown() override { Persistent::SetNextId(1); }
};
} // namespace

TEST_F(PersistentTest, NewObjectsTakeTheCounter)
{
    Persistent::SetNextId(1);
    ObjectStore store;
    Plain first;
    Plain second;
    EXPECT_EQ(first.Id(), 1u);
    EXPECT_EQ(second.Id(), 2u);
    EXPECT_STREQ(first.ClassName(), "Plain");
    EXPECT_EQ(Persistent::NextId(), 3u);
    EXPECT_EQ(store.ObjectCount(), 2u);
}

TEST_F(PersistentTest, LoadedIdentifiersRaiseTheCounter)
{
    struct Case
    {
        u32 counter;
        u32 loaded;
        u32 expected;
    };
    // With the counter at 7, loading 41 raises it to 42, loading 3 leaves it at 7, and loading 7
    // makes it 8. A loaded 0xFFFFFFFE or 0xFFFFFFFF sends it to 1, since the next value is never
    // handed out.
    const Case cases[] = {
        {7, 41, 42},
        {7, 3, 7},
        {7, 7, 8},
        // The largest identifier is never handed out (no image may hold it): the counter wraps.
        {7, 0xFFFFFFFEu, 1},
        {7, 0xFFFFFFFFu, 1},
        {0xFFFFFFFEu, 0xFFFFFFFDu, 0xFFFFFFFEu},
    };
    for (const Case& c : cases)
    {
        Persistent::SetNextId(c.counter);
        Plain loaded(c.loaded);
        EXPECT_EQ(loaded.Id(), c.loaded);
        EXPECT_EQ(loaded.ClassName(), nullptr);
        EXPECT_EQ(Persistent::NextId(), c.expected) << c.counter << " " << c.loaded;
    }
}

TEST_F(PersistentTest, CounterWrapsToOneNotZeroNorTheLargestIdentifier)
{
    Persistent::SetNextId(0xFFFFFFFEu);
    Plain last;
    EXPECT_EQ(last.Id(), 0xFFFFFFFEu);
    // After 0xFFFFFFFE the counter wraps to 1, and setting it to 0xFFFFFFFF also gives 1.
    EXPECT_EQ(Persistent::NextId(), 1u);
    Plain next;
    EXPECT_EQ(next.Id(), 1u);
    Persistent::SetNextId(0xFFFFFFFFu);
    EXPECT_EQ(Persistent::NextId(), 1u);
}

TEST_F(PersistentTest, AfterTheCounterWrapsNewObjectsPassOverIdentifiersInUse)
{
    // An image holding identifiers 1, 2 and one near the largest wraps the counter; the objects
    // made after it must not repeat 1 or 2, or the next save holds an identifier twice.
    ObjectStore store;
    Persistent::SetNextId(5);
    Plain one(1);
    Plain two(2);
    Plain high(0xFFFFFFFDu);
    Plain beforeTheWrap;
    EXPECT_EQ(beforeTheWrap.Id(), 0xFFFFFFFEu);
    Plain afterTheWrap;
    // The wrapped counter is 1, but 1 and 2 belong to objects in the store, so the new object
    // passes over them and takes 3.
    EXPECT_EQ(afterTheWrap.Id(), 3u);
    EXPECT_EQ(Persistent::NextId(), 4u);
    Plain next;
    EXPECT_EQ(next.Id(), 4u);
    EXPECT_EQ(store.FindObject(1), &one);
    EXPECT_EQ(store.FindObject(2), &two);
}

TEST_F(PersistentTest, ObjectsWithoutAStoreAreHarmless)
{
    // Every store made by earlier tests has been destroyed, so none is current here.
    ASSERT_EQ(ObjectStore::Current(), nullptr);
    auto* object = new Plain;
    MemoryStream stream;
    WriteObjectReference(stream, object);
    stream.Rewind();
    // With no store the identifier resolves to null, but all 4 bytes are still consumed.
    EXPECT_EQ(ReadObjectReference(stream), nullptr);
    EXPECT_EQ(stream.Tell(), 4u);
    delete object;

    // Made without a store, destroyed with one: it was never registered.
    auto* early = new Plain;
    ObjectStore store;
    Plain registered;
    delete early;
    // The object made before the store existed was never registered, so deleting it leaves only
    // `registered`.
    EXPECT_EQ(store.ObjectCount(), 1u);
    EXPECT_EQ(store.ObjectAt(0), &registered);
}

TEST_F(PersistentTest, ReferencesAreIdentifiers)
{
    ObjectStore store;
    Plain target;
    Other other;
    MemoryStream stream;
    WriteObjectReference(stream, nullptr);
    WriteObjectReference(stream, &target);
    WriteObjectReference(stream, &other);
    stream.WriteU32(987654);
    // The stream holds four u32 values: null written as 0, then target, then other, then an
    // identifier no object has.
    ASSERT_EQ(stream.Size(), 16u);
    EXPECT_EQ(std::vector<u8>(stream.Data(), stream.Data() + 4), (std::vector<u8>{0, 0, 0, 0}));

    stream.Rewind();
    // The slot starts non-null to show that identifier 0 overwrites it with null.
    Persistent* slot = &target;
    ReadReferenceInto(stream, &slot);
    EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(ReadObjectReference(stream), &target);
    EXPECT_FALSE(stream.ReadFailed());
    stream.Seek(4, Stream::FromStart);
    // Rereading from offset 4 with typed reads: Plain matches target, and Persistent accepts an
    // object of any class.
    EXPECT_EQ(ReadReferenceAs<Plain>(stream), &target);
    EXPECT_EQ(ReadReferenceAs<Persistent>(stream), &other);
    EXPECT_FALSE(stream.ReadFailed());

    // A typed read of an object of another class, and a link to an identifier nothing has, are
    // damage: null, and the stream fails.
    stream.Seek(8, Stream::FromStart);
    // Offset 8 holds other's identifier, which is the wrong class for a Plain*. The slot becomes
    // null and the stream fails.
    Plain* typed = &target;
    ReadReferenceInto(stream, &typed);
    EXPECT_EQ(typed, nullptr);
    EXPECT_TRUE(stream.ReadFailed());
    // The failure is cleared so that the next read's own failure, for the unknown 987654, is seen.
    stream.ClearReadFailed();
    EXPECT_EQ(ReadObjectReference(stream), nullptr);
    EXPECT_TRUE(stream.ReadFailed());
}

TEST_F(PersistentTest, DestructionLeavesTheRegistry)
{
    ObjectStore store;
    auto* a = new Plain;
    auto* b = new Plain;
    auto* c = new Plain;
    u32 removedId = b->Id();
    // Removing the middle object keeps the others in their order and makes its identifier
    // unfindable.
    delete b;
    ASSERT_EQ(store.ObjectCount(), 2u);
    EXPECT_EQ(store.ObjectAt(0), a);
    EXPECT_EQ(store.ObjectAt(1), c);
    EXPECT_EQ(store.FindObject(removedId), nullptr);
    delete a;
    delete c;
    EXPECT_EQ(store.ObjectCount(), 0u);
}

TEST_F(PersistentTest, FindObjectWhateverTheOrderOfIdentifiers)
{
    // SetNextId forces the identifiers directly, which here includes one identifier held twice
    // ({2, 2, 8}).
    const std::vector<std::vector<u32>> orders = {{1, 2, 3, 4}, {4, 3, 2, 1}, {5, 3, 9, 7}, {2, 2, 8}, {9}};
    for (const std::vector<u32>& order : orders)
    {
        ObjectStore store;
        std::vector<Plain*> objects;
        for (u32 id : order)
        {
            Persistent::SetNextId(id);
            objects.push_back(new Plain);
        }
        for (std::size_t i = 0; i < order.size(); ++i)
        {
            // The first registered object with the identifier.
            Persistent* expected = objects[i];
            // For a repeated identifier, FindObject must return the earliest registered object.
            for (std::size_t j = 0; j < i; ++j)
                if (order[j] == order[i])
                    expected = objects[j];
            EXPECT_EQ(store.FindObject(order[i]), expected) << order[i];
        }
        // No object was given identifier 6, and 0 is never valid.
        EXPECT_EQ(store.FindObject(6), nullptr);
        EXPECT_EQ(store.FindObject(0), nullptr);
        for (Plain* object : objects)
            delete object;
    }
}
