# The layering check's own test: small trees of app/ and platform/ files, each checked by
# scripts/CheckLayers.cmake with the order views, panels, controls, cards, dialogs, screens, app/Top
# on top, and platform/wince built for the device over the stand-in's platform/host/Win*.h. A sound
# tree passes; each planted fault fails the check, which names the file and the rule: an include that
# runs back up inside app/, one written from its own folder, the device's folder naming the host, and
# a source folder where the check finds no file.
# Run by ctest with: cmake -DSCRIPT=<CheckLayers.cmake> -DWORK=<scratch folder> -P LayeringCheckTests.cmake

cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/PlantedTree.cmake)

# The sound tree: a view, a panel over it, a dialog over both and app/'s own files of the ground
# and of the top; the device's calls declared by the host's stand-in and taken by the Ce layer
# through its one header.
set(sound
    "app/views/View.h|"
    "app/panels/Panel.h|#include \"app/views/View.h\""
    "app/dialogs/Dialog.cpp|#include \"app/panels/Panel.h\"\n#include \"app/Ground.h\""
    "app/screens/Screen.cpp|#include \"app/dialogs/Dialog.h\"\n#include \"app/screens/Other.h\""
    "app/Ground.h|"
    "app/Ground.cpp|#include \"app/Ground.h\""
    "app/Top.h|#include \"app/Ground.h\""
    "app/Top.cpp|#include \"app/screens/Screen.h\"\n#include \"app/Top.h\""
    "platform/host/WinTypes.h|"
    "platform/host/HostBackend.h|#include \"platform/host/WinTypes.h\""
    "platform/wince/WinApi.h|#include \"platform/host/WinTypes.h\""
    "platform/wince/CeSystem.cpp|#include \"platform/wince/WinApi.h\"")
# The libraries of the tree: app, the host's stand-in and the Ce layer over it.
set(manifest
    "app_fixture|app|app||"
    "host_fixture|platform/host|platform||platform"
    "wince_fixture|platform/wince|platform||platform")

# Each case: its name, the file planted into the sound tree with its include, and what the check
# must say. A case that plants no file checks another folder than the tree's (its include field).
set(cases
    "a view includes a screen|app/views/Planted.cpp|#include \"app/screens/Screen.h\"|the views folder may not include screens"
    "a panel includes a control|app/panels/Planted.h|#include \"app/controls/Control.h\"|the panels folder may not include controls"
    "a card includes a dialog|app/cards/Planted.cpp|#include \"app/dialogs/Dialog.h\"|the cards folder may not include dialogs"
    "a dialog includes a file of the top|app/dialogs/Planted.cpp|#include \"app/Top.h\"|may not include app/Top, which stands on top"
    "a folder outside the order|app/widgets/Planted.h|#include \"app/views/View.h\"|app/widgets: a folder of app/ that the order of its folders leaves out"
    "a file of the ground includes a folder|app/Planted.cpp|#include \"app/dialogs/Dialog.h\"|app/'s ground may not include the dialogs folder"
    "a file of the ground includes the top|app/Planted.h|#include \"app/Top.h\"|app/'s ground may not include app/Top"
    "an include written with ../|app/views/Planted.cpp|#include \"../screens/Screen.h\"|names our file from the sources' root"
    "an include written from app/|app/Planted.cpp|#include \"screens/Screen.h\"|names our file from the sources' root"
    "the Ce layer includes the host|platform/wince/Planted.cpp|#include \"platform/host/HostBackend.h\"|reaches platform/host only through platform/wince/WinApi.h"
    "the Ce layer names a call outside its header|platform/wince/Planted.h|#include \"platform/host/WinTypes.h\"|reaches platform/host only through platform/wince/WinApi.h"
    "the Ce layer's header takes more of the host|platform/wince/WinApi.h|#include \"platform/host/HostBackend.h\"|takes only the stand-in's declarations"
    "a source folder that does not exist||missing|no folder of sources"
    "a source folder without our files||empty|no source file in")

function(check_tree name planted include expected)
    set(root "${WORK}/${name}")
    string(REPLACE " " "_" root "${root}")
    file(REMOVE_RECURSE "${root}")
    marchfeud_write_tree("${root}/tree" ${sound})
    set(sources "${root}/tree")
    if(planted)
        file(WRITE "${root}/tree/${planted}" "${include}\n")
    elseif(include)
        # Another folder than the tree's: one that is not there, or an empty one.
        set(sources "${root}/${include}")
        if(include STREQUAL "empty")
            file(MAKE_DIRECTORY "${sources}")
        endif()
    endif()
    string(REPLACE ";" "\n" lines "${manifest}")
    file(WRITE "${root}/layers.txt" "${lines}\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${sources} -DMANIFEST=${root}/layers.txt
                            -DAPP_FOLDERS=views,panels,controls,cards,dialogs,screens -DAPP_TOP=Top
                            -DDEVICE_FOLDERS=platform/wince -DDEVICE_CALLS=platform/wince/WinApi.h
                            -DSTAND_IN_CALLS=platform/host/Win -P ${SCRIPT}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    marchfeud_expect_verdict("${name}" "${result}" "${output}" "${expected}")
    # A planted include is named with its file (a folder outside the order is named alone).
    if(expected AND planted AND NOT planted MATCHES "/widgets/")
        string(FIND "${output}" "${planted}: ${include}" namedFile)
        if(namedFile EQUAL -1)
            message(SEND_ERROR "${name}: the check did not name ${planted}: ${include}:\n${output}")
        endif()
    endif()
endfunction()

check_tree("the sound tree" "" "" "")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 name)
    list(GET fields 1 planted)
    list(GET fields 2 include)
    list(GET fields 3 expected)
    check_tree("${name}" "${planted}" "${include}" "${expected}")
endforeach()
