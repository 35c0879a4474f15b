# Server routines tested in SQL with pgTAP.
add_test(NAME database_routines
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/run_pgtap ${PROJECT_SOURCE_DIR}/db/tests)
