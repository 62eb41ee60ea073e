#pragma once

// The display of a benchmark program's rows (the one --benchmark_format asks for), which notes
// every row not timed by the thread's processor time: a row of a benchmark registered without
// UseManualTime() reports the wall clock's time. BenchMain fails the run when there was one, so
// that scripts/bench-smoke.sh, which runs every benchmark, fails with it.

#include <benchmark/benchmark.h>

#include <set>
#include <string>
#include <vector>

class ThreadTimedReporter : public benchmark::BenchmarkReporter
{
public:
    // Shows the rows through `display`, which stays the caller's.
    explicit ThreadTimedReporter(benchmark::BenchmarkReporter& display);

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    // The benchmarks whose rows the wall clock timed, by name, each once.
    const std::set<std::string>& WallClockRows() const { return wallClock; }

private:
    benchmark::BenchmarkReporter& display;
    std::set<std::string> wallClock;
};
