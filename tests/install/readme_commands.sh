# Sourced by the install tests: runs the README's commands for a reader's own
# banks against an installed tree, as the reader would type them.

readme=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/README.md

# The first sh block under the README's heading "## $1".
readme_block() {
  awk -v h="## $1" '
    $0 == h { under = 1; next }
    under && /^## / { exit }
    under && /^```sh$/ { inside = 1; next }
    inside && /^```$/ { exit }
    inside { print }' "$readme"
}

# run_readme_commands BIN_DIR: each section's block in a home of its own with
# BIN_DIR first on PATH. The last line of the studying block starts the
# program on the terminal; here it checks that the program would find the
# sample bank in the current directory instead.
run_readme_commands() {
  local bin=$1 section block home
  for section in "Studying with your own bank" "Authoring a bank"; do
    block=$(readme_block "$section")
    [ -n "$block" ] || { echo "FAIL: README has no commands under '$section'" >&2; return 1; }
    block=$(sed 's|^vekstudy$|cmp -s vekdata "$share/vekdata"|' <<<"$block")
    home=$(mktemp -d)
    if ! (cd "$home" && HOME=$home PATH="$bin:$PATH" bash -euo pipefail -c "$block") \
        >"$home/out.txt" 2>&1; then
      echo "FAIL: README '$section' against $bin:" >&2
      sed 's/^/  /' <<<"$block" >&2
      cat "$home/out.txt" >&2
      rm -rf "$home"
      return 1
    fi
    rm -rf "$home"
  done
}
