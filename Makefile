# Thin wrapper over the CMake presets. `make run` and `make test` install what is missing first.
# Under CI (CI=true) `make test` also runs the whole suite under ASan+UBSan and every fuzz target
# for 20 seconds; `make fuzz` runs each target for FUZZ_SECONDS.
FUZZ_SECONDS ?= 300

PREFIX ?= /usr/local

.PHONY: all deps build run test bench fuzz asan format clean install package

all: build

deps:
	@scripts/install-deps

build: deps
	cmake --preset default
	cmake --build --preset default

run: build
	build/default/bin/kirobu

test: build
	ctest --preset default
ifeq ($(CI),true)
	$(MAKE) asan
	$(MAKE) fuzz FUZZ_SECONDS=20
endif

asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

# The FHS layout under PREFIX; DESTDIR, when set, is put in front of every path as usual.
install: build
	cmake --install build/default --prefix "$(PREFIX)"

bench: build
	build/default/bench/kirobu-bench

fuzz: deps
	cmake --preset fuzz -DKIROBU_FUZZ_SECONDS=$(FUZZ_SECONDS)
	cmake --build --preset fuzz
	ctest --preset fuzz

format:
	find src tests bench fuzz \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 clang-format -i

clean:
	rm -rf build
