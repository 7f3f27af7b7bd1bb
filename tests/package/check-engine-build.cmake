# SPDX-License-Identifier: MIT
# The bundled whisper.cpp was configured for the CPU choice its build asked for: tuned to this
# machine (GGML_NATIVE) unless QUORVEL_WHISPER_CPP_PORTABLE, else every x86-64 variant picked at
# run time (GGML_BACKEND_DL with GGML_CPU_ALL_VARIANTS), staged as one module per variant. The
# package script asks for the portable one.
#   cmake -DCACHE=<engine build>/CMakeCache.txt -DPORTABLE=ON|OFF -DSTAGE=<engine folder>
#         -DPACKAGE_SCRIPT=scripts/package.sh -P check-engine-build.cmake
file(STRINGS ${CACHE} settings REGEX "^GGML_(NATIVE|BACKEND_DL|CPU_ALL_VARIANTS):BOOL=")
foreach(setting IN LISTS settings)
    string(REGEX REPLACE ":BOOL=.*" "" name "${setting}")
    string(REGEX REPLACE ".*:BOOL=" "" value "${setting}")
    set(found_${name} ${value})
endforeach()

if(PORTABLE)
    set(wanted_GGML_NATIVE OFF)
    set(wanted_GGML_BACKEND_DL ON)
    set(wanted_GGML_CPU_ALL_VARIANTS ON)
else()
    set(wanted_GGML_NATIVE ON)
    set(wanted_GGML_BACKEND_DL OFF)
    set(wanted_GGML_CPU_ALL_VARIANTS OFF)
endif()
set(failures "")
foreach(name GGML_NATIVE GGML_BACKEND_DL GGML_CPU_ALL_VARIANTS)
    if(NOT DEFINED found_${name})
        string(APPEND failures "\n  ${name} is not in ${CACHE}")
    elseif(NOT found_${name} STREQUAL wanted_${name})
        string(APPEND failures "\n  ${name} is ${found_${name}}, not ${wanted_${name}}")
    endif()
endforeach()

file(GLOB variants ${STAGE}/libggml-cpu-*.so)
list(LENGTH variants variant_count)
if(PORTABLE AND variant_count LESS 2)
    string(APPEND failures "\n  ${STAGE} holds ${variant_count} CPU variants, not one per CPU kind")
elseif(NOT PORTABLE AND NOT variant_count EQUAL 0)
    string(APPEND failures "\n  a build tuned to this CPU staged CPU variants: ${variants}")
endif()

file(READ ${PACKAGE_SCRIPT} script)
string(FIND "${script}" "-DQUORVEL_WHISPER_CPP_PORTABLE=ON" portable_package)
if(portable_package EQUAL -1)
    string(APPEND failures "\n  ${PACKAGE_SCRIPT} does not build the portable engine")
endif()

if(failures)
    message(FATAL_ERROR "the bundled whisper.cpp's CPU choice (portable: ${PORTABLE}):${failures}")
endif()
message(STATUS "whisper.cpp: GGML_NATIVE=${found_GGML_NATIVE} GGML_BACKEND_DL=${found_GGML_BACKEND_DL} "
    "GGML_CPU_ALL_VARIANTS=${found_GGML_CPU_ALL_VARIANTS}, ${variant_count} CPU variants")
