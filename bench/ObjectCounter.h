#pragma once

// Counts what the program allocates with new (objects, which the framework heap does not see):
// the benchmarks replace the global operator new and delete with ones that keep live bytes, a
// peak that each benchmark restarts, and the number of allocations.

#include "foundation/Types.h"

namespace ObjectCounter
{
u64 Live();
u64 Peak();
u64 Allocations();
// The peak starts again from the bytes live now.
void RestartPeak();
} // namespace ObjectCounter
