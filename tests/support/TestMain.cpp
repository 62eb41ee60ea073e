/*
 * Runs every test with a HeapCheck listener comparing each test's heap counters.
 */
#include "tests/support/HeapCheck.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    HeapCheck::TestHeap();
    ::testing::UnitTest::GetInstance()->listeners().Append(new HeapCheck);
    return RUN_ALL_TESTS();
}
