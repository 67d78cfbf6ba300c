# SPDX-FileCopyrightText: 2026 The Kryolana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the asset maker into a fresh folder and fails unless every file it makes is
# byte-identical to the one kept in the repository, and no kept file is missing.
#   cmake -DMAKE_ASSETS=<program> -DDATA=<data> -DICONS=<icons> -DOUT=<scratch> -P CheckAssets.cmake

file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${MAKE_ASSETS} ${OUT}/data ${OUT}/icons
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "make_assets failed: ${result}")
endif()

set(failures "")
foreach(pair "data;${DATA}" "icons;${ICONS}")
    list(GET pair 0 made)
    list(GET pair 1 kept)
    file(GLOB made_files RELATIVE ${OUT}/${made} ${OUT}/${made}/*)
    if(made_files STREQUAL "")
        list(APPEND failures "make_assets made nothing in ${made}")
    endif()
    foreach(name IN LISTS made_files)
        if(NOT EXISTS ${kept}/${name})
            list(APPEND failures "${kept}/${name} is not in the repository")
            continue()
        endif()
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${made}/${name} ${kept}/${name}
                        RESULT_VARIABLE different)
        if(NOT different EQUAL 0)
            list(APPEND failures "${kept}/${name} differs from what make_assets makes now")
        endif()
    endforeach()
endforeach()

if(failures)
    list(JOIN failures "\n  " text)
    message(FATAL_ERROR "Assets out of date (run make_assets into data/ and packaging/icons/):\n  ${text}")
endif()
file(REMOVE_RECURSE ${OUT})
