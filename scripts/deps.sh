#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
# As root it runs apt-get; otherwise it prints the line to run and fails.
set -euo pipefail

packages=(cmake ninja-build g++ make libncurses-dev libgtest-dev libgmock-dev
          libbenchmark-dev libyaml-cpp-dev libcli11-dev libsqlite3-dev tao-pegtl-dev
          libcsv-dev libxml2-dev libcmark-dev nlohmann-json3-dev tmux python3 groff man-db clang libclang-rt-14-dev dpkg-dev file
          clang-tidy clang-format lintian)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing packages. Install them with:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
