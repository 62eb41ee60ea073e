# Stages one archive's tree: copies the sources and runs the generators into the copy. Used by
# the data build and by the data_reproducible test, which stages a second time and compares.
#   -DKIND=common|world -DSOURCE=<source folder> -DSTAGE=<tree to make> -DARTGEN=<tool>
#   -DMAPGEN=<tool> -DSOUNDGEN=<tool> -DOGGENC=<oggenc> -DFONTS=<folder> -DART=<data/art>
# For a world, SOURCE is data/world/Worlds/<World> and the tree gets Worlds/<World> below STAGE.
cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE ${STAGE})
if(KIND STREQUAL "common")
    set(target ${STAGE})
    set(art_command system)
else()
    get_filename_component(world ${SOURCE} NAME)
    set(target ${STAGE}/Worlds/${world})
    set(art_command world)
endif()
file(MAKE_DIRECTORY ${target})
# Notes for data authors (README.md) stay out of the archives.
file(COPY ${SOURCE}/ DESTINATION ${target} PATTERN "README.md" EXCLUDE)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${output}")
    endif()
endfunction()

if(KIND STREQUAL "world")
    file(GLOB map_plans ${target}/Maps/*/Map.dat)
    list(SORT map_plans)
    foreach(map_plan IN LISTS map_plans)
        get_filename_component(map_folder ${map_plan} DIRECTORY)
        run(${MAPGEN} ${map_plan} ${map_folder})
    endforeach()
endif()
run(${ARTGEN} ${art_command} ${target} --fonts ${FONTS} --sources ${ART})
if(KIND STREQUAL "world")
    # The music is synthesised as WAV into a scratch folder and encoded to Ogg Vorbis with a fixed
    # stream serial, so that the same music gives the same bytes.
    set(scratch ${STAGE}.music)
    file(REMOVE_RECURSE ${scratch})
    run(${SOUNDGEN} ${target} ${scratch} ${ART}/music/Themes.txt)
    file(GLOB themes ${scratch}/*.wav)
    list(SORT themes)
    foreach(theme IN LISTS themes)
        get_filename_component(name ${theme} NAME_WE)
        run(${OGGENC} -Q -q -1 --serial 1 -o ${target}/Sounds/Music/${name}.ogg ${theme})
    endforeach()
    file(REMOVE_RECURSE ${scratch})
endif()
