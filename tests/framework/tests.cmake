add_test_program(framework_tests
  material_forms.cpp
  dialog_forms_test.cpp
  list_forms_test.cpp
  detail_forms_test.cpp
  language_test.cpp
)
target_link_libraries(framework_tests PRIVATE module_core)
