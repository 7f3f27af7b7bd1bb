# SPDX-License-Identifier: MIT
# whisper.cpp's `whisper-cli`, built from one pinned release and shipped beside Quorvel, so a
# fresh machine transcribes with nothing else to install. It is built as a project of its own
# (its options and warnings stay out of ours) and staged with its libraries and the Silero
# voice-activity model into one folder that is both the build tree's engine folder and what
# is installed into QUORVEL_ENGINE_DIR.
#
#   -DQUORVEL_BUNDLE_WHISPER_CPP=OFF   build no engine; the system's whisper-cli is used
#   -DQUORVEL_WHISPER_CPP_SOURCE=PATH  the release as a tarball or an unpacked folder (by
#                                      default ../shared's tarball when it exists, else the
#                                      public repository at the pinned commit)
#   -DQUORVEL_WHISPER_CPP_PORTABLE=ON  every CPU variant, picked at run time (the package);
#                                      OFF tunes the engine to this machine's CPU

option(QUORVEL_BUNDLE_WHISPER_CPP "Build whisper.cpp's whisper-cli and ship it with Quorvel" ON)
option(QUORVEL_WHISPER_CPP_PORTABLE "Build whisper.cpp for any x86-64 CPU (run-time selection) instead of this one" OFF)

set(QUORVEL_WHISPER_CPP_VERSION 1.9.3)
set(QUORVEL_WHISPER_CPP_REPOSITORY https://github.com/ggml-org/whisper.cpp.git)
set(QUORVEL_WHISPER_CPP_COMMIT 371b5a7561823ab2bb32142d2751e35e7534727b)
# Of `git archive --prefix=whisper.cpp-1.9.3/` at that commit.
set(QUORVEL_WHISPER_CPP_TARBALL_SHA256 e0f7cc089531c32738c57c51dbe5ae14337c6781a59daf2d6411e7c0838671fd)
set(QUORVEL_VAD_MODEL_SOURCE models/for-tests-silero-v6.2.0-ggml.bin)

# Installed into a private folder of its own: the program, its libraries and the
# voice-activity model. The code finds it relative to its own program (see toollocator.cpp).
# Not under lib/: the libraries are no one else's, so the loader's cache needs no update.
set(QUORVEL_ENGINE_DIR ${CMAKE_INSTALL_LIBEXECDIR}/quorvel)
set(QUORVEL_ENGINE_PROGRAM whisper-cli)
set(QUORVEL_VAD_MODEL ggml-silero-v6.2.0.bin)
set(QUORVEL_ENGINE_STAGE ${PROJECT_BINARY_DIR}/engine)

if(NOT QUORVEL_BUNDLE_WHISPER_CPP)
    return()
endif()

set(quorvel_shared_tarball ${PROJECT_SOURCE_DIR}/../shared/third-party/whisper.cpp-${QUORVEL_WHISPER_CPP_VERSION}.tar.gz)
if(EXISTS ${quorvel_shared_tarball})
    get_filename_component(quorvel_shared_tarball ${quorvel_shared_tarball} REALPATH)
    set(quorvel_default_source ${quorvel_shared_tarball})
else()
    set(quorvel_default_source "")
endif()
set(QUORVEL_WHISPER_CPP_SOURCE "${quorvel_default_source}" CACHE STRING
    "whisper.cpp ${QUORVEL_WHISPER_CPP_VERSION} as a tarball or a folder; empty: clone the public repository")

if(QUORVEL_WHISPER_CPP_SOURCE STREQUAL "")
    set(quorvel_fetch GIT_REPOSITORY ${QUORVEL_WHISPER_CPP_REPOSITORY} GIT_TAG ${QUORVEL_WHISPER_CPP_COMMIT}
        GIT_SHALLOW OFF GIT_PROGRESS ON)
    message(STATUS "whisper.cpp: ${QUORVEL_WHISPER_CPP_REPOSITORY} at ${QUORVEL_WHISPER_CPP_COMMIT}")
elseif(IS_DIRECTORY ${QUORVEL_WHISPER_CPP_SOURCE})
    set(quorvel_fetch SOURCE_DIR ${QUORVEL_WHISPER_CPP_SOURCE})
    message(STATUS "whisper.cpp: the folder ${QUORVEL_WHISPER_CPP_SOURCE}")
elseif(EXISTS ${QUORVEL_WHISPER_CPP_SOURCE})
    set(quorvel_fetch URL ${QUORVEL_WHISPER_CPP_SOURCE} URL_HASH SHA256=${QUORVEL_WHISPER_CPP_TARBALL_SHA256})
    message(STATUS "whisper.cpp: ${QUORVEL_WHISPER_CPP_SOURCE}")
else()
    message(FATAL_ERROR "QUORVEL_WHISPER_CPP_SOURCE names nothing: ${QUORVEL_WHISPER_CPP_SOURCE}")
endif()

if(QUORVEL_WHISPER_CPP_PORTABLE)
    set(quorvel_cpu_args -DGGML_NATIVE:BOOL=OFF -DGGML_BACKEND_DL:BOOL=ON -DGGML_CPU_ALL_VARIANTS:BOOL=ON)
else()
    set(quorvel_cpu_args -DGGML_NATIVE:BOOL=ON -DGGML_BACKEND_DL:BOOL=OFF -DGGML_CPU_ALL_VARIANTS:BOOL=OFF)
endif()

find_program(QUORVEL_STRIP NAMES ${CMAKE_STRIP} strip REQUIRED)

# Under make, the engine's build shares the job slots of ours (`--parallel N` counts for both).
if(CMAKE_GENERATOR MATCHES "Makefiles")
    set(quorvel_engine_build $(MAKE) whisper-cli)
else()
    set(quorvel_engine_build ${CMAKE_COMMAND} --build <BINARY_DIR> --target whisper-cli)
endif()

include(ExternalProject)
# Cache arguments, not command-line ones: $ORIGIN must reach the linker unexpanded.
ExternalProject_Add(whisper_cpp
    ${quorvel_fetch}
    PREFIX ${PROJECT_BINARY_DIR}/whisper.cpp
    CMAKE_CACHE_ARGS
        -DCMAKE_BUILD_TYPE:STRING=Release
        -DCMAKE_CXX_COMPILER:FILEPATH=${CMAKE_CXX_COMPILER}
        -DBUILD_SHARED_LIBS:BOOL=ON
        -DWHISPER_BUILD_IS_DEV:BOOL=OFF
        -DWHISPER_BUILD_EXAMPLES:BOOL=ON
        -DWHISPER_BUILD_TESTS:BOOL=OFF
        -DWHISPER_BUILD_SERVER:BOOL=OFF
        -DWHISPER_SDL2:BOOL=OFF
        -DWHISPER_CURL:BOOL=OFF
        -DCMAKE_BUILD_WITH_INSTALL_RPATH:BOOL=ON
        -DCMAKE_INSTALL_RPATH:STRING=$ORIGIN
        "-DCMAKE_C_FLAGS:STRING=${QUORVEL_HARDENING_CFLAGS}"
        "-DCMAKE_CXX_FLAGS:STRING=${QUORVEL_HARDENING_CXXFLAGS}"
        "-DCMAKE_EXE_LINKER_FLAGS:STRING=${QUORVEL_HARDENING_LDFLAGS}"
        "-DCMAKE_SHARED_LINKER_FLAGS:STRING=${QUORVEL_HARDENING_LDFLAGS}"
        ${quorvel_cpu_args}
    BUILD_COMMAND ${quorvel_engine_build}
    INSTALL_COMMAND ${CMAKE_COMMAND} -DBUILT=<BINARY_DIR>/bin -DSOURCE=<SOURCE_DIR>
        -DSTAGE=${QUORVEL_ENGINE_STAGE} -DPROGRAM=${QUORVEL_ENGINE_PROGRAM}
        -DVAD_SOURCE=${QUORVEL_VAD_MODEL_SOURCE} -DVAD_MODEL=${QUORVEL_VAD_MODEL} -DSTRIP=${QUORVEL_STRIP}
        -P ${PROJECT_SOURCE_DIR}/cmake/stage-engine.cmake
    BUILD_BYPRODUCTS ${QUORVEL_ENGINE_STAGE}/${QUORVEL_ENGINE_PROGRAM}
    USES_TERMINAL_DOWNLOAD ON)
ExternalProject_Add_StepDependencies(whisper_cpp install ${PROJECT_SOURCE_DIR}/cmake/stage-engine.cmake)

install(DIRECTORY ${QUORVEL_ENGINE_STAGE}/ DESTINATION ${QUORVEL_ENGINE_DIR} USE_SOURCE_PERMISSIONS)
