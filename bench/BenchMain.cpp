#include "foundation/memory/MallocHeap.h"

#include <benchmark/benchmark.h>

// Benchmarks run on a counting heap so that each can report the framework heap's peak as a counter.
int main(int argc, char** argv)
{
    MallocHeap heap;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
