#!/usr/bin/env bash
# A bank that is not a regular file in a real terminal: a FIFO named vekdata
# (which used to hold the program in open() with the screen half drawn, deaf to
# Esc and to SIGTERM) and a directory. Both show the missing-bank page at once,
# the program answers keys, and it ends cleanly: by Esc, and by SIGTERM.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

tmp="$(e2e_tmpdir)"
no_bank="Data file corrupt or missing...or can't run from CD."

# kind make-command way-out
check() {
  local kind="$1" make="$2" way_out="$3" dir="$tmp/$1"
  mkdir -p "$dir"
  $make "$dir/vekdata"
  e2e_start "$dir" "$VEK_BUILD/vekstudy"
  e2e_wait_for "$no_bank" 3
  e2e_assert_contains "This section contains   0" "$kind: section count"
  # It answers keys: NEXT> searches to the last question and finds nothing.
  e2e_click_on kNext
  e2e_wait_for "No more questions found!" 3
  case "$way_out" in
    Escape) e2e_send_keys Escape ;;
    TERM) e2e_signal TERM ;;
  esac
  e2e_wait_exited 3
  [[ "$(e2e_exit_status)" == 0 ]] || e2e_fail "$kind: exit status $(e2e_exit_status)"
  e2e_assert_restored
  [[ "$kind" != fifo || -p "$dir/vekdata" ]] || e2e_fail "the FIFO was replaced"
}

check fifo mkfifo Escape
check fifo-term mkfifo TERM
check directory mkdir Escape
e2e_pass
