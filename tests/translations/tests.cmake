add_test_program(translation_tests translations_test.cpp translation_file.cpp)
target_link_libraries(translation_tests PRIVATE module_core)
target_compile_definitions(translation_tests PRIVATE KOLMO_TRANSLATIONS_DIR="${PROJECT_SOURCE_DIR}/translations")

# The .ts files are exactly what the target update_translations writes.
add_test(NAME translation_files_current
  COMMAND ${CMAKE_COMMAND}
    -DLUPDATE=$<TARGET_FILE:Qt6::lupdate>
    -DSOURCE_LIST=${KOLMO_TRANSLATED_SOURCES_LIST}
    "-DOPTIONS=${KOLMO_LUPDATE_OPTIONS}"
    "-DTS_FILES=${KOLMO_TS_FILES}"
    -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/translations/lupdate_copies
    -P ${CMAKE_CURRENT_LIST_DIR}/lupdate_writes.cmake)
