#!/usr/bin/env bash
# Builds the fuzz targets with clang++ (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build-fuzz and runs each for a bounded time
# from its seed corpus in fuzz/corpus/<target>/.
#
#   bash fuzz/run.sh                     every target, VEK_FUZZ_SECONDS (30) each
#   bash fuzz/run.sh record              one target
#   bash fuzz/run.sh record FILE...      run one target on the given inputs only
#
# New inputs found during a run go to a temporary directory, so the corpus in
# the repository stays small; a crash leaves its input in build-fuzz/artifacts/
# (VEK_FUZZ_BUILD names another build directory).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${VEK_FUZZ_SECONDS:-30}
build=${VEK_FUZZ_BUILD:-build-fuzz}
targets=(record yaml editor gift aiken csv)
if [ $# -gt 0 ]; then
  targets=("$1")
  shift
fi

sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$sanitizers -fno-omit-frame-pointer" \
  -DVEK_FUZZ=ON -DVEK_TESTS=OFF -DVEK_BENCH=OFF -DVEK_E2E=OFF >/dev/null
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
mkdir -p "$build/artifacts"

if [ $# -gt 0 ]; then
  exec "$build/fuzz/fuzz_${targets[0]}" -rss_limit_mb=2048 "$@"
fi

for t in "${targets[@]}"; do
  new=$(mktemp -d)
  dict=()
  [ -f "fuzz/$t.dict" ] && dict=(-dict="fuzz/$t.dict")
  echo "== fuzz_$t: ${seconds}s"
  # The progress lines are dropped; a plain pipe keeps the report in order.
  set +e
  "$build/fuzz/fuzz_$t" "${dict[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$t-" "$new" "fuzz/corpus/$t" 2>&1 \
    | { grep -v '^#[0-9]' || true; } >&2
  status=${PIPESTATUS[0]}
  set -e
  rm -rf "$new"
  if [ "$status" -ne 0 ]; then
    echo "fuzz_$t failed: see $build/artifacts/" >&2
    exit 1
  fi
done
