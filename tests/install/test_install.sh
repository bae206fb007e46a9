#!/usr/bin/env bash
# Installs the build stripped, as the README says, into a staging directory
# (DESTDIR) under an unusual prefix, and runs the installed tools there: the
# bank tool on the installed sample bank, and the README's commands.
set -euo pipefail
source "$(dirname "$0")/readme_commands.sh"
build=${1:?usage: test_install.sh BUILD_DIR}
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
prefix=/opt/vekstudy-test
root=$stage$prefix

fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$stage cmake --install "$build" --strip --prefix "$prefix" >"$stage/install.log" \
  || { cat "$stage/install.log" >&2; fail "cmake --install --strip failed"; }

for f in bin/vekstudy bin/vekbank share/man/man1/vekstudy.1.gz share/man/man1/vekbank.1.gz \
         share/vekstudy/vekdata share/vekstudy/sample.yaml share/doc/vekstudy/copyright; do
  [ -f "$root/$f" ] || fail "$f is not installed"
done
[ -x "$root/bin/vekstudy" ] && [ -x "$root/bin/vekbank" ] || fail "programs are not executable"
# The Debian changelog belongs to the package alone.
[ ! -e "$root/share/doc/vekstudy/changelog.Debian.gz" ] || fail "changelog.Debian.gz is installed"
# Stripped: no symbol table and no debugging sections left.
for p in vekstudy vekbank; do
  sections=$(readelf -S -W "$root/bin/$p") || fail "readelf cannot read bin/$p"
  ! grep -qE '\.symtab|\.debug_' <<<"$sections" || fail "bin/$p is not stripped"
done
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

run_readme_commands "$root/bin" || fail "the README's commands fail after cmake --install"
size=$(du -cb "$root/bin/vekstudy" "$root/bin/vekbank" | tail -n1 | cut -f1)
echo "PASS: staging install under $prefix, programs $size bytes stripped"
