add_test_program(spreadsheet_tests
  workbook_cases.cpp
  biff_builder.cpp
  xlrd_test.cpp
  xlwt_file_test.cpp
  round_trip_test.cpp
  record_kinds_test.cpp
  malformed_test.cpp
  writer_refusals_test.cpp
  dates_and_formats_test.cpp
)
target_link_libraries(spreadsheet_tests PRIVATE platform_spreadsheet)
# xlrd and xlwt come with Debian's own interpreter (packages python3-xlrd, python3-xlwt).
target_compile_definitions(spreadsheet_tests PRIVATE
  SYSTEM_PYTHON="/usr/bin/python3"
  XLRD_DUMP_SCRIPT="${CMAKE_CURRENT_LIST_DIR}/xlrd_dump.py"
  XLWT_WRITE_SCRIPT="${CMAKE_CURRENT_LIST_DIR}/xlwt_write.py")
