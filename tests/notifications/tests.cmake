add_test_program(notifications_tests
  notify_fixture.cpp
  enderecos_test.cpp
  fila_test.cpp
  notify_test.cpp
  textos_test.cpp
)
target_link_libraries(notifications_tests PRIVATE notifications test_readability)
target_compile_definitions(notifications_tests PRIVATE KOLMO_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screens")
