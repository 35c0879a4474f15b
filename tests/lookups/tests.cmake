add_test_program(lookup_tests
  lookup_fixture.cpp
  pesquisa_global_test.cpp
  pesquisa_livre_test.cpp
  padrao_like_test.cpp
  pesquisa_global5_report_test.cpp
  ordena_por_titulo_test.cpp
)
target_link_libraries(lookup_tests PRIVATE framework)
