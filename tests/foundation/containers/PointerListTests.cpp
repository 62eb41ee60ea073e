/*
 * Tests PointerList, an untyped list of void pointers with a u16 count and capacity. Item maps
 * letters to addresses in the letters array, so every item is a distinct pointer. Letters turns a
 * list back into a string, with '0' for a null slot, so each test can compare the whole contents
 * at once. The cases cover growth in steps of ten up to 65535 slots, exact reserve, insertion,
 * removal, moving and copying, and they check that failed allocation leaves a list as it was.
 */
#include "foundation/containers/PointerList.h"

#include "tests/support/HeapCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Items A, B, C, ... as distinct addresses.
char letters[8] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};

void* Item(char letter)
{
    // Only the letters A to H fall inside the array.
    return &letters[letter - 'A'];
}

PointerList ListOf(const char* items)
{
    PointerList list;
    for (const char* c = items; *c; ++c)
        list.Append(Item(*c));
    return list;
}

std::string Letters(const PointerList& list)
{
    std::string text;
    for (u16 i = 0; i < list.Count(); ++i)
        text += list.At(i) ? *static_cast<char*>(list.At(i)) : '0';
    return text;
}
} // namespace

TEST(PointerListTest, GrowsTenSlotsAtATime)
{
    PointerList list;
    EXPECT_EQ(list.Items(), nullptr);
    EXPECT_EQ(list.Capacity(), 0);
    int values[21];
    for (int i = 0; i < 21; ++i)
    {
        EXPECT_EQ(list.Append(&values[i]), &values[i]);
        // Capacity grows by ten whenever the list is full: the 11th append (i = 10) raises it from
        // 10 to 20, and the 21st from 20 to 30.
        u16 expected = i < 10 ? 10 : (i < 20 ? 20 : 30);
        EXPECT_EQ(list.Capacity(), expected) << i;
    }
    EXPECT_EQ(list.Count(), 21);
    EXPECT_EQ(list.At(20), &values[20]);
    EXPECT_EQ(list.At(21), nullptr);

    // A capacity given to the constructor is taken exactly, not rounded to a step of ten.
    PointerList sized(3);
    EXPECT_EQ(sized.Capacity(), 3);
    EXPECT_EQ(sized.Count(), 0);
}

TEST(PointerListTest, NullItemsAreNeverAdded)
{
    PointerList list = ListOf("AB");
    // Every adding call refuses null, and a search never finds it, so a null from At can only mean
    // an index past the end.
    EXPECT_EQ(list.Append(nullptr), nullptr);
    EXPECT_EQ(list.Insert(0, nullptr), nullptr);
    EXPECT_EQ(list.Remove(nullptr), nullptr);
    EXPECT_EQ(list.IndexOf(nullptr), -1);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(Letters(list), "AB");
}

TEST(PointerListTest, ReserveSetsTheCapacityExactly)
{
    PointerList list = ListOf("ABCDE");
    // Reserving below the count drops the items past the new capacity, so ABCDE becomes ABC;
    // Compact then shrinks the capacity from 7 to the count of 3, and Reserve(0) frees the storage
    // and empties the list.
    ASSERT_TRUE(list.Reserve(3));
    EXPECT_EQ(list.Capacity(), 3);
    EXPECT_EQ(Letters(list), "ABC");
    ASSERT_TRUE(list.Reserve(7));
    EXPECT_EQ(Letters(list), "ABC");
    EXPECT_TRUE(list.Compact());
    EXPECT_EQ(list.Capacity(), 3);
    ASSERT_TRUE(list.Reserve(0));
    EXPECT_EQ(list.Items(), nullptr);
    EXPECT_EQ(list.Count(), 0);

    PointerList cleared = ListOf("AB");
    // Clear keeps the storage of 10 slots; only Release frees it.
    cleared.Clear();
    EXPECT_EQ(cleared.Count(), 0);
    EXPECT_EQ(cleared.Capacity(), 10);
    cleared.Release();
    EXPECT_EQ(cleared.Capacity(), 0);
}

TEST(PointerListTest, InsertRemoveAndSearch)
{
    PointerList list = ListOf("ACE");
    EXPECT_EQ(list.Insert(1, Item('B')), Item('B'));
    EXPECT_EQ(list.Insert(3, Item('D')), Item('D'));
    // Inserting at the count appends: ABCDE has 5 items, so F goes last.
    EXPECT_EQ(list.Insert(5, Item('F')), Item('F'));
    EXPECT_EQ(list.Insert(0, Item('H')), Item('H'));
    EXPECT_EQ(Letters(list), "HABCDEF");
    EXPECT_EQ(list.IndexOf(Item('D')), 4);
    EXPECT_TRUE(list.Contains(Item('F')));
    EXPECT_EQ(list.IndexOf(Item('G')), -1);

    EXPECT_EQ(list.Remove(Item('H')), Item('H'));
    EXPECT_EQ(list.Remove(Item('G')), nullptr);
    EXPECT_EQ(list.RemoveAt(2), Item('C'));
    // An index past the end returns null and changes nothing.
    EXPECT_EQ(list.RemoveAt(40), nullptr);
    EXPECT_EQ(Letters(list), "ABDEF");
}

TEST(PointerListTest, RemoveDuplicatesKeepsFirstOccurrences)
{
    PointerList list = ListOf("ABACB");
    // Later copies are removed and the first copies keep their order: ABACB becomes ABC.
    list.RemoveDuplicates();
    EXPECT_EQ(Letters(list), "ABC");
}

TEST(PointerListTest, MoveCountsTheTargetAfterRemoval)
{
    struct Case
    {
        u16 from;
        u16 to;
        const char* result;
        char moved;
    };
    // The item is taken out first and the target counts in the shortened list: moving 0 to 2 in
    // ABCD leaves BCD and then inserts A at 2, giving BCAD. A target past the end puts the item
    // last, so 0 to 9 gives BCDA.
    const Case cases[] = {
        {0, 2, "BCAD", 'A'}, {3, 0, "DABC", 'D'}, {1, 1, "ABCD", 'B'},
        {2, 3, "ABDC", 'C'}, {0, 9, "BCDA", 'A'},
    };
    for (const Case& c : cases)
    {
        PointerList list = ListOf("ABCD");
        EXPECT_EQ(list.Move(c.from, c.to), Item(c.moved));
        EXPECT_EQ(Letters(list), c.result) << c.from << "->" << c.to;
    }
    PointerList list = ListOf("ABCD");
    EXPECT_EQ(list.Move(4, 0), nullptr);
    // MoveItem first finds the item by address; an item not in the list returns null.
    EXPECT_EQ(list.MoveItem(Item('C'), 0), Item('C'));
    EXPECT_EQ(list.MoveItem(Item('G'), 0), nullptr);
    EXPECT_EQ(Letters(list), "CABD");
}

TEST(PointerListTest, CopiesAssignAndAppend)
{
    PointerList original = ListOf("ABC");
    // The copy gets a capacity equal to the count, 3 for ABC.
    PointerList copy(original);
    EXPECT_EQ(copy.Capacity(), 3);
    EXPECT_EQ(Letters(copy), "ABC");

    PointerList assigned = ListOf("DEFGH");
    EXPECT_TRUE(assigned.Assign(original));
    EXPECT_EQ(Letters(assigned), "ABC");
    // Assign keeps a capacity of 10 that is already large enough, and assigning a list to itself
    // leaves it as it was.
    EXPECT_EQ(assigned.Capacity(), 10);
    EXPECT_TRUE(assigned.Assign(assigned));
    EXPECT_EQ(Letters(assigned), "ABC");

    PointerList appended(3);
    EXPECT_TRUE(appended.AppendAll(original));
    EXPECT_EQ(appended.Capacity(), 3);
    EXPECT_TRUE(appended.AppendAll(ListOf("DE")));
    // AppendAll grows only as far as needed, 3 + 2 = 5, not by a step of ten; appending a list to
    // itself doubles it from ABCDE to ABCDEABCDE.
    EXPECT_EQ(appended.Capacity(), 5);
    EXPECT_TRUE(appended.AppendAll(appended));
    EXPECT_EQ(Letters(appended), "ABCDEABCDE");
    EXPECT_TRUE(appended.AppendAll(PointerList()));
    EXPECT_EQ(appended.Count(), 10);

    PointerList moved(static_cast<PointerList&&>(copy));
    // The moved-from list is left empty.
    EXPECT_EQ(copy.Count(), 0);
    EXPECT_EQ(Letters(moved), "ABC");
}

TEST(PointerListTest, GrowthStopsAt65535Slots)
{
    PointerList list;
    // With 65530 slots full, the next append would grow by ten to 65540, past what a u16 holds.
    ASSERT_TRUE(list.Reserve(65530));
    for (u32 i = 0; i < 65530; ++i)
        list.Append(Item('A'));
    // The last step is cut to the ceiling instead of wrapping the u16 capacity.
    EXPECT_EQ(list.Append(Item('B')), Item('B'));
    EXPECT_EQ(list.Capacity(), 65535);
    for (int i = 0; i < 4; ++i)
        list.Append(Item('A'));
    EXPECT_EQ(list.Count(), 65535);
    // At 65535 items every adding call fails and leaves the list unchanged.
    EXPECT_EQ(list.Append(Item('C')), nullptr);
    EXPECT_EQ(list.Insert(0, Item('C')), nullptr);
    EXPECT_FALSE(list.AppendAll(ListOf("C")));
    EXPECT_EQ(list.Count(), 65535);
    EXPECT_EQ(list.Capacity(), 65535);
    EXPECT_EQ(list.At(0), Item('A'));
    EXPECT_EQ(list.At(65530), Item('B'));
}

TEST(PointerListTest, FailedGrowthKeepsTheItems)
{
    // Ten items fill the capacity of ten, so every adding call needs a new allocation.
    PointerList list = ListOf("ABCDEFGHAB");
    PointerList other = ListOf("CD");
    void** storage = list.Items();
    HeapCheck::TestHeap().FailAfter(0);
    EXPECT_EQ(list.Append(Item('C')), nullptr);
    EXPECT_EQ(list.Insert(0, Item('C')), nullptr);
    EXPECT_FALSE(list.Reserve(30));
    EXPECT_FALSE(list.AppendAll(other));
    PointerList small;
    // Assigning into an empty list also needs an allocation, so it fails and the list stays empty.
    EXPECT_FALSE(small.Assign(list));
    HeapCheck::TestHeap().FailAfter(-1);
    // Every refused call leaves the storage pointer, capacity and items as they were.
    EXPECT_EQ(list.Items(), storage);
    EXPECT_EQ(list.Capacity(), 10);
    EXPECT_EQ(Letters(list), "ABCDEFGHAB");
    EXPECT_EQ(small.Count(), 0);
}
