# Runs one command and checks its exit code and, when given, its exact standard output and a
# pattern its standard error must match.
#   -DCOMMAND=program|arg|...   arguments separated by "|"
#   -DWORKING_DIRECTORY=dir     where the command runs
#   -DEXPECTED_EXIT=n
#   -DEXPECTED_OUTPUT=file      optional: the exact standard output
#   -DEXPECTED_ERROR=regex      optional: a pattern standard error must match
#   -DOUTPUT_FILE=path          optional: standard output goes there (/dev/full: a full disk)
string(REPLACE "|" ";" command "${COMMAND}")
if(DEFINED OUTPUT_FILE)
    execute_process(COMMAND ${command}
        WORKING_DIRECTORY "${WORKING_DIRECTORY}"
        RESULT_VARIABLE exitCode
        OUTPUT_FILE "${OUTPUT_FILE}"
        ERROR_VARIABLE error)
    set(output "")
else()
    execute_process(COMMAND ${command}
        WORKING_DIRECTORY "${WORKING_DIRECTORY}"
        RESULT_VARIABLE exitCode
        OUTPUT_VARIABLE output
        ERROR_VARIABLE error)
endif()
if(NOT "${exitCode}" STREQUAL "${EXPECTED_EXIT}")
    message(FATAL_ERROR "exit code ${exitCode}, expected ${EXPECTED_EXIT}\nstdout:\n${output}\nstderr:\n${error}")
endif()
if(DEFINED EXPECTED_OUTPUT)
    file(READ "${EXPECTED_OUTPUT}" expected)
    if(NOT output STREQUAL expected)
        message(FATAL_ERROR "stdout differs from ${EXPECTED_OUTPUT}\ngot:\n${output}\nexpected:\n${expected}")
    endif()
endif()
if(DEFINED EXPECTED_ERROR AND NOT error MATCHES "${EXPECTED_ERROR}")
    message(FATAL_ERROR "stderr does not match ${EXPECTED_ERROR}:\n${error}")
endif()
