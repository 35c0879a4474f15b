add_test_program(filter_tests
  filter_forms.cpp
  filtro_global_test.cpp
  filtro_global2_test.cpp
)
target_link_libraries(filter_tests PRIVATE framework)
