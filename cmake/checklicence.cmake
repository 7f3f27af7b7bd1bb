# SPDX-License-Identifier: MIT
# cmake -DSOURCE_DIR=<the project> -P checklicence.cmake
# Fails when one of the project's own source files does not say, in its first lines, that it is
# published under the MIT licence, so that a file copied out of the tree still says so.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "Give -DSOURCE_DIR=<the project folder>")
endif()

set(kTag "SPDX-License-Identifier: MIT")
# The tag is in the first few lines: after a script's #! line at most.
set(kHeadBytes 200)

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
    "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/CMakeLists.txt"
    "${SOURCE_DIR}/tests/*.cpp" "${SOURCE_DIR}/tests/*.h" "${SOURCE_DIR}/tests/*.py"
    "${SOURCE_DIR}/tests/*.sh" "${SOURCE_DIR}/tests/*CMakeLists.txt"
    "${SOURCE_DIR}/bench/*.cpp" "${SOURCE_DIR}/bench/*.h" "${SOURCE_DIR}/bench/CMakeLists.txt"
    "${SOURCE_DIR}/scripts/*.sh" "${SOURCE_DIR}/cmake/*.cmake")
file(GLOB standins RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/tests/standins/*")
list(APPEND sources ${standins} CMakeLists.txt .ci/run)

set(missing "")
foreach(source IN LISTS sources)
    if(IS_DIRECTORY "${SOURCE_DIR}/${source}")
        continue()
    endif()
    file(READ "${SOURCE_DIR}/${source}" head LIMIT ${kHeadBytes})
    string(FIND "${head}" "${kTag}" at)
    if(at EQUAL -1)
        list(APPEND missing "${source}")
    endif()
endforeach()

if(missing)
    list(JOIN missing "\n  " lines)
    message(FATAL_ERROR "These files do not start with \"${kTag}\":\n  ${lines}")
endif()
