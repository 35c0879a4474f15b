add_test_program(listing_tests
  listing_fixture.cpp
  grid_listing_test.cpp
  list_form_print_test.cpp
  print_form_test.cpp
  loading_test.cpp
  inconsistency_report_test.cpp
)
target_link_libraries(listing_tests PRIVATE module_core report_test_support)
