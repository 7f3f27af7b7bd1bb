# SPDX-License-Identifier: MIT
# Stages the built whisper-cli into one folder: the program, the shared libraries it loads
# (by their run-time names; the libraries' link-time names are left out), ggml's CPU variants
# when they are modules, and the voice-activity model. Everything stripped: nobody debugs
# the engine from Quorvel's package.
#   cmake -DBUILT=… -DSOURCE=… -DSTAGE=… -DPROGRAM=… -DVAD_SOURCE=… -DVAD_MODEL=… -DSTRIP=… -P stage-engine.cmake
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
file(COPY ${BUILT}/${PROGRAM} DESTINATION ${STAGE})
file(GLOB versioned ${BUILT}/lib*.so.*)
file(GLOB modules ${BUILT}/libggml-cpu*.so)
# Only the name the loader asks for (libwhisper.so.1, the link to libwhisper.so.1.9.3), as a
# file; a module is loaded by its own name.
foreach(library ${versioned})
    if(IS_SYMLINK ${library})
        get_filename_component(name ${library} NAME)
        get_filename_component(real ${library} REALPATH)
        file(COPY_FILE ${real} ${STAGE}/${name})
    endif()
endforeach()
foreach(module ${modules})
    if(NOT IS_SYMLINK ${module})
        file(COPY ${module} DESTINATION ${STAGE})
    endif()
endforeach()
file(GLOB staged ${STAGE}/*)
foreach(file ${staged})
    execute_process(COMMAND ${STRIP} --strip-unneeded ${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(COPY_FILE ${SOURCE}/${VAD_SOURCE} ${STAGE}/${VAD_MODEL})
# Libraries are read, not run.
file(GLOB data ${STAGE}/*)
list(REMOVE_ITEM data ${STAGE}/${PROGRAM})
file(CHMOD ${data} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
