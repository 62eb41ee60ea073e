# The start command's own test: scripts/run.sh in a scratch checkout whose install and build steps
# only note that they ran and whose programs note the folder they run in and their arguments.
# Started from another folder, the command runs the program asked for in the caller's folder with
# the caller's arguments as given, so that a relative --script or --log is the caller's file.
# Run by ctest with: cmake -DSCRIPT=<run.sh> -DWORK=<scratch folder> -P StartCommandTests.cmake

cmake_minimum_required(VERSION 3.20)

set(root "${WORK}/checkout")
set(caller "${WORK}/caller")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${root}/scripts" "${root}/build/app" "${caller}")
file(COPY "${SCRIPT}" DESTINATION "${root}/scripts")

function(write_step path text)
    file(WRITE "${path}" "#!/usr/bin/env bash\n${text}\n")
    file(CHMOD "${path}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()
write_step("${root}/scripts/install-deps.sh" "echo installed >> \"$STEPS\"")
write_step("${root}/scripts/build.sh" "echo \"built $* ($TARGETS)\" >> \"$STEPS\"")
foreach(program marchfeud marchfeud-ce3)
    write_step("${root}/build/app/${program}"
        "{ echo \"${program} in $(pwd -P)\"; for a in \"$@\"; do echo \"[$a]\"; done; } >> \"$STEPS\"")
endforeach()
file(REAL_PATH "${caller}" callerReal)

# Each case: its name, the arguments (a list) and the program's lines that must follow the steps.
set(steps "installed\nbuilt ${root}/build (marchfeud marchfeud-ce3 data_archives)\n")
function(check_start name expected)
    set(record "${WORK}/${name}.txt")
    file(REMOVE "${record}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env "STEPS=${record}" bash "${root}/scripts/run.sh" ${ARGN}
                    WORKING_DIRECTORY "${caller}" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT result EQUAL 0)
        message(SEND_ERROR "${name}: the start command ended with ${result}: ${out}")
        return()
    endif()
    file(READ "${record}" written)
    if(NOT written STREQUAL "${steps}${expected}")
        message(SEND_ERROR "${name}: expected\n${steps}${expected}but the steps were\n${written}")
    endif()
endfunction()

check_start(headless "marchfeud in ${callerReal}\n[--headless]\n[--script]\n[input.txt]\n[--log]\n[run.log]\n"
            --headless --script input.txt --log run.log)
check_start(ce3 "marchfeud-ce3 in ${callerReal}\n[--screen]\n[480x640]\n[a name with spaces.png]\n"
            --ce3 --screen 480x640 "a name with spaces.png")
check_start(nothing "marchfeud in ${callerReal}\n")
