# SPDX-License-Identifier: GPL-3.0-or-later
# mokupita_library_headers(<target>)
# The headers of the library made in the current folder are named from the
# top of the tree ("desktop/FileWriter.h", "teacher/chart/ClassChart.h") by
# the targets that link it, and by no other: its include root, in the build
# tree, holds a link to its own folder and nothing else. So an include of a
# library a target does not link still fails to build, as it did when every
# library handed out its own folder.
# mokupita_header_root(<target> <variable>)
# Sets <variable> to that root, for a target that takes one library's headers
# without linking it.
function(mokupita_header_root target variable)
  set(${variable} ${PROJECT_BINARY_DIR}/headers/${target} PARENT_SCOPE)
endfunction()

function(mokupita_library_headers target)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  mokupita_header_root(${target} root)
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${root}/${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
