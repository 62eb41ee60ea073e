/*
 * Passes every call on to the wrapped display unchanged; ReportRuns first records, once by name,
 * each row whose time type is not manual time, for WallClockRows.
 */
#include "bench/ThreadTimedReporter.h"

ThreadTimedReporter::ThreadTimedReporter(benchmark::BenchmarkReporter& display) : display(display) {}

bool ThreadTimedReporter::ReportContext(const Context& context)
{
    return display.ReportContext(context);
}

void ThreadTimedReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs)
        if (run.run_name.time_type != "manual_time")
            wallClock.insert(run.benchmark_name());
    display.ReportRuns(runs);
}

void ThreadTimedReporter::Finalize()
{
    display.Finalize();
}
