# Thin wrapper over the scripts and CMake presets.
.PHONY: all build run test bench fuzz clean

all: build

build:
	@bash scripts/build.sh

run:
	@bash scripts/run.sh

test:
	@bash scripts/test.sh

bench: build
	./build/bench/vekbench

# libFuzzer targets, VEK_FUZZ_SECONDS (30) each.
fuzz:
	@bash fuzz/run.sh

clean:
	rm -rf build build-asan build-fuzz

# Pictures of the program's screens for the README, from the sample bank: the
# stills and the animated study round.
.PHONY: screenshots
screenshots: build
	./build/tools/screenshot/vekshot --bank build/data/vekdata --all docs/screenshots
