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

# Pictures of the program's screens for the README, from the sample bank.
.PHONY: screenshots
screenshots: build
	./build/tools/screenshot/vekshot --bank build/data/vekdata --all docs/screenshots
