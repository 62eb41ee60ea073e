#pragma once

// The processor time the calling thread has used, in seconds: what every benchmark's time is, so
// that a busy machine, which preempts a long piece of work more often than a short baseline batch,
// does not skew their ratio. Every benchmark is registered with UseManualTime() and hands the
// benchmark this time (through BaselineRun, or IterationClock for one without a baseline); BenchMain
// fails a run whose rows are timed otherwise, by the wall clock.

#include <ctime>

inline double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}
