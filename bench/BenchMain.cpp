#include "bench/BenchHeap.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

// Benchmarks run on a counting heap so that each can report the framework heap it used (HeapMeter).
//
// The C runtime keeps the memory it is given back rather than returning it to the system at once,
// as the device's heap does: otherwise every run of a benchmark that frees a few megabytes would
// pay the host's page faults to get them back.
int main(int argc, char** argv)
{
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    BenchHeap heap;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
