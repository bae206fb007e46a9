#!/usr/bin/env bash
# Terminals of other kinds: without an alternate screen (TERM=vt100) the way
# out leaves no program screen behind; under TERM=linux Shift-Tab as Esc [ Z
# moves the focus back; a terminal answering in X10 mouse reports where SGR
# ones were asked for is understood, never read as Esc.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

dir="$(e2e_sample_dir)"

# --- vt100: no alternate screen -----------------------------------------------
e2e_start -e TERM=vt100 "$dir" "$VEK_BUILD/vekstudy"
e2e_wait_for "Question   1"
e2e_settle
e2e_send_keys Escape
e2e_wait_exited 2
[[ "$(e2e_exit_status)" == 0 ]] || e2e_fail "exit status $(e2e_exit_status)"
e2e_settle
[[ -z "$(e2e_screen | tr -d ' \n')" ]] || e2e_fail "the program's screen is left behind"
e2e_assert_restored

# --- linux: Shift-Tab ---------------------------------------------------------
e2e_start -e TERM=linux "$dir" "$VEK_BUILD/vekstudy"
e2e_wait_for "Select the subject to study"
e2e_send_text $'\e[Z'
e2e_wait_for "End the program"  # from the list box back to Quit
e2e_assert_contains "Question   1"
e2e_send_keys Escape
e2e_wait_exited 2
e2e_assert_restored

# --- X10 mouse reports where SGR was asked for --------------------------------
# A press and a release on "Choice 2 or B" (row 5, column 38): the button byte
# + 32, then column + 33 and row + 33.
x10() { printf '\e[M%b%b%b' "\\x$(printf %x $(($1 + 32)))" "\\x$(printf %x $(($3 + 33)))" \
  "\\x$(printf %x $(($2 + 33)))"; }
e2e_start "$dir" "$VEK_BUILD/vekstudy"
e2e_wait_for "Question   1"
e2e_send_text "$(x10 0 5 38)$(x10 3 5 38)"
e2e_wait_for "(*) Choice 2 or B"
e2e_send_text "$(x10 35 7 38)"  # a move
e2e_settle
e2e_alive || e2e_fail "a mouse report ended the program"
e2e_send_keys Escape
e2e_wait_exited 2
e2e_assert_restored
e2e_pass
