#!/usr/bin/env bash
# The command line and the terminal checks in a real terminal: a bank named on
# the command line is the one studied; each redirection that leaves the
# program without a terminal is refused with one line and status 1, before
# the terminal is touched.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

bin="$VEK_BUILD/vekstudy"
tmp="$(e2e_tmpdir)"
mkdir -p "$tmp/empty" "$tmp/notes"
cp "$VEK_BUILD/data/vekdata" "$tmp/notes/bank"

# A bank path from a directory without vekdata: its question 1 and its count.
first_words="$(dd if="$tmp/notes/bank" bs=1 skip=3008 count=40 status=none | tr -d '\0' | cut -c1-30)"
e2e_start "$tmp/empty" "$bin" ../notes/bank
e2e_wait_for "Question   1"
e2e_settle
e2e_assert_contains "$first_words" "question 1 of the named bank is not shown"
e2e_assert_not_contains "contains   0 questions" "the section count does not read the named bank"
e2e_send_keys n
e2e_wait_for "found!"
e2e_send_keys Escape
e2e_wait_exited 2
[[ "$(e2e_exit_status)" == 0 ]] || e2e_fail "exit status $(e2e_exit_status)"
[[ ! -e "$tmp/empty/vekdata" ]] || e2e_fail "a vekdata was made in the current directory"

# name % shell redirection around the program % its line on standard error
cases=(
  "TERM=dumb%env TERM=dumb \"\$0\"%vekstudy: the terminal (TERM=dumb) cannot draw the screen"
  "stdout to a file%\"\$0\" >out%vekstudy: standard output is not a terminal"
  "stdin from /dev/null%\"\$0\" </dev/null%vekstudy: standard input is not a terminal"
  "stdin from a pipe%echo n | \"\$0\"%vekstudy: standard input is not a terminal"
  "stdin closed%\"\$0\" <&-%vekstudy: standard input is closed"
)
for row in "${cases[@]}"; do
  IFS=% read -r name redirection expected <<<"$row"
  dir="$tmp/case"
  rm -rf "$dir" && mkdir "$dir" && cp "$VEK_BUILD/data/vekdata" "$dir/"
  e2e_start "$dir" sh -c "$redirection 2>err" "$bin"
  e2e_wait_exited 3 || e2e_fail "$name: still running"
  [[ "$(e2e_exit_status)" == 1 ]] || e2e_fail "$name: exit status $(e2e_exit_status)"
  [[ "$(cat "$dir/err")" == "$expected" ]] || e2e_fail "$name: stderr '$(cat "$dir/err")'"
  [[ ! -s "$dir/out" ]] || e2e_fail "$name: wrote to standard output"
  [[ -z "$(e2e_screen | tr -d ' \n')" ]] || e2e_fail "$name: the screen was written"
  e2e_assert_restored
done
e2e_pass
