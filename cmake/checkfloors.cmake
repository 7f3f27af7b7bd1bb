# SPDX-License-Identifier: MIT
# cmake -DSOURCE_DIR=<src> -P checkfloors.cmake
# Fails when the folders under <src> include each other in a loop, or when a folder includes one
# it must stay below. Each folder of src/ is a floor: it may include its own headers and those of
# floors under it, so that any floor can be read and changed without the ones above it.

# "lower upper": the lower folder never includes the upper one, even where no loop would show it.
set(kBelow
    "job pipeline"
    "job model"
    "job outputs"
    "outputs pipeline"
    "outputs model"
    "pipeline model"
    "base job"
    "base process"
    "engines pipeline"
    "settings engines"
    "tools engines")

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "Give -DSOURCE_DIR=<the src folder>")
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

file(GLOB folders LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
set(floors "")
foreach(folder IN LISTS folders)
    if(IS_DIRECTORY "${SOURCE_DIR}/${folder}")
        list(APPEND floors "${folder}")
    endif()
endforeach()

# For each floor: the other floors it includes, and one file that does it (for the message).
set(failures "")
foreach(floor IN LISTS floors)
    set(uses_${floor} "")
    file(GLOB_RECURSE files "${SOURCE_DIR}/${floor}/*.h" "${SOURCE_DIR}/${floor}/*.cpp")
    foreach(file IN LISTS files)
        file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/.*" "\\1" used "${line}")
            if(NOT used STREQUAL floor AND used IN_LIST floors)
                if(NOT used IN_LIST uses_${floor})
                    list(APPEND uses_${floor} "${used}")
                    file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
                    set(witness_${floor}_${used} "${shown}")
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()

foreach(pair IN LISTS kBelow)
    string(REPLACE " " ";" pair "${pair}")
    list(GET pair 0 lower)
    list(GET pair 1 upper)
    if(lower IN_LIST floors AND upper IN_LIST uses_${lower})
        list(APPEND failures "${lower}/ must stay below ${upper}/, but ${witness_${lower}_${upper}} includes it")
    endif()
endforeach()

# Peel off floors that include no floor still left, and floors that no floor still left includes:
# what remains are the loops (and at most the paths between them).
set(left ${floors})
set(peeled TRUE)
while(peeled)
    set(peeled FALSE)
    foreach(floor IN LISTS left)
        set(includes_left FALSE)
        set(included_by_left FALSE)
        foreach(other IN LISTS left)
            if(other IN_LIST uses_${floor})
                set(includes_left TRUE)
            endif()
            if(floor IN_LIST uses_${other})
                set(included_by_left TRUE)
            endif()
        endforeach()
        if(NOT includes_left OR NOT included_by_left)
            list(REMOVE_ITEM left "${floor}")
            set(peeled TRUE)
        endif()
    endforeach()
endwhile()
foreach(floor IN LISTS left)
    foreach(used IN LISTS uses_${floor})
        if(used IN_LIST left)
            list(APPEND failures "${floor}/ -> ${used}/ (${witness_${floor}_${used}}) is part of an include loop")
        endif()
    endforeach()
endforeach()

if(failures)
    list(JOIN failures "\n  " text)
    message(FATAL_ERROR "The folders of src/ break their floors:\n  ${text}")
endif()
list(JOIN floors " " text)
message(STATUS "The folders of src/ form no include loop: ${text}")
