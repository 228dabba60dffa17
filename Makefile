# Thin wrapper over the CMake presets. `make run` and `make test` install what is missing first.
# Under CI (CI=true) `make test` first checks the formatting, builds every preset with warnings
# as errors, and also runs the whole suite under ASan+UBSan and built with clang, and every fuzz
# target for 20 seconds; `make fuzz` runs each target for FUZZ_SECONDS.
FUZZ_SECONDS ?= 300

PREFIX ?= /usr/local

ifeq ($(CI),true)
WARNINGS_AS_ERRORS := ON
CI_CHECKS := format-check
else
WARNINGS_AS_ERRORS := OFF
CI_CHECKS :=
endif
CONFIGURE_FLAGS := -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WARNINGS_AS_ERRORS)

# The C++ sources clang-format looks after, and the CMake files cmake-format looks after
# (.cmake-format.yaml).
FORMAT_SOURCES = find $(wildcard src tests bench fuzz tools) \( -name '*.h' -o -name '*.cpp' \) -print0
CMAKE_SOURCES = find CMakeLists.txt $(wildcard cmake src tests bench fuzz tools data packaging) \( -name CMakeLists.txt -o -name '*.cmake' \) -print0

.PHONY: all deps build run test bench fuzz asan clang format format-check clean install package

all: build

deps:
	@scripts/install-deps

build: deps
	cmake --preset default $(CONFIGURE_FLAGS)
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

# The FHS layout under PREFIX; DESTDIR, when set, is put in front of every path as usual.
install: build
	cmake --install build/default --prefix "$(PREFIX)"

clang: deps
	cmake --preset clang $(CONFIGURE_FLAGS)
	cmake --build --preset clang
	ctest --preset clang

# The Debian package, build/package/kirobu_<version>_<arch>.deb, from the default build.
package: build
	cpack --config build/default/CPackConfig.cmake -B build/package

bench: build
	build/default/bench/kirobu-bench

fuzz: deps
	cmake --preset fuzz $(CONFIGURE_FLAGS) -DKIROBU_FUZZ_SECONDS=$(FUZZ_SECONDS)
	cmake --build --preset fuzz
	ctest --preset fuzz

format:
	$(FORMAT_SOURCES) | xargs -0 clang-format -i
	$(CMAKE_SOURCES) | xargs -0 cmake-format -i

format-check: deps
	$(FORMAT_SOURCES) | xargs -0 clang-format --dry-run -Werror
	$(CMAKE_SOURCES) | xargs -0 cmake-format --check

clean:
	rm -rf build
