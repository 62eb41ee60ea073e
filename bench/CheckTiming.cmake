# The benchmarks' timing check (ctest BenchTimingCheck): every row's time is the thread's processor
# time. A benchmark program fails a run with a row timed by the wall clock (BenchMain), which the
# fixture program plants beside a row timed as every benchmark's is; and no benchmark source reads a
# wall clock. Run by ctest with:
#   cmake -DPROGRAM=<bench_timing_fixture> -DSOURCES=<bench folder> -P CheckTiming.cmake

cmake_minimum_required(VERSION 3.20)

if(NOT PROGRAM OR NOT SOURCES)
    message(FATAL_ERROR "usage: cmake -DPROGRAM=... -DSOURCES=... -P CheckTiming.cmake")
endif()

set(problems 0)
# Each case: the rows run, whether the run must pass, and the row the failure must name.
foreach(case "ThreadTimed|pass|" "WallClockTimed|fail|WallClockTimed" ".|fail|WallClockTimed")
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 filter)
    list(GET fields 1 outcome)
    list(GET fields 2 named)
    execute_process(COMMAND ${PROGRAM} --benchmark_filter=${filter} RESULT_VARIABLE result OUTPUT_VARIABLE output
                    ERROR_VARIABLE errors)
    if(outcome STREQUAL "pass" AND NOT result EQUAL 0)
        message("rows ${filter}: a run of rows timed by the thread's processor time failed:\n${output}${errors}")
        math(EXPR problems "${problems} + 1")
    elseif(outcome STREQUAL "fail")
        string(FIND "${errors}" "${named}" at)
        string(FIND "${errors}" "ThreadTimed" sound)
        if(result EQUAL 0 OR at EQUAL -1 OR NOT sound EQUAL -1)
            message("rows ${filter}: the run did not fail naming ${named} alone:\n${output}${errors}")
            math(EXPR problems "${problems} + 1")
        endif()
    endif()
endforeach()

# Times come from bench/ThreadClock.h: a wall clock read anywhere in the benchmarks fails.
file(GLOB sources "${SOURCES}/*.cpp" "${SOURCES}/*.h")
set(read 0)
foreach(source IN LISTS sources)
    math(EXPR read "${read} + 1")
    file(STRINGS "${source}" clocks REGEX "steady_clock|system_clock|high_resolution_clock|CLOCK_MONOTONIC|CLOCK_REALTIME|gettimeofday")
    foreach(line IN LISTS clocks)
        string(STRIP "${line}" line)
        message("${source}: ${line}: reads the wall clock; benchmarks time by the thread's processor time")
        math(EXPR problems "${problems} + 1")
    endforeach()
endforeach()
if(read EQUAL 0)
    message("${SOURCES}: no benchmark source to read")
    math(EXPR problems "${problems} + 1")
endif()

if(problems GREATER 0)
    message(FATAL_ERROR "${problems} timing problem(s)")
endif()
message("every row is timed by the thread's processor time (${read} sources read)")
