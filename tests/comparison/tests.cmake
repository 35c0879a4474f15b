add_test_program(comparison_tests
  comparison_fixture.cpp
  item_prices_test.cpp
  concurrent_save_test.cpp
  save_test.cpp
  statement_test.cpp
)
target_link_libraries(comparison_tests PRIVATE quotation)
target_compile_definitions(comparison_tests PRIVATE COMPARISON_FIXTURES="${CMAKE_CURRENT_LIST_DIR}/fixtures")
