# Writes statements kept as .sql files into a header as string constants:
#   cmake -DOUTPUT=statements.h -DSOURCES=a.sql|b.sql -P embed_sql.cmake
string(REPLACE "|" ";" SOURCES "${SOURCES}")
set(text "// Generated from src/mailer/sql by embed_sql.cmake; edit the .sql files.\n#pragma once\n\nnamespace mailer::sql {\n")
foreach(source IN LISTS SOURCES)
  get_filename_component(name ${source} NAME_WE)
  file(READ ${source} statement)
  string(APPEND text "inline constexpr char ${name}[] = R\"sql(${statement})sql\";\n")
endforeach()
string(APPEND text "}  // namespace mailer::sql\n")
file(WRITE ${OUTPUT}.tmp "${text}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
