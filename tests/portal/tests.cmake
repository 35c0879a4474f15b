add_test_program(portal_tests
  browser_test.cpp
  connection_pool_test.cpp
  form_values_test.cpp
  link_test.cpp
  portal_fixture.cpp
  portal_process.cpp
  posted_form_test.cpp
  large_form_test.cpp
  race_test.cpp
  save_test.cpp
  settings_test.cpp
  total_item_test.cpp
  ../quotation/demo_fixture.cpp
  ../quotation/quotation_fixture.cpp
)
target_include_directories(portal_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../quotation)
target_link_libraries(portal_tests PRIVATE portal_core quotation)
add_dependencies(portal_tests kolmo_portal)
target_compile_definitions(portal_tests PRIVATE
  KOLMO_PORTAL_PROGRAM="$<TARGET_FILE:kolmo_portal>"
  PORTAL_BROWSER_SCRIPT="${CMAKE_CURRENT_LIST_DIR}/portal_browser.py"
  PYTHON="/usr/bin/python3"
  QUOTATION_FIXTURES="${PROJECT_SOURCE_DIR}/tests/quotation/fixtures"
  DEMO_DATA="${PROJECT_SOURCE_DIR}/db/demo"
  KOLMO_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screens")
