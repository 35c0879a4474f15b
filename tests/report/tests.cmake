# Shared with the listing tests.
add_library(report_test_support STATIC ${CMAKE_CURRENT_LIST_DIR}/report_test_support.cpp)
target_link_libraries(report_test_support PUBLIC test_support platform_report)

add_test_program(report_tests
  data_source_test.cpp
  group_test.cpp
  hook_test.cpp
  listing_test.cpp
  memo_test.cpp
  output_test.cpp
  sub_report_test.cpp
)
target_link_libraries(report_tests PRIVATE report_test_support)
