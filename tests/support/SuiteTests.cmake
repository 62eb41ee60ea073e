# Run after a test executable is built: lists its tests and writes one ctest test per suite, which
# runs the whole suite in one process (--gtest_filter=Suite.*). Starting a process per test case
# cost many times what the tests themselves take. The long suites are the exception: each of their
# cases is a ctest test of its own ("Suite.Case"), so that they run side by side, and each carries
# a cost that makes ctest start them before the others (a fresh build folder has no times from an
# earlier run to order the tests by, and a long test started last ends the run late).
#
# Expects TEST_EXECUTABLE, TEST_PREFIX (may be empty), TEST_ENVIRONMENT (may be empty), CTEST_FILE
# and LONG_SUITES (the long suites' names separated by commas; may be empty).

cmake_minimum_required(VERSION 3.20)

execute_process(
    COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
    OUTPUT_VARIABLE listing
    RESULT_VARIABLE result
    TIMEOUT 60)
if(NOT result EQUAL 0)
    file(REMOVE "${CTEST_FILE}")
    message(FATAL_ERROR "${TEST_EXECUTABLE} could not list its tests (${result}):\n${listing}")
endif()

string(REPLACE "," ";" long_suites "${LONG_SUITES}")
set(script "")
function(add_one name filter cost)
    string(APPEND script "add_test([=[${name}]=] [=[${TEST_EXECUTABLE}]=] [=[--gtest_filter=${filter}]=])\n")
    if(TEST_ENVIRONMENT)
        string(APPEND script "set_tests_properties([=[${name}]=] PROPERTIES ENVIRONMENT [=[${TEST_ENVIRONMENT}]=])\n")
    endif()
    if(cost)
        string(APPEND script "set_tests_properties([=[${name}]=] PROPERTIES COST ${cost})\n")
    endif()
    set(script "${script}" PARENT_SCOPE)
endfunction()

set(suite "")
set(long FALSE)
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
    # Suites start in the first column and end in a dot; typed and value-parameterised suites carry
    # a comment after it. Test names are indented, a parameterised one followed by its comment.
    if(line MATCHES "^([^ #][^ ]*)\\.")
        set(suite "${CMAKE_MATCH_1}")
        set(long FALSE)
        if(suite MATCHES "^DISABLED_|/DISABLED_")
            set(suite "")
        elseif(suite IN_LIST long_suites)
            set(long TRUE)
        else()
            add_one("${TEST_PREFIX}${suite}" "${suite}.*" "")
        endif()
    elseif(long AND line MATCHES "^  ([^ #]+)")
        set(case "${CMAKE_MATCH_1}")
        if(NOT case MATCHES "^DISABLED_")
            add_one("${TEST_PREFIX}${suite}.${case}" "${suite}.${case}" 1000)
        endif()
    endif()
endforeach()
file(WRITE "${CTEST_FILE}" "${script}")
