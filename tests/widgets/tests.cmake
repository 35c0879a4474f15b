add_test_program(widgets_tests
  widget_test.cpp
  db_edit_test.cpp
  choice_editors_test.cpp
  date_edit_test.cpp
  db_grid_test.cpp
  grid_column_widths_test.cpp
)
target_link_libraries(widgets_tests PRIVATE platform_widgets test_readability)
