# SPDX-License-Identifier: GPL-3.0-or-later
# One INTERFACE target that carries the project's warning flags; every target links it.
add_library(kirobu_warnings INTERFACE)
target_compile_options(
  kirobu_warnings
  INTERFACE -Wall
            -Wextra
            -Wpedantic
            -Wshadow
            -Wconversion
            -Wsign-conversion
            -Wnon-virtual-dtor
            -Wold-style-cast
            -Woverloaded-virtual
            -Wimplicit-fallthrough)

# A clang build with the address sanitizer also traps implicit conversions that change a value,
# so that a narrow counter that wraps stops the test that reaches it (GCC has no such check).
# The standard library's headers are left out (cmake/implicit-conversion-ignore.txt).
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND CMAKE_CXX_FLAGS MATCHES "-fsanitize=[^ ]*address")
  target_compile_options(
    kirobu_warnings
    INTERFACE -fsanitize=implicit-conversion -fno-sanitize-recover=implicit-conversion
              "-fsanitize-ignorelist=${PROJECT_SOURCE_DIR}/cmake/implicit-conversion-ignore.txt")
  target_link_options(kirobu_warnings INTERFACE -fsanitize=implicit-conversion)
endif()
