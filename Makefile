# Thin wrapper over the scripts and CMake presets.
.PHONY: all build run test bench clean

all: build

build:
	@bash scripts/build.sh

run:
	@bash scripts/run.sh

test:
	@bash scripts/test.sh

bench: build
	./build/bench/vekbench

clean:
	rm -rf build build-asan
