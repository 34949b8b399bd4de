# The project's commands: a thin layer over the presets in CMakePresets.json.
.PHONY: demo test dist native format check-format test-native test-windows toolchain clean
.NOTPARALLEL:

build = cmake --preset $(1) >/dev/null && cmake --build --preset $(1) $(2)
sources = find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0

# `make test-native ONLY=Kalvex` runs just the tests whose names match.
only = $(if $(ONLY),-R '$(ONLY)')

demo: toolchain
	$(call build,windows,--target dist host)
	rm -rf build/demo && mkdir -p build/demo
	tools/with-wine tools/wine32 build/windows/bin/host.exe demo build/demo

test: check-format test-native test-windows

dist: toolchain
	$(call build,windows,--target dist)

native: toolchain
	$(call build,native)

test-native: toolchain
	$(call build,asan)
	ctest --preset asan -j $$(nproc) $(only)

test-windows: toolchain
	$(call build,windows)
	tools/with-wine ctest --preset windows $(only)

format: toolchain
	$(sources) | xargs -0 clang-format -i

check-format: toolchain
	$(sources) | xargs -0 clang-format --dry-run --Werror

toolchain:
	@tools/install-toolchain

clean:
	rm -rf build
