# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the bytes of a file into the program as a C++ array, so that nothing
# has to be found on disk at run time.
#
# Included:   embed_file(<target> <input file> <symbol>)
#   adds a generated <symbol>.cpp to <target>, defining
#     extern const unsigned char <symbol>[];
#     extern const std::size_t <symbol>Size;
#   and regenerates it whenever the input changes.
# As a script (what the build runs):
#   cmake -DINPUT=<file> -DOUTPUT=<file.cpp> -DSYMBOL=<name> -P EmbedFile.cmake

if(CMAKE_SCRIPT_MODE_FILE)
  foreach(arg INPUT OUTPUT SYMBOL)
    if(NOT DEFINED ${arg})
      message(FATAL_ERROR "EmbedFile.cmake: ${arg} is not set")
    endif()
  endforeach()
  file(READ "${INPUT}" hex HEX)
  string(LENGTH "${hex}" hex_length)
  if(hex_length EQUAL 0)
    # An empty array is not C++; an empty input is a mistake anyway.
    message(FATAL_ERROR "EmbedFile.cmake: ${INPUT} is empty")
  endif()
  # Sixteen bytes to a line, then every byte as 0xNN.
  string(REPEAT "[0-9a-f]" 32 line)  # CMake's regular expressions have no {n}
  string(REGEX REPLACE "(${line})" "\\1\n" hex "${hex}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(STRIP "${bytes}" bytes)
  string(REPLACE "\n" "\n    " bytes "${bytes}")
  get_filename_component(name "${INPUT}" NAME)
  set(text "// Made from ${name} by cmake/EmbedFile.cmake at build time; do not edit.
#include <cstddef>

extern const unsigned char ${SYMBOL}[];
extern const std::size_t ${SYMBOL}Size;

const unsigned char ${SYMBOL}[] = {
    ${bytes}
};
const std::size_t ${SYMBOL}Size = sizeof(${SYMBOL});
")
  # Rewriting an unchanged file would only make the build recompile it.
  set(old "")
  if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE "${OUTPUT}" "${text}")
  endif()
  return()
endif()

function(embed_file target input symbol)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${symbol}.cpp)
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output} -DSYMBOL=${symbol}
            -P ${script}
    DEPENDS ${input} ${script}
    COMMENT "Embedding ${input}"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()
