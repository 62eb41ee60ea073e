#include "foundation/Verify.h"

#include <gtest/gtest.h>

// A broken contract stops the program and names the place of the check, not of Verify itself.
TEST(VerifyDeathTest, ABrokenContractStopsWithFileAndLine)
{
    Verify(true);
    EXPECT_DEATH(Verify(1 + 1 == 3), "VerifyTests\\.cpp:[0-9]+: broken contract");
}
