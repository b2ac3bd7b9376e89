# SPDX-FileCopyrightText: 2026 The Korvane 5 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# korvane_add_test(NAME SOURCES file... LIBS lib... [SCALES percent...])
#
# A GoogleTest program whose tests CTest lists one by one. Link
# korvane_test_main for tests that need widgets (it starts a QApplication on
# the offscreen platform) or GTest::gtest_main for plain ones. With SCALES,
# the program (with a main of its own) runs once for each percent, given as
# --scale=PERCENT, its tests named NAME.atPERCENT; the list reaches the
# program as KORVANE_TESTED_SCALES.
function(korvane_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;SCALES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  # The helpers every test may use ("support/temp_folder.h").
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    KORVANE_TEST_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
    KORVANE_SOURCE_DATA="${PROJECT_SOURCE_DIR}/data")
  if(NOT T_SCALES)
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 120
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    return()
  endif()
  list(JOIN T_SCALES "," scales)
  target_compile_definitions(${name} PRIVATE KORVANE_TESTED_SCALES=${scales})
  foreach(scale IN LISTS T_SCALES)
    gtest_discover_tests(${name}
      EXTRA_ARGS --scale=${scale}
      TEST_SUFFIX .at${scale}
      TEST_LIST ${name}_at${scale}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 120
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endforeach()
endfunction()
