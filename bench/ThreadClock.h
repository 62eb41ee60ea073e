#pragma once

// The processor time the calling thread has used, in seconds: what the benchmarks time work and
// baselines by, so that a busy machine, which preempts a long piece of work more often than a short
// baseline batch, does not skew their ratio.

#include <ctime>

inline double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}
