# The checks of our own code that run as tests: the layering (LayeringCheck, CheckLayers.cmake),
# the device's containers (ContainersCheck, CheckContainers.cmake) and the formatting (FormatCheck,
# check-format.sh).

# The layers, in the order they stand, and what each may include. When a layer arrives or a
# library moves, change this table and docs/ARCHITECTURE.md together.
# The app folder holds the game's library (app), which links no platform: on the device it is
# taken as it is, while the host stands in for the device beneath it. The programs' entry points
# (app/main, one library per program and its platform) and the host's side of the programs (app/host:
# the script resolvers and the host's main) are the program layer, which may use the platform too.
# Each is read against its own link list, so app/ linking or including the platform fails.
set(layer_libraries foundation media world battle ui host_files platform_host platform_wince platform_wince_ce3
                    app marchfeud_main marchfeud-ce3_main app_host)
set(layer_of_foundation foundation)
set(layer_of_world world)
set(layer_of_battle battle)
set(layer_of_media media)
set(layer_of_ui ui)
set(layer_of_host_files platform)
set(layer_of_platform_host platform)
set(layer_of_platform_wince platform)
set(layer_of_platform_wince_ce3 platform)
set(layer_of_app app)
set(layer_of_marchfeud_main program)
set(layer_of_marchfeud-ce3_main program)
set(layer_of_app_host program)
set(folder_of_host_files platform/host/files)
set(folder_of_platform_host platform/host)
set(folder_of_platform_wince platform/wince)
set(folder_of_platform_wince_ce3 platform/wince)
set(folder_of_marchfeud_main app/main)
set(folder_of_marchfeud-ce3_main app/main)
set(folder_of_app_host app/host)
set(may_use_foundation "")
set(may_use_world foundation media)
set(may_use_battle foundation world media)
set(may_use_media foundation)
set(may_use_ui foundation media)
set(may_use_platform foundation media ui)
set(may_use_app foundation world battle media ui)
set(may_use_program foundation world battle media ui platform app)
# Inside app/, its folders from the ground up (docs/ARCHITECTURE.md, "Inside app/"): a file of one
# may include only its own folder, the folders below it and app/'s own files of the ground. app/'s
# own files on top, which include its folders, by the stems of their file pairs: every other file of
# app/'s own is of the ground and includes no folder of app/ and no file of the top.
set(app_folders views panels controls cards dialogs screens)
set(app_top DefinitionForms GameApplicationFront GameApplicationWorld GameBattleHost GameClasses GameHooks
            GameScreensHost GameSessionHost)
# The device's calls, which the Ce classes and the programs' entry points are written against: the
# system declares them on the device, the host's stand-in (platform/host/Win*.h) here. The folders
# built for the device name the stand-in only in the one header that chooses between the two, and
# there only its declarations of those calls.
set(device_libraries platform_wince platform_wince_ce3 marchfeud_main marchfeud-ce3_main)
set(device_calls platform/wince/WinApi.h)
set(stand_in_calls platform/host/Win)

# The layers a library reaches through its link list, its own and those of what it links.
function(marchfeud_linked_layers library result)
    marchfeud_link_closure(${library} reached)
    set(layers)
    foreach(current IN LISTS reached)
        if(DEFINED layer_of_${current})
            list(APPEND layers ${layer_of_${current}})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES layers)
    set(${result} ${layers} PARENT_SCOPE)
endfunction()

# The folder of each library of the table.
function(marchfeud_layer_folder library result)
    set(folder ${layer_of_${library}})
    if(DEFINED folder_of_${library})
        set(folder ${folder_of_${library}})
    endif()
    set(${result} ${folder} PARENT_SCOPE)
endfunction()

set(manifest "")
set(device_folders)
foreach(library IN LISTS layer_libraries)
    if(NOT TARGET ${library})
        message(FATAL_ERROR "the layering table names ${library}, which is no library")
    endif()
    set(layer ${layer_of_${library}})
    marchfeud_layer_folder(${library} folder)
    if(library IN_LIST device_libraries)
        list(APPEND device_folders ${folder})
    endif()
    marchfeud_linked_layers(${library} linked)
    string(REPLACE ";" "," allowed "${may_use_${layer}}")
    string(REPLACE ";" "," linked "${linked}")
    string(APPEND manifest "${library}|${folder}|${layer}|${allowed}|${linked}\n")
endforeach()
file(WRITE "${CMAKE_BINARY_DIR}/layers.txt" "${manifest}")
list(REMOVE_DUPLICATES device_folders)
string(REPLACE ";" "," device_folders "${device_folders}")
string(REPLACE ";" "," app_folders "${app_folders}")
string(REPLACE ";" "," app_top "${app_top}")
add_test(NAME LayeringCheck
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DMANIFEST=${CMAKE_BINARY_DIR}/layers.txt
                 -DAPP_FOLDERS=${app_folders} -DAPP_TOP=${app_top} -DDEVICE_FOLDERS=${device_folders}
                 -DDEVICE_CALLS=${device_calls} -DSTAND_IN_CALLS=${stand_in_calls}
                 -P ${CMAKE_SOURCE_DIR}/scripts/CheckLayers.cmake)

# The device's code: what the programs' entry points link, without the host's stand-in for the
# device (on the device platform_wince takes the system's calls). Its buffers are the framework's
# containers but in the files scripts/StandardContainers.txt lists with their reasons
# (ContainersCheck, CheckContainers.cmake); a folder of another library within one of its folders
# (app/host) is not the device's.
set(host_libraries platform_host host_files)
set(device_code_libraries)
foreach(program marchfeud_main marchfeud-ce3_main)
    marchfeud_link_closure(${program} reached)
    foreach(library IN LISTS reached)
        if(library IN_LIST layer_libraries AND NOT library IN_LIST host_libraries)
            list(APPEND device_code_libraries ${library})
        endif()
    endforeach()
endforeach()
set(device_code_folders)
set(other_folders)
foreach(library IN LISTS layer_libraries)
    marchfeud_layer_folder(${library} folder)
    if(library IN_LIST device_code_libraries)
        list(APPEND device_code_folders ${folder})
    else()
        list(APPEND other_folders ${folder})
    endif()
endforeach()
list(REMOVE_DUPLICATES device_code_folders)
set(device_code_skipped)
foreach(other IN LISTS other_folders)
    foreach(folder IN LISTS device_code_folders)
        if(other MATCHES "^${folder}/")
            list(APPEND device_code_skipped ${other})
        endif()
    endforeach()
endforeach()
string(REPLACE ";" "," device_code_folders "${device_code_folders}")
string(REPLACE ";" "," device_code_skipped "${device_code_skipped}")
add_test(NAME ContainersCheck
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DFOLDERS=${device_code_folders}
                 -DSKIP=${device_code_skipped} -DLIST=${CMAKE_SOURCE_DIR}/scripts/StandardContainers.txt
                 -P ${CMAKE_SOURCE_DIR}/scripts/CheckContainers.cmake)

find_program(MARCHFEUD_CLANG_FORMAT NAMES clang-format clang-format-14)
if(MARCHFEUD_CLANG_FORMAT)
    add_test(NAME FormatCheck COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-format.sh ${MARCHFEUD_CLANG_FORMAT})
else()
    message(WARNING "clang-format was not found: no FormatCheck (scripts/install-deps.sh installs it)")
endif()
