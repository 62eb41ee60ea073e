/*
 * Checks that a FakeSystem is System::Current only while it lives, that the base's defaults report
 * 100 percent battery and accept Minimize and ResetIdle, and that Init seeds once from the tick
 * count. It then checks byte swaps and little-endian reads at unaligned offsets.
 */
#include "foundation/settings/ByteOrder.h"
#include "tests/foundation/support/FakeSystem.h"

#include <gtest/gtest.h>

TEST(SystemTest, CurrentForItsLifetimeWithBaseDefaults)
{
    EXPECT_EQ(System::Current(), nullptr);
    {
        FakeSystem system;
        EXPECT_EQ(System::Current(), &system);
        EXPECT_EQ(system.BatteryPercent(), 100);
        system.Minimize();
        system.ResetIdle();
        system.ticks = 1234;
        system.Init();
        EXPECT_EQ(system.seeds, std::vector<u32>{1234});
    }
    EXPECT_EQ(System::Current(), nullptr);
}

TEST(ByteOrderTest, SwapsAndUnalignedReads)
{
    EXPECT_EQ(Swap16(0x1234), 0x3412);
    EXPECT_EQ(Swap32(0x12345678u), 0x78563412u);
    const u8 bytes[] = {0xAA, 0x01, 0x02, 0x03, 0x04, 0xFF};
    EXPECT_EQ(ReadU16LE(bytes + 1), 0x0201);
    EXPECT_EQ(ReadU32LE(bytes + 1), 0x04030201u);
    // At offset 2 the read reaches the trailing 0xFF, which becomes the top byte.
    EXPECT_EQ(ReadU32LE(bytes + 2), 0xFF040302u);
    EXPECT_EQ(ReadU16LE(bytes + 4), 0xFF04);
}
