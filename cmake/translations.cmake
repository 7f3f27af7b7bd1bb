# SPDX-License-Identifier: MIT
# The languages Quorvel is translated into, and how lupdate keeps their .ts files: one run over
# the whole of src/, so that a text in any library (core, ui, cli, app) gets its entry.

set(QUORVEL_LANGUAGES de fr es pt_BR zh_CN ru)
set(QUORVEL_TS_FILES)
foreach(language IN LISTS QUORVEL_LANGUAGES)
    list(APPEND QUORVEL_TS_FILES ${PROJECT_SOURCE_DIR}/translations/quorvel_${language}.ts)
endforeach()
# English, the source texts' language, has a file of its own only for the plurals: the sources
# write "%n file(s)", and this file says "1 file" and "2 files".
set(QUORVEL_ENGLISH_TS_FILE ${PROJECT_SOURCE_DIR}/translations/quorvel_en.ts)
# lupdate's options, shared with scripts/check-translations.sh: no source locations, so that a
# moved line leaves the .ts files alone, and no entries for texts that are gone.
file(STRINGS ${PROJECT_SOURCE_DIR}/translations/lupdate-options QUORVEL_LUPDATE_OPTIONS)
# And those added for the English file (its plural entries only), shared the same way.
file(STRINGS ${PROJECT_SOURCE_DIR}/translations/lupdate-options-en QUORVEL_ENGLISH_LUPDATE_OPTIONS)
# Where the compiled translations lie among the programs' resources.
set(QUORVEL_TRANSLATIONS_PREFIX /i18n)
