# One INTERFACE target that carries the project's warning flags; every target links it.
add_library(kirobu_warnings INTERFACE)
target_compile_options(kirobu_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wnon-virtual-dtor
  -Wold-style-cast -Woverloaded-virtual -Wimplicit-fallthrough)
