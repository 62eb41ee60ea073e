/*
 * Writes the score and turn as one six-byte run, and adds to the score with clamping instead of
 * overflow.
 */
#include "world/people/ScoreRecord.h"

#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"

#include <limits>

void ScoreRecord::Read(InStream& stream)
{
    // The unsigned read is cast back, so a stored negative score keeps its sign.
    score = i32(stream.ReadU32());
    turn = stream.ReadU16();
}

void ScoreRecord::Write(OutStream& stream) const
{
    stream.WriteRun(6, [this](u8* at) { return StoreU16(StoreU32(at, u32(score)), turn); });
}

void ScoreRecord::AddScore(i32 amount)
{
    // The sum is taken in 64 bits so the clamp sees the true value: the i32 maximum plus 1 stays
    // at the maximum rather than wrapping.
    i64 sum = i64(score) + amount;
    if (sum > std::numeric_limits<i32>::max())
        sum = std::numeric_limits<i32>::max();
    if (sum < std::numeric_limits<i32>::min())
        sum = std::numeric_limits<i32>::min();
    score = i32(sum);
}
