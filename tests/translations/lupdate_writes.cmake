# Runs lupdate as the target update_translations does, on copies of the .ts files, and fails
# when a copy comes out different from the file in the tree.
# Variables: LUPDATE, SOURCE_LIST (lupdate list file), OPTIONS, TS_FILES, WORK_DIR.

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(copies)
foreach(ts IN LISTS TS_FILES)
  file(COPY ${ts} DESTINATION ${WORK_DIR})
  get_filename_component(name ${ts} NAME)
  list(APPEND copies ${WORK_DIR}/${name})
endforeach()

execute_process(COMMAND ${LUPDATE} -silent @${SOURCE_LIST} ${OPTIONS} -ts ${copies} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status})")
endif()

set(stale)
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ts} ${WORK_DIR}/${name} RESULT_VARIABLE differs)
  if(differs)
    list(APPEND stale ${ts})
  endif()
endforeach()
if(stale)
  list(JOIN stale "\n  " files)
  message(FATAL_ERROR "Not what lupdate writes (lupdate's version is in ${WORK_DIR}):\n  ${files}\n"
                      "Run: cmake --build <build dir> --target update_translations")
endif()
