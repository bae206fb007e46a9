#!/usr/bin/env bash
# Builds, then runs the whole test suite: unit tests and end-to-end tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
ctest --preset default
