# Builds every archive a second time from the sources into a scratch folder and compares it
# byte for byte with the archive the build packed: the same sources must give the same bytes.
#   -DAPP=<folder of the packed archives> -DSCRATCH=<folder> -DWAD=<tool> -DDATA=<data folder>
#   and the generator options of Stage.cmake.
cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE ${SCRATCH})
set(stage_options -DARTGEN=${ARTGEN} -DMAPGEN=${MAPGEN} -DSOUNDGEN=${SOUNDGEN} -DOGGENC=${OGGENC} -DFONTS=${FONTS}
    -DART=${ART})

function(check name kind source priority)
    execute_process(COMMAND ${CMAKE_COMMAND} -DKIND=${kind} -DSOURCE=${source} -DSTAGE=${SCRATCH}/${name}
        ${stage_options} -P ${DATA}/Stage.cmake RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "staging ${name} again failed")
    endif()
    execute_process(COMMAND ${WAD} pack ${SCRATCH}/${name}.wad ${SCRATCH}/${name} --priority ${priority}
        RESULT_VARIABLE result)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SCRATCH}/${name}.wad ${APP}/${name}.wad
        RESULT_VARIABLE differs)
    if(NOT result EQUAL 0 OR NOT differs EQUAL 0)
        message(FATAL_ERROR "${name}.wad came out different when built a second time")
    endif()
    message(STATUS "${name}.wad is the same when built again")
endfunction()

check(Marchfeud common ${DATA}/common 0)
file(GLOB worlds LIST_DIRECTORIES true ${DATA}/world/Worlds/*)
foreach(world_folder IN LISTS worlds)
    if(IS_DIRECTORY ${world_folder})
        get_filename_component(world ${world_folder} NAME)
        check(${world} world ${world_folder} 1)
    endif()
endforeach()
file(REMOVE_RECURSE ${SCRATCH})
