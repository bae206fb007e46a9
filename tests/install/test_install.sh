#!/usr/bin/env bash
# Installs the build into a staging directory (DESTDIR) under an unusual
# prefix and runs the installed bank tool on the installed sample bank.
set -euo pipefail
build=${1:?usage: test_install.sh BUILD_DIR}
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
prefix=/opt/vekstudy-test
root=$stage$prefix

fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$stage cmake --install "$build" --prefix "$prefix" >"$stage/install.log" \
  || { cat "$stage/install.log" >&2; fail "cmake --install failed"; }

for f in bin/vekstudy bin/vekbank share/man/man1/vekstudy.1.gz share/man/man1/vekbank.1.gz \
         share/vekstudy/vekdata share/vekstudy/sample.yaml; do
  [ -f "$root/$f" ] || fail "$f is not installed"
done
[ -x "$root/bin/vekstudy" ] && [ -x "$root/bin/vekbank" ] || fail "programs are not executable"
cmp -s "$build/data/vekdata" "$root/share/vekstudy/vekdata" || fail "installed sample bank differs"

# Run from elsewhere, so nothing is found through the build tree.
cd "$stage"
"$root/bin/vekbank" --help >help.txt || fail "vekbank --help failed"
grep -q "export" help.txt && grep -q "import" help.txt || fail "vekbank --help lists no subcommands"
"$root/bin/vekbank" check "$root/share/vekstudy/vekdata" || fail "the installed sample bank fails check"

# The manual pages name the data directory of this prefix.
gzip -dc "$root/share/man/man1/vekstudy.1.gz" | grep -q "$prefix/share/vekstudy/vekdata" \
  || fail "vekstudy(1) does not name $prefix/share/vekstudy"
if command -v groff >/dev/null; then
  for p in vekstudy vekbank; do
    out=$(gzip -dc "$root/share/man/man1/$p.1.gz" | groff -man -ww -z 2>&1)
    [ -z "$out" ] || fail "installed $p.1: $out"
  done
fi
echo "PASS: staging install under $prefix"
