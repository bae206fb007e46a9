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
grep -qxF libc6 <<<"$names" || fail "Depends lacks libc6: $depends"
# The C++ runtime, yaml-cpp, libcsv, SQLite and ncurses are linked in: both
# programs start faster without loading them (vekstudy is linked static, which
# the package's lintian overrides say).
for lib in libstdc++6 libyaml-cpp0.7 libcsv3 libsqlite3-0 libncursesw6 libtinfo6; do
  ! grep -qxF "$lib" <<<"$names" || fail "Depends names $lib, which is linked in: $depends"
done

contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/vekstudy ./usr/bin/vekbank ./usr/share/man/man1/vekstudy.1.gz \
         ./usr/share/man/man1/vekbank.1.gz ./usr/share/vekstudy/vekdata \
         ./usr/share/vekstudy/sample.yaml ./usr/share/doc/vekstudy/copyright \
         ./usr/share/lintian/overrides/vekstudy \
         ./usr/share/doc/vekstudy/changelog.Debian.gz; do
  grep -q " $f\$" <<<"$contents" || fail "$f is not in the package"
done

dpkg-deb -x "$deb" "$out/root"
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

# lintian: no error. Its warnings are shown, not failed on.
lintian --fail-on error --tag-display-limit 0 "$deb" >"$out/lintian.txt" 2>&1 \
  || { cat "$out/lintian.txt" >&2; fail "lintian reports errors"; }
grep -E '^[EW]: ' "$out/lintian.txt" || true

run_readme_commands "$out/root/usr/bin" || fail "the README's commands fail with the package's layout"
"$out/root/usr/bin/vekbank" --help | grep -q "vekbank import" || fail "packaged vekbank --help"
"$out/root/usr/bin/vekbank" check "$out/root/usr/share/vekstudy/vekdata" \
  || fail "the packaged sample bank fails check"
echo "PASS: $(basename "$deb"), Depends: $depends"
