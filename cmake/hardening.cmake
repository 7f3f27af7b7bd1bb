# SPDX-License-Identifier: MIT
# Debian's hardening flags, from dpkg-buildflags as a Debian package build takes them: fortified
# libc calls, the stack protector, format checks, and a read-only relocation table bound at
# start (relro, bindnow). Quorvel's programs and the bundled engine are built with them, so
# that the package carries them; the build type still chooses the optimisation and debug
# information. Left out of Debug and sanitizer builds (fortify needs optimisation) and where
# dpkg-buildflags is missing.
#
#   -DQUORVEL_HARDENING=OFF   none of them
#
# Sets QUORVEL_HARDENING_CFLAGS, QUORVEL_HARDENING_CXXFLAGS and QUORVEL_HARDENING_LDFLAGS (strings,
# empty when off) for the engine's build.

option(QUORVEL_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" ON)
set(QUORVEL_HARDENING_CFLAGS "")
set(QUORVEL_HARDENING_CXXFLAGS "")
set(QUORVEL_HARDENING_LDFLAGS "")

find_program(QUORVEL_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT QUORVEL_HARDENING OR QUORVEL_SANITIZE OR CMAKE_BUILD_TYPE STREQUAL "Debug" OR NOT QUORVEL_DPKG_BUILDFLAGS)
    return()
endif()

# One flag set of dpkg-buildflags, with every hardening feature and without the optimisation
# and debug flags, which are the build type's.
function(quorvel_buildflags name out)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all "DEB_${name}_MAINT_STRIP=-g -O2"
            ${QUORVEL_DPKG_BUILDFLAGS} --get ${name}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE flags
        OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    set(${out} "${flags}" PARENT_SCOPE)
endfunction()

quorvel_buildflags(CPPFLAGS quorvel_cppflags)
quorvel_buildflags(CFLAGS quorvel_cflags)
quorvel_buildflags(CXXFLAGS quorvel_cxxflags)
quorvel_buildflags(LDFLAGS quorvel_ldflags)
set(QUORVEL_HARDENING_CFLAGS "${quorvel_cppflags} ${quorvel_cflags}")
set(QUORVEL_HARDENING_CXXFLAGS "${quorvel_cppflags} ${quorvel_cxxflags}")
set(QUORVEL_HARDENING_LDFLAGS "${quorvel_ldflags}")
message(STATUS "Hardening: ${QUORVEL_HARDENING_CXXFLAGS} ${QUORVEL_HARDENING_LDFLAGS}")

separate_arguments(quorvel_compile UNIX_COMMAND "${QUORVEL_HARDENING_CXXFLAGS}")
separate_arguments(quorvel_link UNIX_COMMAND "${QUORVEL_HARDENING_LDFLAGS}")
add_compile_options(${quorvel_compile})
add_link_options(${quorvel_link})
