# The layering check (ctest LayeringCheck): every #include "<folder>/..." of a library's sources
# names its own layer or a layer it may use, and one its library links (directly or through the
# libraries it links). Run by ctest with:
#   cmake -DSOURCE_DIR=<repository> -DMANIFEST=<build>/layers.txt -P scripts/CheckLayers.cmake
# The manifest has one line per library, written at configure time by scripts/Checks.cmake:
#   <library>|<folder>|<its layer>|<layers it may include>|<layers its link list reaches>
# Files below a folder that another library of the manifest owns belong to that library. Every
# library's folder holds sources: a check that reads no file of one fails, as a wrong SOURCE_DIR does.
#
# Every include of our own files names them from the sources' root: one written from the file's own
# folder ("../screens/Screen.h", "views/View.h") would escape the check, and fails it.
#
# The device's calls (DEVICE_FOLDERS, DEVICE_CALLS, STAND_IN_CALLS, comma-separated folders and
# paths): the folders of the libraries built for the device name the host's stand-in (the folder of
# STAND_IN_CALLS) only in the one header DEVICE_CALLS, and there only the stand-in's declarations of
# the device's calls (the headers of that folder whose names start as STAND_IN_CALLS's last part).
#
# Inside app/, APP_FOLDERS (comma-separated, from the ground up) orders its folders and APP_TOP names
# app/'s own files on top (the stems of their file pairs, NAME.h and NAME.cpp). A file of a folder
# includes only files of its own folder, of the folders below it, and app/'s own files of the ground
# (every one not on top); a file of the ground includes no folder of app/ and no file of the top.
# app/'s own files on top stand over every folder and may include any of them. A folder of app/
# that a library of its own owns (the programs') is that library's, not one of the order.

cmake_minimum_required(VERSION 3.20)

if(NOT SOURCE_DIR OR NOT MANIFEST)
    message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=... -DMANIFEST=... -P CheckLayers.cmake")
endif()
if(NOT IS_DIRECTORY "${SOURCE_DIR}")
    message(FATAL_ERROR "${SOURCE_DIR}: no folder of sources, so the check reads no file")
endif()

# The top-level folders an include can name; includes of anything else (system and package
# headers, written with <>) are not ours to check.
set(known foundation world battle media ui platform app tools tests bench fuzz data)

file(STRINGS "${MANIFEST}" lines)
set(folders)
foreach(line IN LISTS lines)
    string(REPLACE "|" ";" fields "${line}")
    list(GET fields 1 folder)
    list(APPEND folders "${folder}")
endforeach()

string(REPLACE "," ";" deviceFolders "${DEVICE_FOLDERS}")
get_filename_component(standIn "${STAND_IN_CALLS}" DIRECTORY)
get_filename_component(standInPrefix "${STAND_IN_CALLS}" NAME)

# The folder of the manifest's library that owns `path` (the deepest folder it lies in), or "".
function(owning_folder path result)
    set(owner "")
    set(ownerLength 0)
    foreach(candidate IN LISTS folders)
        string(LENGTH "${candidate}" length)
        if(length GREATER ownerLength AND path MATCHES "^${candidate}/")
            set(owner "${candidate}")
            set(ownerLength ${length})
        endif()
    endforeach()
    set(${result} "${owner}" PARENT_SCOPE)
endfunction()

set(problems 0)
set(read 0)
foreach(line IN LISTS lines)
    string(REPLACE "|" ";" fields "${line}")
    list(LENGTH fields count)
    if(NOT count EQUAL 5)
        message("${MANIFEST}: \"${line}\" is no line of five fields")
        math(EXPR problems "${problems} + 1")
        continue()
    endif()
    list(GET fields 0 library)
    list(GET fields 1 folder)
    list(GET fields 2 layer)
    list(GET fields 3 allowed)
    list(GET fields 4 linked)
    string(REPLACE "," ";" allowed "${allowed}")
    string(REPLACE "," ";" linked "${linked}")

    # A library's layer may use itself; what it links must be allowed to it at all.
    foreach(other IN LISTS linked)
        if(NOT other STREQUAL layer AND NOT other IN_LIST allowed)
            message("${library}: links the ${other} layer, which ${layer} may not use")
            math(EXPR problems "${problems} + 1")
        endif()
    endforeach()

    set(device FALSE)
    if(folder IN_LIST deviceFolders)
        set(device TRUE)
    endif()
    set(owned 0)
    file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    foreach(source IN LISTS sources)
        # Skip the files of a deeper library's folder.
        owning_folder("${source}" owner)
        if(NOT owner STREQUAL folder)
            continue()
        endif()
        math(EXPR owned "${owned} + 1")
        file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(include IN LISTS includes)
            string(STRIP "${include}" shown)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" path "${include}")
            string(REGEX REPLACE "/.*$" "" target "${path}")
            if(NOT path MATCHES "/" OR NOT target IN_LIST known OR path MATCHES "(^|/)\\.\\.?(/|$)")
                message("${source}: ${shown}: an include names our file from the sources' root, not from its own folder")
                math(EXPR problems "${problems} + 1")
                continue()
            endif()
            if(device AND path MATCHES "^${standIn}/")
                if(NOT source STREQUAL DEVICE_CALLS)
                    message("${source}: ${shown}: ${folder} is built for the device and reaches ${standIn} only through ${DEVICE_CALLS}")
                    math(EXPR problems "${problems} + 1")
                    continue()
                elseif(NOT path MATCHES "^${standIn}/${standInPrefix}[^/]*\\.h$")
                    message("${source}: ${shown}: ${DEVICE_CALLS} takes only the stand-in's declarations of the device's calls (${standIn}/${standInPrefix}*.h)")
                    math(EXPR problems "${problems} + 1")
                    continue()
                endif()
            endif()
            if(target STREQUAL layer)
                continue()
            elseif(NOT target IN_LIST allowed)
                message("${source}: ${shown}: the ${layer} layer may not include ${target}")
                math(EXPR problems "${problems} + 1")
            elseif(NOT target IN_LIST linked)
                message("${source}: ${shown}: ${library} does not link the ${target} layer")
                math(EXPR problems "${problems} + 1")
            endif()
        endforeach()
    endforeach()
    if(owned EQUAL 0)
        message("${library}: no source file in ${SOURCE_DIR}/${folder}, so the check reads none of it")
        math(EXPR problems "${problems} + 1")
    endif()
    math(EXPR read "${read} + ${owned}")
endforeach()
if(NOT lines)
    message("${MANIFEST}: no library to check")
    math(EXPR problems "${problems} + 1")
endif()

# The order of app/'s folders.
if(APP_FOLDERS)
    string(REPLACE "," ";" appFolders "${APP_FOLDERS}")
    string(REPLACE "," ";" onTop "${APP_TOP}")
    set(includeLine "^[ \t]*#[ \t]*include[ \t]*\"app/")
    set(rank 0)
    foreach(folder IN LISTS appFolders)
        set(rank_of_${folder} ${rank})
        math(EXPR rank "${rank} + 1")
    endforeach()
    # app/'s own files: on top as APP_TOP names them, every other one of the ground.
    file(GLOB ownFiles RELATIVE "${SOURCE_DIR}/app" "${SOURCE_DIR}/app/*.h" "${SOURCE_DIR}/app/*.cpp")
    set(stems)
    foreach(own IN LISTS ownFiles)
        string(REGEX REPLACE "\\.(h|cpp)$" "" stem "${own}")
        list(APPEND stems "${stem}")
        if(stem IN_LIST onTop)
            continue()
        endif()
        file(STRINGS "${SOURCE_DIR}/app/${own}" includes REGEX "${includeLine}")
        foreach(include IN LISTS includes)
            string(STRIP "${include}" shown)
            if(include MATCHES "${includeLine}([A-Za-z0-9_]+)/")
                message("app/${own}: ${shown}: app/'s ground may not include the ${CMAKE_MATCH_1} folder, which stands above it")
                math(EXPR problems "${problems} + 1")
            elseif(include MATCHES "${includeLine}([A-Za-z0-9_]+)\\.h" AND CMAKE_MATCH_1 IN_LIST onTop)
                message("app/${own}: ${shown}: app/'s ground may not include app/${CMAKE_MATCH_1}, which stands on top")
                math(EXPR problems "${problems} + 1")
            endif()
        endforeach()
    endforeach()
    foreach(top IN LISTS onTop)
        if(NOT top IN_LIST stems)
            message("app/${top}: named on top of app/, but no file of app/")
            math(EXPR problems "${problems} + 1")
        endif()
    endforeach()
    foreach(folder IN LISTS appFolders)
        file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/app/${folder}/*.h"
             "${SOURCE_DIR}/app/${folder}/*.cpp")
        foreach(source IN LISTS sources)
            file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "${includeLine}")
            foreach(include IN LISTS includes)
                string(STRIP "${include}" shown)
                if(include MATCHES "${includeLine}([A-Za-z0-9_]+)/")
                    set(target "${CMAKE_MATCH_1}")
                    if(NOT DEFINED rank_of_${target})
                        message("${source}: ${shown}: app/${target} is no folder of the order")
                        math(EXPR problems "${problems} + 1")
                    elseif(rank_of_${target} GREATER rank_of_${folder})
                        message("${source}: ${shown}: the ${folder} folder may not include ${target}, which stands above it")
                        math(EXPR problems "${problems} + 1")
                    endif()
                elseif(include MATCHES "${includeLine}([A-Za-z0-9_]+)\\.h" AND CMAKE_MATCH_1 IN_LIST onTop)
                    message("${source}: ${shown}: the ${folder} folder may not include app/${CMAKE_MATCH_1}, which stands on top")
                    math(EXPR problems "${problems} + 1")
                endif()
            endforeach()
        endforeach()
    endforeach()
    # A folder of app/ that the order leaves out is unchecked: name it (a folder of a library of
    # its own is that library's).
    file(GLOB entries RELATIVE "${SOURCE_DIR}/app" "${SOURCE_DIR}/app/*")
    foreach(entry IN LISTS entries)
        if(IS_DIRECTORY "${SOURCE_DIR}/app/${entry}" AND NOT entry IN_LIST appFolders
           AND NOT "app/${entry}" IN_LIST folders)
            message("app/${entry}: a folder of app/ that the order of its folders leaves out")
            math(EXPR problems "${problems} + 1")
        endif()
    endforeach()
endif()

if(problems GREATER 0)
    message(FATAL_ERROR "${problems} layering problem(s)")
endif()
message("the layers hold (${read} files read)")
