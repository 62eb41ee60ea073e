# The containers check (ctest ContainersCheck): the device's code keeps its buffers in the
# framework's containers (String, PointerArray, ObjectList, ValueArray, ...), which come from the
# counting heap, because a buffer of the standard library's is invisible to the memory figure and
# to the 8 MB budget. A file of the device's code that holds a standard string or container anyway
# is listed, with its reason, in LIST; the check fails on a file that holds one and is not listed,
# on a listed file that holds none (any more), on a line of the list without its reason and on a
# check that reads no file at all. The list therefore only shrinks. Run by ctest with:
#   cmake -DSOURCE_DIR=<repository> -DFOLDERS=<device folders> -DSKIP=<folders within them that
#         are not the device's> -DLIST=<the list> -P scripts/CheckContainers.cmake
# FOLDERS and SKIP are comma-separated paths relative to SOURCE_DIR. The list has one file a line,
# "PATH: reason", PATH relative to SOURCE_DIR; empty lines and lines starting with # are skipped.

cmake_minimum_required(VERSION 3.20)

if(NOT SOURCE_DIR OR NOT FOLDERS OR NOT LIST)
    message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=... -DFOLDERS=... [-DSKIP=...] -DLIST=... -P CheckContainers.cmake")
endif()

# What holds a buffer of the standard library's: its strings, its containers and its string streams.
set(held "std::(vector|(basic_|w|u8|u16|u32)?string|deque|(forward_)?list|(multi)?(map|set)|unordered_(multi)?(map|set)|(i|o)?stringstream|to_string)([^A-Za-z0-9_]|$)")

set(problems 0)
if(NOT EXISTS "${LIST}")
    message("${LIST}: the list of the files allowed the standard containers is missing")
    math(EXPR problems "${problems} + 1")
    set(lines)
else()
    file(STRINGS "${LIST}" lines)
endif()
set(listed)
foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*(#|$)")
        continue()
    endif()
    if(NOT line MATCHES "^([^: \t]+):[ \t]*([^ \t].*)$")
        message("${LIST}: \"${line}\": each line names a file and, after a colon, its reason")
        math(EXPR problems "${problems} + 1")
        continue()
    endif()
    list(APPEND listed "${CMAKE_MATCH_1}")
endforeach()

string(REPLACE "," ";" folders "${FOLDERS}")
string(REPLACE "," ";" skipped "${SKIP}")
set(read 0)
set(seen)
set(holding)
foreach(folder IN LISTS folders)
    file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    foreach(source IN LISTS sources)
        # A folder within another (app/main within app) is read once.
        if(source IN_LIST seen)
            continue()
        endif()
        list(APPEND seen "${source}")
        set(device TRUE)
        foreach(skip IN LISTS skipped)
            if(source MATCHES "^${skip}/")
                set(device FALSE)
            endif()
        endforeach()
        if(NOT device)
            continue()
        endif()
        math(EXPR read "${read} + 1")
        file(STRINGS "${SOURCE_DIR}/${source}" found REGEX "${held}")
        set(shown)
        foreach(text IN LISTS found)
            # A comment may name them.
            if(NOT text MATCHES "^[ \t]*//" AND text MATCHES "${held}")
                string(REGEX MATCH "std::[A-Za-z0-9_]+" shown "${text}")
                break()
            endif()
        endforeach()
        if(NOT shown)
            continue()
        endif()
        list(APPEND holding "${source}")
        if(NOT source IN_LIST listed)
            message("${source}: holds ${shown}, whose buffer the memory figure does not see: the device's code "
                    "keeps to the framework's containers, or the file joins ${LIST} with its reason")
            math(EXPR problems "${problems} + 1")
        endif()
    endforeach()
endforeach()

foreach(source IN LISTS listed)
    if(NOT source IN_LIST holding)
        message("${source}: listed in ${LIST}, but no file of the device's code there holds a standard "
                "string or container: take it off the list")
        math(EXPR problems "${problems} + 1")
    endif()
endforeach()

if(read EQUAL 0)
    message("${FOLDERS}: no file of the device's code was read")
    math(EXPR problems "${problems} + 1")
endif()

if(problems GREATER 0)
    message(FATAL_ERROR "${problems} containers problem(s)")
endif()
list(LENGTH holding kept)
message("the containers rule holds: ${read} files of the device's code read, ${kept} listed with their reasons")
