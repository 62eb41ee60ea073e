# Run after a test executable is built: lists its tests and writes one ctest test per suite, which
# runs the whole suite in one process (--gtest_filter=Suite.*). Starting a process per test case
# cost many times what the tests themselves take.
#
# Expects TEST_EXECUTABLE, TEST_PREFIX (may be empty), TEST_ENVIRONMENT (may be empty) and
# CTEST_FILE.

execute_process(
    COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
    OUTPUT_VARIABLE listing
    RESULT_VARIABLE result
    TIMEOUT 60)
if(NOT result EQUAL 0)
    file(REMOVE "${CTEST_FILE}")
    message(FATAL_ERROR "${TEST_EXECUTABLE} could not list its tests (${result}):\n${listing}")
endif()

set(script "")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
    # Suites start in the first column and end in a dot; typed and value-parameterised suites carry
    # a comment after it. Test names are indented.
    if(line MATCHES "^([^ #][^ ]*)\\.")
        set(suite "${CMAKE_MATCH_1}")
        if(suite MATCHES "^DISABLED_|/DISABLED_")
            continue()
        endif()
        set(name "${TEST_PREFIX}${suite}")
        string(APPEND script "add_test([=[${name}]=] [=[${TEST_EXECUTABLE}]=] [=[--gtest_filter=${suite}.*]=])\n")
        if(TEST_ENVIRONMENT)
            string(APPEND script "set_tests_properties([=[${name}]=] PROPERTIES ENVIRONMENT [=[${TEST_ENVIRONMENT}]=])\n")
        endif()
    endif()
endforeach()
file(WRITE "${CTEST_FILE}" "${script}")
