#!/usr/bin/env bash
# Builds the Debian package into a temporary directory and checks what it
# declares and holds.
set -euo pipefail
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

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vekstudy ] || fail "Package is '$(field Package)'"
[ "$(field Section)" = education ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
field Description | grep -q "study program" || fail "Description: $(field Description)"

depends=$(field Depends)
# The package names alone, one per line ("libc6 (>= 2.34), libtinfo6" ...).
names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
for lib in libncursesw6 libtinfo6 libyaml-cpp0.7 libstdc++6 libc6; do
  grep -qxF "$lib" <<<"$names" || fail "Depends lacks $lib: $depends"
done

contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/vekstudy ./usr/bin/vekbank ./usr/share/man/man1/vekstudy.1.gz \
         ./usr/share/man/man1/vekbank.1.gz ./usr/share/vekstudy/vekdata \
         ./usr/share/vekstudy/sample.yaml; do
  grep -q " $f\$" <<<"$contents" || fail "$f is not in the package"
done

dpkg-deb -x "$deb" "$out/root"
gzip -dc "$out/root/usr/share/man/man1/vekstudy.1.gz" | grep -q "/usr/share/vekstudy/vekdata" \
  || fail "the packaged vekstudy(1) does not name /usr/share/vekstudy"
"$out/root/usr/bin/vekbank" --help | grep -q "vekbank import" || fail "packaged vekbank --help"
"$out/root/usr/bin/vekbank" check "$out/root/usr/share/vekstudy/vekdata" \
  || fail "the packaged sample bank fails check"
echo "PASS: $(basename "$deb"), Depends: $depends"
