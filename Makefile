# SPDX-License-Identifier: GPL-3.0-or-later
# Thin wrapper over the CMake presets. `make run` and `make test` install what is missing first.
# Under CI (CI=true) `make test` first checks the formatting, builds every preset with warnings
# as errors, and also runs the whole suite under ASan+UBSan and built with clang, and every fuzz
# target for 20 seconds; `make fuzz` runs each target for FUZZ_SECONDS.
FUZZ_SECONDS ?= 300

PREFIX ?= /usr/local

ifeq ($(CI),true)
WARNINGS_AS_ERRORS := ON
CI_CHECKS := format-check
# The Debian packages are built twice from clean copies and compared (tests/install).
DEBIAN_PACKAGE_TESTS := ON
else
WARNINGS_AS_ERRORS := OFF
CI_CHECKS :=
DEBIAN_PACKAGE_TESTS := OFF
endif
CONFIGURE_FLAGS := -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WARNINGS_AS_ERRORS)

# The hardening flags of a Debian package build, for `make install` too: stack protector,
# fortified functions, PIE, read-only relocations and immediate binding; no build path in the
# programs. CMake takes no CPPFLAGS, so they go with CXXFLAGS.
HARDENED_FLAGS = eval "$$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)" && \
	export CXXFLAGS="$$CXXFLAGS $$CPPFLAGS"

# The C++ sources clang-format looks after, and the CMake files cmake-format looks after
# (.cmake-format.yaml).
FORMAT_SOURCES = find $(wildcard src tests bench fuzz tools) \( -name '*.h' -o -name '*.cpp' \) -print0
CMAKE_SOURCES = find CMakeLists.txt $(wildcard cmake src tests bench fuzz tools data packaging) \( -name CMakeLists.txt -o -name '*.cmake' \) -print0

.PHONY: all deps build run test bench fuzz asan clang format format-check clean install package

all: build

deps:
	@scripts/install-deps

build: deps
	cmake --preset default $(CONFIGURE_FLAGS) -DKIROBU_TEST_DEBIAN_PACKAGE=$(DEBIAN_PACKAGE_TESTS)
	cmake --build --preset default

run: build
	build/default/bin/kirobu

test: $(CI_CHECKS) build
	ctest --preset default
ifeq ($(CI),true)
	$(MAKE) asan
	$(MAKE) clang
	$(MAKE) fuzz FUZZ_SECONDS=20
endif

asan: deps
	cmake --preset asan $(CONFIGURE_FLAGS)
	cmake --build --preset asan
	ctest --preset asan

# The FHS layout under PREFIX, the programs stripped; DESTDIR, when set, is put in front of every
# path as usual. Only the programs and their files are built (build/install), hardened.
install: deps
	$(HARDENED_FLAGS) && cmake --preset install
	cmake --build --preset install
	cmake --install build/install --prefix "$(PREFIX)" --strip

clang: deps
	cmake --preset clang $(CONFIGURE_FLAGS)
	cmake --build --preset clang
	ctest --preset clang

# The Debian packages, build/package/kirobu_<version>_<arch>.deb and kirobu-data_<version>_all.deb,
# built by dpkg-buildpackage from debian/ in a clean copy of the tree (build/package/kirobu-*).
# MAINTAINER="Name <address>" sets the packages' Maintainer and the changelog entry's.
package: deps
	DEB_BUILD_OPTIONS="nocheck $(DEB_BUILD_OPTIONS)" DEB_BUILD_PROFILES=nocheck \
		packaging/build-deb.sh . build/package

bench: build
	build/default/bench/kirobu-bench

fuzz: deps
	cmake --preset fuzz $(CONFIGURE_FLAGS) -DKIROBU_FUZZ_SECONDS=$(FUZZ_SECONDS)
	cmake --build --preset fuzz
	ctest --preset fuzz

format:
	$(FORMAT_SOURCES) | xargs -0 clang-format -i
	$(CMAKE_SOURCES) | xargs -0 cmake-format -i
	python3 tools/spdx_headers.py

# Also: every source file starts with its licence's SPDX line.
format-check: deps
	$(FORMAT_SOURCES) | xargs -0 clang-format --dry-run -Werror
	$(CMAKE_SOURCES) | xargs -0 cmake-format --check
	python3 tools/spdx_headers.py --check

clean:
	rm -rf build
