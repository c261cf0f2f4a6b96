# SPDX-License-Identifier: GPL-3.0-or-later
# mokupita_add_test(<name> SOURCES <files...> LIBRARIES <targets...>)
# One Qt Test executable registered with CTest. Windows are drawn off screen.
# Its label "unit" says it needs no X server and nothing else outside the build
# (the package build runs these: ctest -L unit); a test that does need more
# takes another label.
# Each test keeps what Qt writes of its own accord (the file dialog's last
# folder and history) in a folder of its own in the build tree, so tests
# neither write into the home folder nor see each other's dialogs.
#
# The target unit_tests builds the executables of the tests labelled "unit"
# and what they link and load (the chart module, say), and nothing else: no
# program, benchmark or end-to-end helper. tools/test unit builds it alone.
if(BUILD_TESTING)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  add_custom_target(unit_tests)
endif()

function(mokupita_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} Qt6::Test)
  # Line tables only: a failure's backtrace and a sanitizer's report still
  # name the file and line, and the full debug information of Qt Test's
  # expanded checks took about a third of each test's compile time.
  target_compile_options(${name} PRIVATE -g1)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS unit
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/${name}.config")
  # Its labels are settled once its folder's CMakeLists.txt has been read (a
  # printing test trades "unit" for "cups" after this): it joins unit_tests
  # then, if it is still a unit test. The name is written into the deferred
  # call now, as a deferred call reads its variables when it runs.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL _mokupita_join_unit_tests [[${name}]])")
endfunction()

function(_mokupita_join_unit_tests name)
  get_test_property(${name} LABELS labels)
  if("unit" IN_LIST labels)
    add_dependencies(unit_tests ${name})
  endif()
endfunction()
