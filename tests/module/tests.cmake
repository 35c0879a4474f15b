add_test_program(module_tests
  module_fixture.cpp
  entry_test.cpp
  connection_loss_test.cpp
  reconnection_test.cpp
  error_form_test.cpp
  routines_test.cpp
  host_test.cpp
)
target_link_libraries(module_tests PRIVATE module_entry)
target_compile_definitions(module_tests PRIVATE
  QUOTATION_FIXTURES="${PROJECT_SOURCE_DIR}/tests/quotation/fixtures"
  COMPARISON_FIXTURES="${PROJECT_SOURCE_DIR}/tests/comparison/fixtures")
add_dependencies(module_tests compras_host)

add_test(NAME module_exports
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/exports_test $<TARGET_FILE:compras_suprimentos>)
