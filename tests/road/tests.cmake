# The whole road of a purchase in one run of the module, on the demo data (also run under the
# sanitizers by ./test --sanitize, as every program is).
add_test_program(road_tests
  whole_road_test.cpp
  ../quotation/demo_fixture.cpp
  ../quotation/quotation_fixture.cpp
)
target_link_libraries(road_tests PRIVATE module_entry)
target_include_directories(road_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../quotation)
target_compile_definitions(road_tests PRIVATE
  QUOTATION_FIXTURES="${PROJECT_SOURCE_DIR}/tests/quotation/fixtures"
  DEMO_DATA="${PROJECT_SOURCE_DIR}/db/demo")
