add_test_program(credits_tests
  creditos_fixture.cpp
  identificacao_test.cpp
  lista_creditos_test.cpp
  pagamento_test.cpp
  ../quotation/statements_test.cpp
)
target_link_libraries(credits_tests PRIVATE credits report_test_support test_readability)
target_compile_definitions(credits_tests PRIVATE KOLMO_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screens")
