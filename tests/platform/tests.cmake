add_test_program(platform_db_tests
  sql_parameters_test.cpp
  display_format_test.cpp
  query_test.cpp
  cached_updates_test.cpp
  session_objects_test.cpp
  transaction_test.cpp
)
