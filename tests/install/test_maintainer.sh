#!/usr/bin/env bash
# The package's maintainer comes from the cache variables VEK_MAINTAINER_NAME
# and VEK_MAINTAINER_EMAIL: configures the source tree with each case and
# reads what the configuration warns, refuses, and hands to the package.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# check NAME EXPECT WANT -D...: EXPECT is "warns", "quiet" or "refuses";
# WANT is the Maintainer field, or for a refusal a piece of the message.
check() {
  local name=$1 expect=$2 want=$3
  shift 3
  local dir=$work/$name status=0
  cmake -S "$source_dir" -B "$dir" -G Ninja -DVEK_TESTS=OFF -DVEK_BENCH=OFF -DVEK_E2E=OFF "$@" \
    >"$work/$name.log" 2>&1 || status=$?
  local log got=
  log=$(tr -s ' \n' ' ' <"$work/$name.log")
  bad() { echo "FAIL $name: $*"; sed 's/^/  /' "$work/$name.log"; failures=$((failures + 1)); }
  if [ "$expect" = refuses ]; then
    [ "$status" -ne 0 ] || { bad "configured"; return; }
    grep -qF "$want" <<<"$log" || bad "no message '$want'"
    return
  fi
  [ "$status" -eq 0 ] || { bad "configure failed"; return; }
  got=$(sed -n 's/^set(CPACK_DEBIAN_PACKAGE_MAINTAINER "\(.*\)")$/\1/p' "$dir/CPackConfig.cmake")
  [ "$got" = "$want" ] || bad "Maintainer is '$got', not '$want'"
  gzip -dc "$dir/debian/changelog.Debian.gz" | grep -qF -- " -- $want  " \
    || bad "the changelog is not signed by $want"
  if grep -qF "maintainer is unset" <<<"$log"; then
    [ "$expect" = warns ] || bad "warns that the maintainer is unset"
  else
    [ "$expect" = quiet ] || bad "no warning that the maintainer is unset"
  fi
}

check unset warns "Maintainer unset <unset@maintainer.invalid>"
check named quiet "Ada Lovelace <ada@example.org>" \
  -DVEK_MAINTAINER_NAME="Ada Lovelace" -DVEK_MAINTAINER_EMAIL=ada@example.org
check name_only warns "Ada Lovelace <unset@maintainer.invalid>" -DVEK_MAINTAINER_NAME="Ada Lovelace"
check address_without_domain refuses "not an e-mail address" -DVEK_MAINTAINER_EMAIL=ada
check name_with_line_break refuses "must be a non-empty line" -DVEK_MAINTAINER_NAME=$'Ada\nDepends: evil'
check name_with_angle_brackets refuses "must be a non-empty line" -DVEK_MAINTAINER_NAME="Ada <x@y.z>"
check empty_name refuses "must be a non-empty line" -DVEK_MAINTAINER_NAME=

[ "$failures" -eq 0 ] || exit 1
echo "PASS: maintainer cases"
