/*
 * Tests how reference lists are written to and read from streams: a version byte, then a u16
 * capacity and a u16 count with the low byte first, then one u32 object identifier per slot, which
 * is resolved through the ObjectStore on reading. FirstIdentifier is the fixture's first member,
 * so it resets the identifier counter before the store and the objects are built, giving the lands
 * 1, 2 and 3 and the army 4; it is destroyed last, so the counter is reset again after they are
 * gone. Header and Reference build the expected bytes, and Fill and StoredBytes move bytes between
 * a MemoryStream and a list.
 */
#include "foundation/containers/ObjectList.h"
#include "foundation/containers/PointerArray.h"
#include "foundation/containers/ReferenceList.h"
#include "foundation/persistence/ObjectStore.h"
#include "foundation/persistence/Persistent.h"
#include "foundation/streams/MemoryStream.h"
#include "tests/foundation/support/StoredBytes.h"
#include "tests/support/HeapCheck.h"

#include <gtest/gtest.h>

namespace
{
class Land : public Persistent
{
public:
    Land() : Persistent("Land") {}
};

class Army : public Persistent
{
public:
    Army() : Persistent("Army") {}
};

// Three lands with the identifiers 1, 2 and 3 and an army with 4, in a store of their own.
class StoredListTest : public ::testing::Test
{
protected:
    struct FirstIdentifier
    {
        FirstIdentifier() { Persistent::SetNextId(1); }
        ~FirstIdentifier() { Persistent::SetNextId(1); }
    };

    Bytes Header(u8 version, u16 capacity, u16 count)
    {
        // Low byte first: a capacity of 10 gives 0x0A, 0x00.
        return Bytes{version, static_cast<u8>(capacity), static_cast<u8>(capacity >> 8),
                     static_cast<u8>(count), static_cast<u8>(count >> 8)};
    }

    Bytes Reference(u32 id)
    {
        // Four bytes, lowest first; on reading, 0 stands for a null slot.
        return Bytes{static_cast<u8>(id), static_cast<u8>(id >> 8), static_cast<u8>(id >> 16),
                     static_cast<u8>(id >> 24)};
    }

    FirstIdentifier firstIdentifier;
    ObjectStore store;
    Land lands[3];
    Army army;
};
} // namespace

TEST_F(StoredListTest, StoredFormIsVersionCapacityCountAndReferences)
{
    ReferenceList<Land> references(10);
    PointerArray<Land> pointers(10);
    for (Land& land : lands)
    {
        references.Append(&land);
        pointers.Append(&land);
    }
    Bytes tail = Reference(1) + Reference(2) + Reference(3);
    // A ReferenceList writes version 1 and a PointerArray writes version 0, with the same header
    // and references after the version byte.
    EXPECT_EQ(StoredBytes(references), Header(1, 10, 3) + tail);
    EXPECT_EQ(StoredBytes(pointers), Header(0, 10, 3) + tail);
    EXPECT_EQ(Header(1, 10, 3), (Bytes{0x01, 0x0A, 0x00, 0x03, 0x00}));

    for (const Bytes& stored : {StoredBytes(references), StoredBytes(pointers)})
    {
        MemoryStream stream;
        Fill(stream, stored);
        PointerArray<Land> read;
        // Reading into a PointerArray takes either version and restores the stored capacity of 10
        // along with the references.
        read.Read(stream);
        EXPECT_EQ(read.Capacity(), 10);
        ASSERT_EQ(read.Count(), 3);
        for (u16 i = 0; i < 3; ++i)
            EXPECT_EQ(read[i], &lands[i]);
        EXPECT_FALSE(stream.ReadFailed());
    }
}

TEST_F(StoredListTest, UnresolvedReferencesAreNullSlotsAndDamage)
{
    // 0 reads as null. An identifier nothing has, and an object of another class, are damage: the
    // stream fails there, and that slot and the ones after it stay null.
    for (u32 wrong : {77u, army.Id()})
    {
        Bytes stored =
            Header(1, 5, 5) + Reference(2) + Reference(0) + Reference(wrong) + Reference(3) + Reference(2);
        MemoryStream stream;
        Fill(stream, stored);
        ReferenceList<Land> read;
        read.Read(stream);
        EXPECT_TRUE(stream.ReadFailed()) << wrong;
        ASSERT_EQ(read.Count(), 5);
        EXPECT_EQ(read[0], &lands[1]);
        for (u16 i = 1; i < 5; ++i)
            EXPECT_EQ(read[i], nullptr) << wrong << " " << i;
    }
}

TEST_F(StoredListTest, CountAboveCapacityGetsRoomForEveryReference)
{
    // A count of 3 with a capacity of 1 raises the capacity to 3 so every reference is kept.
    Bytes stored = Header(1, 1, 3) + Reference(1) + Reference(2) + Reference(3);
    MemoryStream stream;
    Fill(stream, stored);
    ReferenceList<Land> read;
    read.Read(stream);
    EXPECT_EQ(read.Capacity(), 3);
    ASSERT_EQ(read.Count(), 3);
    EXPECT_EQ(read[2], &lands[2]);
}

TEST_F(StoredListTest, ShortStreamsAndFailedStorage)
{
    struct Case
    {
        const char* name;
        Bytes stored;
        u16 count;
    };
    // A cut among the references still leaves the stored count of 4, with slot 0 resolved to the
    // first land; a cut header gives a count of 0. Either way the land appended beforehand is gone
    // from the list.
    const Case cases[] = {
        {"references cut", Header(1, 4, 4) + Reference(1) + Bytes{0x02}, 4},
        {"header cut", Bytes{0x01, 0x04}, 0},
        {"empty", Bytes{}, 0},
    };
    for (const Case& c : cases)
    {
        MemoryStream stream;
        Fill(stream, c.stored);
        ReferenceList<Land> read;
        read.Append(&lands[0]);
        read.Read(stream);
        EXPECT_EQ(read.Count(), c.count) << c.name;
        EXPECT_TRUE(stream.ReadFailed()) << c.name;
        for (u16 i = 1; i < read.Count(); ++i)
            EXPECT_EQ(read[i], nullptr) << c.name;
    }

    MemoryStream stream;
    // With allocation refused, the list stays empty, yet the header and both references are still
    // consumed, so the next byte read is the trailing 0x2A.
    Fill(stream, Header(1, 3, 2) + Reference(1) + Reference(2) + Bytes{0x2A});
    ReferenceList<Land> read;
    HeapCheck::TestHeap().FailAfter(0);
    read.Read(stream);
    HeapCheck::TestHeap().FailAfter(-1);
    EXPECT_EQ(read.Count(), 0);
    EXPECT_EQ(stream.ReadU8(), 0x2A);
}

TEST_F(StoredListTest, ObjectListOwnsWhatItReads)
{
    // The fixture's counter gives these two lands the identifiers 5 and 6.
    auto* first = new Land;
    auto* second = new Land;
    Bytes stored = Header(1, 2, 2) + Reference(first->Id()) + Reference(second->Id());
    {
        MemoryStream stream;
        Fill(stream, stored);
        ObjectList<Land> owner;
        owner.Read(stream);
        EXPECT_EQ(owner[0], first);
        EXPECT_EQ(StoredBytes(owner), stored);
    }
    // The ObjectList owned the lands it read and deleted them as it went out of scope, so
    // identifier 5 is gone and the store holds the fixture's four objects again.
    EXPECT_EQ(store.FindObject(5), nullptr);
    EXPECT_EQ(store.ObjectCount(), 4u);
}
