#include "bench/BenchHeap.h"
#include "bench/ThreadTimedReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <malloc.h>

// Benchmarks run on a counting heap so that each can report the framework heap it used (HeapMeter).
//
// The C runtime keeps the memory it is given back rather than returning it to the system at once,
// as the device's heap does: otherwise every run of a benchmark that frees a few megabytes would
// pay the host's page faults to get them back.
//
// Every row's time is the thread's processor time (ThreadClock.h): a row timed by the wall clock
// fails the run, named on the standard error.
int main(int argc, char** argv)
{
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    BenchHeap heap;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ThreadTimedReporter reporter(*benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const std::string& name : reporter.WallClockRows())
        std::fprintf(stderr,
                     "%s: timed by the wall clock; every benchmark's time is the thread's processor time "
                     "(UseManualTime() with bench/ThreadClock.h)\n",
                     name.c_str());
    return reporter.WallClockRows().empty() ? 0 : 1;
}
