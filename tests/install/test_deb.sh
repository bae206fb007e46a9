#!/usr/bin/env bash
# Builds the Debian package into a temporary directory and checks what it
# declares and holds, what lintian says of it, and the README's commands
# against its layout.
set -euo pipefail
source "$(dirname "$0")/readme_commands.sh"
build=${1:?usage: test_deb.sh BUILD_DIR}
if ! command -v dpkg-deb >/dev/null; then
  echo "SKIP: dpkg-deb is not installed"
  exit 77
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 \
  || { cat "$out/cpack.log" >&2; fail "cpack -G DEB failed"; }
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, got: ${debs[*]}"
deb=${debs[0]}
# The README's install command names the file cpack makes.
named=$(grep -oE 'apt install \./build/[^ ]+\.deb' "$readme" | sed 's|.*/||')
[ "$named" = "$(basename "$deb")" ] || fail "README installs '$named', cpack made $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vekstudy ] || fail "Package is '$(field Package)'"
[ "$(field Section)" = education ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
field Description | grep -q "study program" || fail "Description: $(field Description)"

depends=$(field Depends)
# The package names alone, one per line ("libc6 (>= 2.34), libtinfo6" ...).
names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')

contents=$(dpkg-deb -c "$deb")
! grep -q "/lintian/overrides/" <<<"$contents" || fail "the package silences lintian: $contents"
dpkg-deb -x "$deb" "$out/root"

# Both programs: position-independent, with the GOT read-only before main
# (relro and bind-now), stack protection and the checked C library calls
# of _FORTIFY_SOURCE, and linked with the system's shared libraries, each
# of whose packages Depends names.
declare -A wanted=([vekstudy]="libstdc++ libncursesw libtinfo libsqlite3" [vekbank]="libstdc++ libyaml-cpp libcsv")
for p in vekstudy vekbank; do
  bin=$out/root/usr/bin/$p
  dynamic=$(readelf -d -W "$bin") || fail "readelf cannot read usr/bin/$p"
  readelf -h "$bin" | grep -q 'Type: *DYN' && grep -q 'FLAGS_1.*PIE' <<<"$dynamic" \
    || fail "usr/bin/$p is not a position-independent executable"
  grep -qE 'FLAGS.*BIND_NOW' <<<"$dynamic" || fail "usr/bin/$p is not linked with -z now"
  readelf -l -W "$bin" | grep -q GNU_RELRO || fail "usr/bin/$p is not linked with -z relro"
  symbols=$(readelf --dyn-syms -W "$bin")
  grep -q '__stack_chk_fail' <<<"$symbols" || fail "usr/bin/$p has no stack protector"
  grep -qE '__[a-z]+_chk\b' <<<"$symbols" || fail "usr/bin/$p calls no fortified function"
  needed=$(sed -nE 's/.*\(NEEDED\).*\[(.*)\]/\1/p' <<<"$dynamic")
  for lib in ${wanted[$p]}; do
    grep -q "^$lib\.so" <<<"$needed" || fail "usr/bin/$p does not load the shared $lib: $needed"
  done
  for soname in $needed; do
    owners=$(dpkg -S "*/$soname" 2>/dev/null | sed -E 's/[:,].*//' | sort -u)
    [ -n "$owners" ] || fail "no installed package holds $soname (usr/bin/$p)"
    grep -qxF -f <(echo "$owners") <<<"$names" \
      || fail "Depends names no package of $soname ($(echo $owners)): $depends"
  done
done

for f in ./usr/bin/vekstudy ./usr/bin/vekbank ./usr/share/man/man1/vekstudy.1.gz \
         ./usr/share/man/man1/vekbank.1.gz ./usr/share/vekstudy/vekdata \
         ./usr/share/vekstudy/sample.yaml ./usr/share/doc/vekstudy/copyright \
         ./usr/share/doc/vekstudy/changelog.Debian.gz; do
  grep -q " $f\$" <<<"$contents" || fail "$f is not in the package"
done

gzip -dc "$out/root/usr/share/man/man1/vekstudy.1.gz" | grep -q "/usr/share/vekstudy/vekdata" \
  || fail "the packaged vekstudy(1) does not name /usr/share/vekstudy"

# The copyright file: machine-readable, its licence text that of LICENSE.
doc=$out/root/usr/share/doc/vekstudy
license=$(dirname "$readme")/LICENSE
head -n1 "$doc/copyright" | grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
  || fail "copyright is not in the machine-readable format: $(head -n1 "$doc/copyright")"
grep -qx "License: Expat" "$doc/copyright" || fail "copyright names no Expat (MIT) licence"
grep -qx "Copyright: $(sed -n 's/^Copyright (c) //p' "$license")" "$doc/copyright" \
  || fail "copyright does not carry LICENSE's copyright line"
diff <(sed -n '/^License: /,$p' "$doc/copyright" | tail -n +2 | sed 's/^ //; s/^\.$//') \
     <(sed '1,/^Copyright (c)/d' "$license" | sed '1{/^$/d}') >"$out/license.diff" \
  || { cat "$out/license.diff" >&2; fail "copyright's licence text differs from LICENSE"; }

# The changelog's latest entry is this version's, signed by the maintainer.
changelog=$(gzip -dc "$doc/changelog.Debian.gz") || fail "changelog.Debian.gz is not gzip"
head -n1 <<<"$changelog" | grep -q "^vekstudy ($(field Version)) " \
  || fail "changelog's latest entry is not for $(field Version): $(head -n1 <<<"$changelog")"
grep -q "^ -- $(field Maintainer)  " <<<"$changelog" || fail "changelog is not signed by $(field Maintainer)"

# lintian, its informational tags (the hardening ones among them) shown:
# no error, and no warning but the one of a first upload that closes no bug.
lintian --display-info --fail-on none --tag-display-limit 0 "$deb" >"$out/lintian.txt" 2>&1 \
  || { cat "$out/lintian.txt" >&2; fail "lintian did not run"; }
grep -E '^[EWI]: ' "$out/lintian.txt" || true
! grep -qE '^E: ' "$out/lintian.txt" || fail "lintian reports errors"
! grep -E '^W: ' "$out/lintian.txt" | grep -qv ': initial-upload-closes-no-bugs ' \
  || fail "lintian warns"
! grep -qE ': hardening-' "$out/lintian.txt" || fail "lintian finds hardening missing"

run_readme_commands "$out/root/usr/bin" || fail "the README's commands fail with the package's layout"
"$out/root/usr/bin/vekbank" --help | grep -q "vekbank import" || fail "packaged vekbank --help"
"$out/root/usr/bin/vekbank" check "$out/root/usr/share/vekstudy/vekdata" \
  || fail "the packaged sample bank fails check"
echo "PASS: $(basename "$deb"), Depends: $depends"
