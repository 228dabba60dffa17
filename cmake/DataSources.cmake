# SPDX-License-Identifier: GPL-3.0-or-later
# kirobu_require_data_files(PACKAGES <names> FILES <file>...): the Debian package files a build
# step generates data from, read by a Python generator. Configuring stops, naming the packages
# to install, when one is missing, rather than the build failing later in the generator.
function(kirobu_require_data_files)
  cmake_parse_arguments(ARG "" "PACKAGES" "FILES" ${ARGN})
  # The imported Python3::Interpreter target belongs to the calling directory.
  find_package(
    Python3
    COMPONENTS Interpreter
    REQUIRED)
  foreach(file IN LISTS ARG_FILES)
    if(NOT EXISTS "${file}")
      message(FATAL_ERROR "${file} not found: install ${ARG_PACKAGES}")
    endif()
  endforeach()
endfunction()
