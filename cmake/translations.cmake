# The module's Spanish and English texts: translations/compras_<language>.ts, compiled into
# module_core under :/translations.
#
# The .ts files are what lupdate writes from the sources: it reads every source and header under
# src/ (all the libraries that hold texts), without source locations (a moved line changes
# nothing) and without obsolete messages. After marking a text, run
#   cmake --build <build dir> --target update_translations
# and fill in its translations (Qt Linguist or any editor). The test translation_files_current
# fails when the files are not what lupdate writes.

set(KOLMO_TS_FILES
  ${PROJECT_SOURCE_DIR}/translations/compras_es.ts
  ${PROJECT_SOURCE_DIR}/translations/compras_en.ts)
# No same-text guesses: a text that deliberately has no translation ("&Grava") stays empty
# instead of taking another context's translation of the same words.
set(KOLMO_LUPDATE_OPTIONS -locations none -no-obsolete -disable-heuristic sametext)
file(GLOB_RECURSE KOLMO_TRANSLATED_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/*.cpp
  ${PROJECT_SOURCE_DIR}/src/*.h)

# The same sources as an lupdate list file, for the test that runs lupdate on copies.
list(JOIN KOLMO_TRANSLATED_SOURCES "\n" kolmo_source_lines)
set(KOLMO_TRANSLATED_SOURCES_LIST ${PROJECT_BINARY_DIR}/translated_sources.lst)
file(CONFIGURE OUTPUT ${KOLMO_TRANSLATED_SOURCES_LIST}
  CONTENT "-I${PROJECT_SOURCE_DIR}/src\n${kolmo_source_lines}\n" @ONLY)

# kolmo_add_translations(TARGET): the compiled texts in TARGET, and the targets TARGET_lupdate
# and update_translations that rewrite the .ts files.
function(kolmo_add_translations target)
  qt_add_translations(${target}
    TS_FILES ${KOLMO_TS_FILES}
    SOURCES ${KOLMO_TRANSLATED_SOURCES}
    INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/src
    LUPDATE_OPTIONS ${KOLMO_LUPDATE_OPTIONS}
    RESOURCE_PREFIX /translations)
endfunction()
