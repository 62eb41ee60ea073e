# The containers check's own test: a small tree of the device's code (app and ui, with app/host the
# host's) and its list of the files allowed the standard containers, each checked by
# scripts/CheckContainers.cmake. The sound tree passes; each planted fault fails the check, which
# names the file and what is wrong with it.
# Run by ctest with: cmake -DSCRIPT=<CheckContainers.cmake> -DWORK=<scratch folder> -P ContainersCheckTests.cmake

cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/PlantedTree.cmake)

# The sound tree: a listed file with its standard string, files on the framework's containers (one
# whose comment names a standard vector), and the host's side, which may hold what it likes.
set(sound
    "app/Listed.cpp|std::string reason = std::to_string(7)"
    "app/Framed.h|// Not a std::vector: a ValueArray.\nValueArray<Rect> stale"
    "ui/Form.cpp|PointerArray<Component> keepers"
    "app/host/Resolver.cpp|std::vector<std::string> names")
set(soundList "# The allowed files.\n\napp/Listed.cpp: a reason given here\n")

# Each case: its name, the file planted (or rewritten) with its text, the list (empty: the sound
# one), the device folders (empty: app,ui) and what the check must say.
set(cases
    "a vector in a file not listed|app/views/View.h|std::vector<Rect> changed||app/views/View.h: holds std::vector"
    "a string at the end of a line|ui/Label.h|using Text = std::string||ui/Label.h: holds std::string"
    "a listed file without one any more|app/Listed.cpp|String reason||app/Listed.cpp: listed in"
    "a listed file that is gone||||app/Gone.cpp: listed in"
    "a listed file without its reason||||each line names a file and, after a colon, its reason"
    "a check that reads no file||||no file of the device's code was read")

function(check_tree name planted text list folders expected)
    set(root "${WORK}/${name}")
    string(REPLACE " " "_" root "${root}")
    marchfeud_write_tree("${root}" ${sound})
    if(planted)
        file(WRITE "${root}/${planted}" "${text}\n")
    endif()
    if(NOT list)
        set(list "${soundList}")
    endif()
    file(WRITE "${root}/Allowed.txt" "${list}")
    if(NOT folders)
        set(folders "app,ui")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${root} -DFOLDERS=${folders} -DSKIP=app/host
                            -DLIST=${root}/Allowed.txt -P ${SCRIPT}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    marchfeud_expect_verdict("${name}" "${result}" "${output}" "${expected}")
endfunction()

check_tree("the sound tree" "" "" "" "" "")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 name)
    list(GET fields 1 planted)
    list(GET fields 2 text)
    list(GET fields 4 expected)
    set(list "")
    set(folders "")
    if(name STREQUAL "a listed file that is gone")
        set(list "${soundList}app/Gone.cpp: gone since\n")
    elseif(name STREQUAL "a listed file without its reason")
        set(list "${soundList}app/Framed.h\n")
    elseif(name STREQUAL "a check that reads no file")
        set(folders "nowhere")
    endif()
    check_tree("${name}" "${planted}" "${text}" "${list}" "${folders}" "${expected}")
endforeach()
