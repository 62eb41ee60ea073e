/*
 * Tests the private heap calls of the host layer on the headless backend. It checks the reported
 * block sizes, 16-byte alignment, that reallocation keeps the contents, and that zero-byte blocks
 * work. It also checks the failure knobs, a heap's maximum size, and how blocks from another heap
 * are refused.
 */
#include "platform/host/WinMemory.h"
#include "platform/host/WinWindows.h"
#include "tests/platform/support/HeadlessHost.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
class PrivateHeapTest : public HeadlessHost
{
};
} // namespace

TEST_F(PrivateHeapTest, BlocksReportTheSizeAskedForAndKeepTheirBytes)
{
    HANDLE heap = HeapCreate(0, 0x800000, 0);
    ASSERT_NE(heap, nullptr);
    auto* block = static_cast<char*>(HeapAlloc(heap, 0, 13));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(HeapSize(heap, 0, block), 13u);
    // Blocks are aligned to 16 bytes.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 16, 0u);
    std::memcpy(block, "thirteen byte", 13);
    block = static_cast<char*>(HeapReAlloc(heap, 0, block, 1000));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(HeapSize(heap, 0, block), 1000u);
    EXPECT_EQ(std::memcmp(block, "thirteen byte", 13), 0);
    // A zero-byte request still returns a distinct, freeable block.
    void* other = HeapAlloc(heap, 0, 0);
    EXPECT_NE(other, nullptr);
    EXPECT_EQ(HeapSize(heap, 0, other), 0u);
    EXPECT_TRUE(HeapFree(heap, 0, other));
    // Destroying the heap frees what is left in it (the sanitizer build sees no leak).
    EXPECT_TRUE(HeapDestroy(heap));
    // A destroyed heap handle is invalid afterwards.
    EXPECT_FALSE(HeapDestroy(heap));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST_F(PrivateHeapTest, FailuresOnRequestAndAtTheMaximum)
{
    host.FailHeap(true);
    EXPECT_EQ(HeapCreate(0, 0x800000, 0), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_MEMORY);
    host.FailHeap(false);
    // The maximum is 100 bytes. After a 60-byte block, another 60 bytes (120 in total) does not
    // fit. Growing the block to 120 also fails and leaves it at 60.
    HANDLE heap = HeapCreate(0, 16, 100);
    ASSERT_NE(heap, nullptr);
    void* block = HeapAlloc(heap, 0, 60);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(HeapAlloc(heap, 0, 60), nullptr);
    EXPECT_EQ(HeapReAlloc(heap, 0, block, 120), nullptr);
    EXPECT_EQ(HeapSize(heap, 0, block), 60u);
    // One more allocation succeeds, then both new blocks and reallocations fail until the knob is
    // set back to -1.
    host.FailAllocationsAfter(1);
    void* second = HeapAlloc(heap, 0, 10);
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(HeapAlloc(heap, 0, 10), nullptr);
    EXPECT_EQ(HeapReAlloc(heap, 0, block, 20), nullptr);
    host.FailAllocationsAfter(-1);
    EXPECT_NE(HeapReAlloc(heap, 0, block, 20), nullptr);
    // A block of another heap is refused.
    HANDLE otherHeap = HeapCreate(0, 16, 0);
    // A block from another heap gives a size of (size_t)-1.
    EXPECT_EQ(HeapSize(otherHeap, 0, second), static_cast<std::size_t>(-1));
    EXPECT_FALSE(HeapFree(otherHeap, 0, second));
    HeapDestroy(otherHeap);
    HeapDestroy(heap);
}
