#!/usr/bin/env bash
# The static checks: clang-tidy (checks in .clang-tidy) over src/ and tools/,
# and clang-format over every C++ file of the repository. Any finding fails.
# Needs build/compile_commands.json: run scripts/build.sh first.
# The tests are formatted but not tidied: gtest's macros flag throughout.
set -euo pipefail
cd "$(dirname "$0")/.."

[ -f build/compile_commands.json ] || { echo "lint: run scripts/build.sh first" >&2; exit 1; }

status=0
mapfile -t tidy_files < <(git ls-files 'src/*.cpp' 'tools/*.cpp')
# Everything clang-tidy says is shown (its findings, and its own errors such
# as a file it cannot parse or a bad .clang-tidy) but the per-file count of
# the warnings it suppressed. The compile commands are GCC's: a warning
# option only GCC knows is no finding.
tidy_status=0
printf '%s\n' "${tidy_files[@]}" |
  xargs -P "$(nproc)" -n 4 clang-tidy -p build --quiet --extra-arg=-Wno-unknown-warning-option >build/clang-tidy.log 2>&1 || tidy_status=$?
grep -vE '^[0-9]+ (warning|error)s? (and [0-9]+ (warning|error)s? )?generated\.$' build/clang-tidy.log >&2 || true
if [ "$tidy_status" -ne 0 ] || grep -qE '(warning|error):' build/clang-tidy.log; then
  echo "lint: clang-tidy found the above" >&2
  status=1
fi

mapfile -t format_files < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run -Werror "${format_files[@]}" 2>build/clang-format.log; then
  grep -E '(warning|error):' build/clang-format.log >&2 || true
  echo "lint: files not clang-formatted (clang-format -i FILE)" >&2
  status=1
fi

[ "$status" -eq 0 ] && echo "lint: clang-tidy and clang-format clean"
exit "$status"
