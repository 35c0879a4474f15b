add_test_program(mailer_tests
  concurrency_test.cpp
  delivery_test.cpp
  mailer_fixture.cpp
  program_test.cpp
  settings_test.cpp
  smtp_sink_process.cpp
  stored_text_test.cpp
  tls_test.cpp
)
target_link_libraries(mailer_tests PRIVATE mailer_core)
add_dependencies(mailer_tests kolmo_mailer)
target_compile_definitions(mailer_tests PRIVATE
  KOLMO_MAILER_PROGRAM="$<TARGET_FILE:kolmo_mailer>"
  MAILER_TEST_SCRIPTS="${CMAKE_CURRENT_LIST_DIR}")
