# The project's commands: a thin layer over the presets in CMakePresets.json.
.PHONY: demo test fuzz bench dist native format check-format check-includes test-native test-threads test-windows toolchain clean
.NOTPARALLEL:

build = cmake --preset $(1) >/dev/null && cmake --build --preset $(1) $(2)
sources = find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0

# `make test-native ONLY=Kalvex` runs just the tests whose names match.
only = $(if $(ONLY),-R '$(ONLY)')

# `make fuzz FUZZ_SECONDS=60 ONLY='midi drop'` gives just these targets a minute each.
FUZZ_SECONDS = 600
FUZZ_JOBS = 4

# ThreadSanitizer cannot start among the widely scattered addresses of newer kernels. A container may forbid the cure.
fixed_addresses = $(shell setarch -R true 2>/dev/null && echo setarch -R)

demo: toolchain
	$(call build,windows,--target dist host)
	rm -rf build/demo && mkdir -p build/demo
	tools/with-wine tools/wine32 build/windows/bin/host.exe demo build/demo

test: check-format check-includes test-native test-threads test-windows

# Debian's default clang, 14, cannot compile the standard library's ranges.
fuzz:
	@tools/install-toolchain clang-16 libclang-rt-16-dev llvm-16
	$(call build,fuzz)
	tools/fuzz $(FUZZ_SECONDS) $(FUZZ_JOBS) $(ONLY)

dist: toolchain
	$(call build,windows,--target dist)

native: toolchain
	$(call build,native)

bench: native
	build/native/bin/benchmarks

test-native: toolchain
	$(call build,asan)
	ctest --preset asan -j $$(nproc) $(only)

test-threads: toolchain
	$(call build,tsan)
	$(fixed_addresses) ctest --preset tsan

test-windows: toolchain
	$(call build,windows)
	tools/with-wine ctest --preset windows $(only)

format: toolchain
	$(sources) | xargs -0 clang-format -i

check-format: toolchain
	$(sources) | xargs -0 clang-format --dry-run --Werror

check-includes:
	tools/check-includes

toolchain:
	@tools/install-toolchain

clean:
	rm -rf build
