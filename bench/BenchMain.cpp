#include "bench/BenchHeap.h"

#include <benchmark/benchmark.h>

// Benchmarks run on a counting heap so that each can report the framework heap it used (HeapMeter).
int main(int argc, char** argv)
{
    BenchHeap heap;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
