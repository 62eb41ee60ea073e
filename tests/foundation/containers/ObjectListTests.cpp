/*
 * Tests ObjectList, which deletes the elements it holds, and ReferenceList, which only points at
 * its elements. Tracked writes its id into a shared vector as it is destroyed, so each test checks
 * which elements were deleted and in which order. When its owner is set, it also removes itself
 * from that list inside its destructor, to check that clearing copes with elements that change the
 * list under it. Failed growth is forced through HeapCheck::TestHeap().FailAfter(0), and
 * FailAfter(-1) ends the forced failures.
 */
#include "foundation/containers/ObjectList.h"
#include "foundation/containers/PointerArray.h"
#include "foundation/containers/ReferenceList.h"
#include "tests/support/HeapCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Counts its destructions, and may take itself out of a list as it goes.
struct Tracked
{
    Tracked(std::vector<int>& deleted, int id) : deleted(deleted), id(id) {}
    ~Tracked()
    {
        deleted.push_back(id);
        if (owner)
            owner->Remove(this);
    }
    std::vector<int>& deleted;
    int id;
    ObjectList<Tracked>* owner = nullptr;
};
} // namespace

TEST(ObjectListTest, DeletesItsElements)
{
    std::vector<int> deleted;
    {
        ObjectList<Tracked> list;
        for (int id = 1; id <= 4; ++id)
            list.Adopt(new Tracked(deleted, id));
        // Adopting null returns null and adds nothing.
        EXPECT_EQ(list.Adopt<Tracked>(nullptr), nullptr);
        // RemoveAt hands the element back without deleting it, so the list no longer owns it and
        // Delete(kept) returns false and deletes nothing.
        Tracked* kept = list.RemoveAt(0);
        EXPECT_TRUE(list.Delete(list.At(0)));
        EXPECT_FALSE(list.Delete(kept));
        EXPECT_EQ(deleted, std::vector<int>{2});
        delete kept;
        // Shrinking deletes the elements past the new capacity: the list holds 3 and 4 at this
        // point, so Reserve(1) deletes 4 and keeps 3.
        EXPECT_TRUE(list.Reserve(1));
        EXPECT_EQ(deleted, (std::vector<int>{2, 1, 4}));
        EXPECT_EQ(list.Count(), 1);
    }
    EXPECT_EQ(deleted, (std::vector<int>{2, 1, 4, 3}));
}

TEST(ObjectListTest, ClearDeletesEvenWhenElementsRemoveThemselves)
{
    std::vector<int> deleted;
    ObjectList<Tracked> list;
    for (int id = 1; id <= 3; ++id)
        list.Adopt(new Tracked(deleted, id))->owner = &list;
    // Clear deletes from the last element to the first, so each element removing itself takes the
    // last slot, and the capacity of 10 stays.
    list.Clear();
    EXPECT_EQ(deleted, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 10);
}

// A list that cannot grow deletes what it was given instead of losing it; what it held stays.
TEST(ObjectListTest, AdoptDeletesWhatAFullListCannotTake)
{
    std::vector<int> deleted;
    ObjectList<Tracked> list;
    for (int id = 1; id <= 10; ++id)
        ASSERT_NE(list.Adopt(new Tracked(deleted, id)), nullptr);
    // Ten elements fill the first ten-slot step, so an eleventh needs an allocation; when it is
    // refused, Adopt and AdoptAt delete the new element and return null.
    HeapCheck::TestHeap().FailAfter(0);
    EXPECT_EQ(list.Adopt(new Tracked(deleted, 11)), nullptr);
    EXPECT_EQ(list.AdoptAt(0, new Tracked(deleted, 12)), nullptr);
    HeapCheck::TestHeap().FailAfter(-1);
    EXPECT_EQ(deleted, (std::vector<int>{11, 12}));
    EXPECT_EQ(list.Count(), 10);
    EXPECT_EQ(list.At(0)->id, 1);

    // Once allocation works again, AdoptAt puts the new element in front of the ten it already
    // holds.
    Tracked* first = list.AdoptAt(0, new Tracked(deleted, 13));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(list.At(0), first);
    EXPECT_EQ(list.Adopt<Tracked>(nullptr), nullptr);
    EXPECT_EQ(list.Count(), 11);
}

TEST(ReferenceListTest, TypedAccessAndIteration)
{
    int values[3] = {10, 20, 30};
    ReferenceList<int> list;
    for (int& value : values)
        list.Append(&value);
    EXPECT_EQ(list[1], &values[1]);
    EXPECT_EQ(list.IndexOf(&values[2]), 2);
    // Move returns the element it moved, here from the front to the last slot.
    EXPECT_EQ(list.Move(0, 2), &values[0]);
    std::vector<int> seen;
    for (int* value : list)
        seen.push_back(*value);
    EXPECT_EQ(seen, (std::vector<int>{20, 30, 10}));

    PointerArray<int> copy;
    ReferenceList<int> other;
    EXPECT_TRUE(other.Assign(list));
    EXPECT_EQ(other.Count(), 3);
    EXPECT_TRUE(other.AppendAll(list));
    EXPECT_EQ(other.Count(), 6);
    EXPECT_EQ(copy.Count(), 0);
}
