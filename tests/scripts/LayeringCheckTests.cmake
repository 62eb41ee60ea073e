# The layering check's own test: small trees of app/ files, each checked by scripts/CheckLayers.cmake
# with the order views, panels, controls, cards, dialogs, screens. A sound tree passes; each planted
# include that runs back up inside app/ fails the check, which names the file and the rule.
# Run by ctest with: cmake -DSCRIPT=<CheckLayers.cmake> -DWORK=<scratch folder> -P LayeringCheckTests.cmake

cmake_minimum_required(VERSION 3.20)

# The sound tree: a view, a panel over it, a dialog over both and app/'s own files of the ground
# and of the top.
set(sound
    "app/views/View.h|"
    "app/panels/Panel.h|#include \"app/views/View.h\""
    "app/dialogs/Dialog.cpp|#include \"app/panels/Panel.h\"\n#include \"app/Ground.h\""
    "app/screens/Screen.cpp|#include \"app/dialogs/Dialog.h\"\n#include \"app/screens/Other.h\""
    "app/Ground.h|"
    "app/Ground.cpp|#include \"app/Ground.h\""
    "app/Top.cpp|#include \"app/screens/Screen.h\"\n#include \"app/Ground.h\"")

# Each case: its name, the file planted into the sound tree with its include, and what the check must say.
set(cases
    "a view includes a screen|app/views/Planted.cpp|#include \"app/screens/Screen.h\"|the views folder may not include screens"
    "a panel includes a control|app/panels/Planted.h|#include \"app/controls/Control.h\"|the panels folder may not include controls"
    "a card includes a dialog|app/cards/Planted.cpp|#include \"app/dialogs/Dialog.h\"|the cards folder may not include dialogs"
    "a dialog includes a file of the top|app/dialogs/Planted.cpp|#include \"app/Top.h\"|may not include app/Top, which includes app/'s folders"
    "a folder outside the order|app/widgets/Planted.h|#include \"app/views/View.h\"|app/widgets: a folder of app/ that the order of its folders leaves out")

function(check_tree name planted include expected)
    set(root "${WORK}/${name}")
    string(REPLACE " " "_" root "${root}")
    file(REMOVE_RECURSE "${root}")
    foreach(entry IN LISTS sound)
        string(FIND "${entry}" "|" bar)
        string(SUBSTRING "${entry}" 0 ${bar} path)
        math(EXPR start "${bar} + 1")
        string(SUBSTRING "${entry}" ${start} -1 text)
        file(WRITE "${root}/${path}" "${text}\n")
    endforeach()
    if(planted)
        file(WRITE "${root}/${planted}" "${include}\n")
    endif()
    file(WRITE "${root}/layers.txt" "app_fixture|app|app||\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${root} -DMANIFEST=${root}/layers.txt
                            -DAPP_FOLDERS=views,panels,controls,cards,dialogs,screens -P ${SCRIPT}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT expected)
        if(NOT result EQUAL 0)
            message(SEND_ERROR "${name}: the check failed a sound tree:\n${output}")
        endif()
        return()
    endif()
    if(result EQUAL 0)
        message(SEND_ERROR "${name}: the check passed:\n${output}")
    endif()
    string(FIND "${output}" "${planted}: ${include}" namedFile)
    if(expected MATCHES "folder of app/ that the order")
        set(namedFile 0)
    endif()
    string(FIND "${output}" "${expected}" namedRule)
    if(namedFile EQUAL -1 OR namedRule EQUAL -1)
        message(SEND_ERROR "${name}: the check did not say \"${expected}\" of ${planted}:\n${output}")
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
