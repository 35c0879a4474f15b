add_test_program(quotation_tests
  anexo_fornecedor_test.cpp
  demo_fixture.cpp
  fechamento_test.cpp
  http_client_test.cpp
  http_test_server.cpp
  map_test.cpp
  material_grid_test.cpp
  participante_dialogo_fornecedor_test.cpp
  participante_dialogo_test.cpp
  participantes_mapa_test.cpp
  process_list_test.cpp
  quotation_fixture.cpp
  readability_test.cpp
  statements_test.cpp
  vencedor_dialogos_test.cpp
  vencedor_fixture.cpp
  vencedor_leitura_test.cpp
  vencedor_test.cpp
  web_link_test.cpp
)
target_link_libraries(quotation_tests PRIVATE quotation Qt6::Network test_readability)
target_compile_definitions(quotation_tests PRIVATE
  QUOTATION_FIXTURES="${CMAKE_CURRENT_LIST_DIR}/fixtures"
  COMPARISON_FIXTURES="${PROJECT_SOURCE_DIR}/tests/comparison/fixtures"
  DEMO_DATA="${PROJECT_SOURCE_DIR}/db/demo"
  KOLMO_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screens")
