# The layering check (ctest LayeringCheck): every #include "<folder>/..." of a library's sources
# names its own layer or a layer it may use, and one its library links (directly or through the
# libraries it links). Run by ctest with:
#   cmake -DSOURCE_DIR=<repository> -DMANIFEST=<build>/layers.txt -P scripts/CheckLayers.cmake
# The manifest has one line per library, written at configure time by the root CMakeLists.txt:
#   <library>|<folder>|<its layer>|<layers it may include>|<layers its link list reaches>
# Files below a folder that another library of the manifest owns belong to that library.
#
# Inside app/, APP_FOLDERS (comma-separated, from the ground up) orders its folders: a file of a
# folder includes only files of its own folder, of the folders below it, and app/'s own files of the
# ground (those whose file pair, NAME.h and NAME.cpp, includes no folder of app/). app/'s own files
# that include a folder stand on top of every folder and may include any of them. A folder of app/
# that a library of its own owns (the programs') is that library's, not one of the order.

cmake_minimum_required(VERSION 3.20)

if(NOT SOURCE_DIR OR NOT MANIFEST)
    message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=... -DMANIFEST=... -P CheckLayers.cmake")
endif()

# The top-level folders an include can name; includes of anything else (system and package
# headers) are not ours to check.
set(known foundation world battle media ui platform app tools tests bench fuzz data)

file(STRINGS "${MANIFEST}" lines)
set(folders)
foreach(line IN LISTS lines)
    string(REPLACE "|" ";" fields "${line}")
    list(GET fields 1 folder)
    list(APPEND folders "${folder}")
endforeach()

set(problems 0)
foreach(line IN LISTS lines)
    string(REPLACE "|" ";" fields "${line}")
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

    file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    foreach(source IN LISTS sources)
        # Skip the files of a deeper library's folder.
        set(owned TRUE)
        foreach(deeper IN LISTS folders)
            string(LENGTH "${deeper}" deeperLength)
            string(LENGTH "${folder}" folderLength)
            if(deeperLength GREATER folderLength AND source MATCHES "^${deeper}/")
                set(owned FALSE)
            endif()
        endforeach()
        if(NOT owned)
            continue()
        endif()
        file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[A-Za-z0-9_]+/")
        foreach(include IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([A-Za-z0-9_]+)/.*$" "\\1" target "${include}")
            if(NOT target IN_LIST known OR target STREQUAL layer)
                continue()
            endif()
            string(STRIP "${include}" shown)
            if(NOT target IN_LIST allowed)
                message("${source}: ${shown}: the ${layer} layer may not include ${target}")
                math(EXPR problems "${problems} + 1")
            elseif(NOT target IN_LIST linked)
                message("${source}: ${shown}: ${library} does not link the ${target} layer")
                math(EXPR problems "${problems} + 1")
            endif()
        endforeach()
    endforeach()
endforeach()

# The order of app/'s folders.
if(APP_FOLDERS)
    string(REPLACE "," ";" appFolders "${APP_FOLDERS}")
    set(includeLine "^[ \t]*#[ \t]*include[ \t]*\"app/")
    # app/'s own files on top: a pair of which a file includes a folder of app/.
    file(GLOB ownFiles RELATIVE "${SOURCE_DIR}/app" "${SOURCE_DIR}/app/*.h" "${SOURCE_DIR}/app/*.cpp")
    set(onTop)
    foreach(own IN LISTS ownFiles)
        file(STRINGS "${SOURCE_DIR}/app/${own}" includes REGEX "${includeLine}[A-Za-z0-9_]+/")
        if(includes)
            string(REGEX REPLACE "\\.(h|cpp)$" "" stem "${own}")
            list(APPEND onTop "${stem}")
        endif()
    endforeach()
    set(rank 0)
    foreach(folder IN LISTS appFolders)
        set(rank_of_${folder} ${rank})
        math(EXPR rank "${rank} + 1")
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
                elseif(include MATCHES "${includeLine}([A-Za-z0-9_]+)\\.h")
                    if(CMAKE_MATCH_1 IN_LIST onTop)
                        message("${source}: ${shown}: the ${folder} folder may not include app/${CMAKE_MATCH_1}, which includes app/'s folders")
                        math(EXPR problems "${problems} + 1")
                    endif()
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
message("the layers hold")
