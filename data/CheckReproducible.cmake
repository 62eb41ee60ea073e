# Builds every archive a second time from the sources into a scratch folder and compares it
# byte for byte with the archive the build packed: the same sources must give the same bytes.
#   -DAPP=<folder of the packed archives> -DSTAGED=<folder of their staged trees> -DSCRATCH=<folder>
#   -DWAD=<tool> -DDATA=<data folder> and the generator options of Stage.cmake.
#   -DCOPIED_FROM=<build folder>, where the build's archives were copied from that build's: the
#   message says that this build's generators differ from that build's.
# An archive that differs fails the check, naming each staged file that differs.
cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE ${SCRATCH})
set(stage_options -DARTGEN=${ARTGEN} -DMAPGEN=${MAPGEN} -DSOUNDGEN=${SOUNDGEN} -DOGGENC=${OGGENC} -DFONTS=${FONTS}
    -DART=${ART})

# Prints each file that differs between the staged tree `staged` and the tree staged again `again`.
function(name_differences staged again)
    file(GLOB_RECURSE files RELATIVE ${staged} ${staged}/*)
    file(GLOB_RECURSE again_files RELATIVE ${again} ${again}/*)
    list(APPEND files ${again_files})
    list(REMOVE_DUPLICATES files)
    list(SORT files)
    foreach(file IN LISTS files)
        if(NOT EXISTS ${staged}/${file} OR NOT EXISTS ${again}/${file})
            message("  ${file} is made only once")
            continue()
        endif()
        file(SHA256 ${staged}/${file} before)
        file(SHA256 ${again}/${file} after)
        if(NOT before STREQUAL after)
            message("  ${file} differs")
        endif()
    endforeach()
endfunction()

# Packs `folder` into the scratch archive `name` and compares it with the build's; an archive that
# differs fails, after the files that differ between the build's staged tree `staged` and `folder`
# are named.
function(compare_packed name folder priority staged)
    execute_process(COMMAND ${WAD} pack ${SCRATCH}/${name}.wad ${folder} --priority ${priority}
        RESULT_VARIABLE result)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SCRATCH}/${name}.wad ${APP}/${name}.wad
        RESULT_VARIABLE differs)
    if(NOT result EQUAL 0 OR NOT differs EQUAL 0)
        name_differences(${staged} ${folder})
        if(COPIED_FROM)
            message(FATAL_ERROR "${name}.wad made by this build's generators differs from the one copied "
                "from ${COPIED_FROM}: the data depends on the compiler or options that built the generators")
        endif()
        message(FATAL_ERROR "${name}.wad came out different when built a second time")
    endif()
    if(COPIED_FROM)
        message(STATUS "${name}.wad made by this build's generators is the same as the copy")
    else()
        message(STATUS "${name}.wad is the same when built again")
    endif()
endfunction()

# Stages and packs the archive `name` again from its staged tree `stage`'s sources.
function(check name stage kind source priority)
    execute_process(COMMAND ${CMAKE_COMMAND} -DKIND=${kind} -DSOURCE=${source} -DSTAGE=${SCRATCH}/${name}
        ${stage_options} -P ${DATA}/Stage.cmake RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "staging ${name} again failed")
    endif()
    compare_packed(${name} ${SCRATCH}/${name} ${priority} ${STAGED}/${stage})
endfunction()

check(Marchfeud common common ${DATA}/common 0)
file(GLOB worlds LIST_DIRECTORIES true ${DATA}/world/Worlds/*)
foreach(world_folder IN LISTS worlds)
    if(IS_DIRECTORY ${world_folder})
        get_filename_component(world ${world_folder} NAME)
        check(${world} ${world} world ${world_folder} 1)
    endif()
endforeach()
# Wide.wad is packed from its sources as they lie, with no generator: packed again, it checks wad.
compare_packed(Wide ${DATA}/wide 9 ${DATA}/wide)
file(REMOVE_RECURSE ${SCRATCH})
