# SPDX-License-Identifier: MIT
# Man pages, the Debian documentation files and the .deb (cpack -G DEB, see scripts/package.sh).
# The version in every one of them is the project's.

find_program(QUORVEL_GZIP gzip REQUIRED)

# Compressed as Debian ships them: best compression, no name or time stamp (reproducible).
function(quorvel_gzipped source configured destination)
    set(plain ${PROJECT_BINARY_DIR}/packaging/${configured})
    configure_file(${source} ${plain} @ONLY)
    add_custom_command(OUTPUT ${plain}.gz
        COMMAND ${QUORVEL_GZIP} -9nf -k ${plain}
        DEPENDS ${plain}
        COMMENT "Compressing ${configured}")
    list(APPEND QUORVEL_GZIPPED ${plain}.gz)
    set(QUORVEL_GZIPPED ${QUORVEL_GZIPPED} PARENT_SCOPE)
    install(FILES ${plain}.gz DESTINATION ${destination})
endfunction()

# The package's documentation folder is named after the package, not the project.
set(QUORVEL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/quorvel)
# The packaging's own revision of this version; the package is not native to Debian.
set(QUORVEL_DEBIAN_REVISION 1)

set(QUORVEL_GZIPPED)
quorvel_gzipped(${PROJECT_SOURCE_DIR}/data/quorvel.1 quorvel.1 ${CMAKE_INSTALL_MANDIR}/man1)
quorvel_gzipped(${PROJECT_SOURCE_DIR}/data/quorvel-cli.1 quorvel-cli.1 ${CMAKE_INSTALL_MANDIR}/man1)
quorvel_gzipped(${PROJECT_SOURCE_DIR}/data/debian/changelog changelog.Debian ${QUORVEL_DOC_DIR})
add_custom_target(quorvel_gzipped ALL DEPENDS ${QUORVEL_GZIPPED})
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/copyright DESTINATION ${QUORVEL_DOC_DIR})
# lintian's notes that are false for this package, each with its reason.
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
    RENAME quorvel)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VENDOR "Quorvel developers")
set(CPACK_PACKAGE_CONTACT "Quorvel developers <maintainers@quorvel.github.io>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "transcribe the speech in video and audio files")
# Lines of at most 80 characters, as the control file wants them.
set(CPACK_PACKAGE_DESCRIPTION "Quorvel turns the speech in video and audio files, or behind a video link,
into text: TXT, SRT and VTT files. Each file becomes a job in a queue; ffmpeg
converts it, yt-dlp fetches links, and a speech-to-text engine transcribes it:
whisper.cpp, which comes with the package, OpenAI's whisper or faster-whisper.
The window shows each job's stage, progress, log and transcript; quorvel-cli
does the same from a terminal or a script, without a display.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/quorvel/quorvel")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QUORVEL_DEBIAN_REVISION})
set(CPACK_DEBIAN_FILE_NAME quorvel_${PROJECT_VERSION}_amd64.deb)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The bundled engine's own libraries are the package's, found beside it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${QUORVEL_ENGINE_DIR})
# whisper itself comes from pipx (or Homebrew); the setup sheet says how. Without Qt's own
# translations the window works, its standard buttons in English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ffmpeg, yt-dlp, pipx, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
