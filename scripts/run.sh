#!/usr/bin/env bash
# Builds, then starts vekstudy in build/run on the sample bank. A bank already
# there is kept, so that edits made with the question editor survive.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
mkdir -p build/run
[ -f build/run/vekdata ] || cp build/data/vekdata build/run/vekdata
cd build/run
exec ../vekstudy
