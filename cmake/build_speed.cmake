# Build speed on a small machine: ccache when it is installed, and a precompiled header of the
# standard and Qt headers for every target (see kolmo_precompile below).

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # The precompiled headers need these sloppiness settings to be cached; the base folder makes
  # a second checkout of the project hit the same cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
      ${CCACHE_PROGRAM})
endif()

# The headers nearly every file includes: compiled once per target instead of once per file.
set(KOLMO_PCH_CORE
  <algorithm> <functional> <memory> <optional> <vector> <cmath>
  <QString> <QStringList> <QByteArray> <QVariant> <QDateTime> <QList> <QHash> <QObject>
  <QCoreApplication>)
set(KOLMO_PCH_WIDGETS ${KOLMO_PCH_CORE}
  <QApplication> <QWidget> <QAction> <QLabel> <QLineEdit> <QPushButton> <QComboBox>
  <QTableView> <QHeaderView> <QVBoxLayout> <QHBoxLayout> <QPainter> <QFont>)
set(KOLMO_PCH_TESTS ${KOLMO_PCH_WIDGETS} <gtest/gtest.h>)

# A precompiled header costs about 10 s to build, so targets share them: platform compiles the
# core one, platform_widgets the widgets one, test_support the tests' one, and every other target
# reuses the one of its level. -Winvalid-pch reports a target whose flags keep it from reusing.
add_compile_options(-Winvalid-pch)
set(KOLMO_PCH_DONOR_CORE platform)
set(KOLMO_PCH_DONOR_WIDGETS platform_widgets)
set(KOLMO_PCH_DONOR_TESTS test_support)

# kolmo_precompile(TARGET CORE|WIDGETS|TESTS)
function(kolmo_precompile target level)
  if(target STREQUAL KOLMO_PCH_DONOR_${level})
    target_precompile_headers(${target} PRIVATE ${KOLMO_PCH_${level}})
  else()
    target_precompile_headers(${target} REUSE_FROM ${KOLMO_PCH_DONOR_${level}})
  endif()
endfunction()
