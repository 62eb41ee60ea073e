/*
 * Tests the registry of data blocks and the memory block behind each entry: data follows SetSize,
 * keeping its leading bytes when grown or shrunk and becoming null at size 0, and releasing every
 * block empties the registry. A death test checks, in a child with a limited address space, that a
 * growth that cannot be met leaves the block as it was.
 */
#include "foundation/memory/DataBlockRegistry.h"
#include "platform/wince/CeBlockRegistry.h"
#include "platform/wince/CeMemoryBlock.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>

TEST(CeMemoryBlockTest, BytesFollowTheSize)
{
    CeBlockRegistry registry;
    EXPECT_EQ(DataBlockRegistry::Current(), &registry);
    // A block added with size 0 has no data until it is sized.
    DataBlock* empty = registry.Add(0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Data(), nullptr);
    ASSERT_TRUE(empty->SetSize(8));
    ASSERT_NE(empty->Data(), nullptr);
    std::memcpy(empty->Data(), "abcdefgh", 8);
    ASSERT_TRUE(empty->SetSize(4096));
    EXPECT_EQ(std::memcmp(empty->Data(), "abcdefgh", 8), 0);
    ASSERT_TRUE(empty->SetSize(3));
    EXPECT_EQ(empty->Size(), 3u);
    EXPECT_EQ(std::memcmp(empty->Data(), "abc", 3), 0);
    ASSERT_TRUE(empty->SetSize(0));
    EXPECT_EQ(empty->Data(), nullptr);
    EXPECT_EQ(empty->Size(), 0u);
    DataBlock* sized = registry.Add(100);
    ASSERT_NE(sized, nullptr);
    EXPECT_NE(sized->Data(), nullptr);
    // The second block added gets key 1.
    EXPECT_EQ(sized->Key(), 1);
    empty->Release();
    sized->Release();
    EXPECT_EQ(registry.Count(), 0);
}

#ifndef __SANITIZE_ADDRESS__
// The child caps its address space at its current size, read in 4096-byte pages from the first
// field of /proc/self/statm, plus 64 MiB, so growing to 1 GiB must fail; it exits 0 only if the
// block kept its 16 bytes and their content, 1 otherwise, and 2 if the size cannot be read.
TEST(CeMemoryBlockDeathTest, AFailedReallocationKeepsTheBlock)
{
    // In a child whose address space is nearly used up, growing a block by a gigabyte fails.
    EXPECT_EXIT(
        {
            CeMemoryBlock block(1, 16);
            std::memcpy(block.Data(), "sixteen bytes...", 16);
            rlimit limit{};
            getrlimit(RLIMIT_AS, &limit);
            FILE* status = std::fopen("/proc/self/statm", "r");
            unsigned long pages = 0;
            if (!status || std::fscanf(status, "%lu", &pages) != 1)
                std::exit(2);
            std::fclose(status);
            limit.rlim_cur = pages * 4096ul + (64ul << 20);
            setrlimit(RLIMIT_AS, &limit);
            bool grown = block.SetSize(1u << 30);
            bool kept = !grown && block.Size() == 16 && block.Data() &&
                        std::memcmp(block.Data(), "sixteen bytes...", 16) == 0;
            std::exit(kept ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
#endif
