# Server routines tested in SQL with pgTAP.
add_test(NAME database_routines
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/run_pgtap ${PROJECT_SOURCE_DIR}/db/tests)

add_test_program(lock_order_tests lock_order_test.cpp)
target_compile_definitions(lock_order_tests PRIVATE DB_TESTS_DIR="${PROJECT_SOURCE_DIR}/db/tests")
