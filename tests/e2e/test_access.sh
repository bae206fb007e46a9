#!/usr/bin/env bash
# Reaching everything from the keyboard, on a real terminal: the terminal's
# (hidden) cursor stands on the focused control or on an open box's text,
# wherever the screen is placed; PgDn and Ctrl-N scroll the question window
# from a button without moving the focus, under TERM=linux too; behind the size notice Esc and q
# end the program normally.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

dir="$(e2e_sample_dir)"

# True while tmux's cursor stands on terminal cell ROW COL.
cursor_at() { [[ "$(e2e_pane '#{cursor_y} #{cursor_x}')" == "$1 $2" ]]; }
# assert_cursor ROW COL WHAT: until the cursor stands there.
assert_cursor() { e2e_wait_until 5 "the cursor on $3 at $1 $2" cursor_at "$1" "$2"; }

# --- the cursor follows the focus ---------------------------------------------
e2e_start "$dir" "$VEK_BUILD/vekstudy"
e2e_wait_for "Question   1"
assert_cursor 3 4 "subject list: C of CORE"
[[ "$(e2e_pane '#{cursor_flag}')" == 0 ]] || e2e_fail "the cursor shows"
e2e_send_keys Tab
assert_cursor 3 32 "Choice 1: its mark"
e2e_send_keys Tab Tab Tab Tab
assert_cursor 1 33 "Reset Choice: its R"
e2e_send_keys F1
e2e_wait_for "Keys"
assert_cursor 7 11 "help box: its first text"
e2e_send_keys x
e2e_wait_gone "this help"
assert_cursor 1 33 "back on Reset Choice"

# --- PgDn and Ctrl-N from a button --------------------------------------------
first_row() { e2e_row 13 | cut -c3-79; }
top="$(first_row)"
status="$(e2e_row 24)"
e2e_send_keys C-n
e2e_settle
[[ "$(first_row)" != "$top" ]] || e2e_fail "Ctrl-N did not scroll the question"
e2e_send_keys C-p
e2e_settle
[[ "$(first_row)" == "$top" ]] || e2e_fail "Ctrl-P did not scroll back"
e2e_send_keys PgDn
e2e_settle
[[ "$(first_row)" != "$top" ]] || e2e_fail "PgDn did not scroll the question"
[[ "$(e2e_row 24)" == "$status" ]] || e2e_fail "the focus moved: $(e2e_row 24)"
assert_cursor 1 33 "still on Reset Choice"
e2e_send_keys Escape
e2e_wait_exited 2
[[ "$(e2e_exit_status)" == 0 ]] || e2e_fail "status $(e2e_exit_status)"

# --- the same bytes under TERM=linux ------------------------------------------
# Ctrl-N and Ctrl-P are single control bytes on every terminal; the console's
# PgDn is Esc [ 6 ~.
e2e_start -e TERM=linux "$dir" "$VEK_BUILD/vekstudy"
e2e_wait_for "Question   1"
e2e_send_keys Tab
e2e_settle
top="$(first_row)"
e2e_send_text $'\x0e'
e2e_settle
[[ "$(first_row)" != "$top" ]] || e2e_fail "TERM=linux: Ctrl-N did not scroll the question"
e2e_send_text $'\x10'
e2e_settle
[[ "$(first_row)" == "$top" ]] || e2e_fail "TERM=linux: Ctrl-P did not scroll back"
e2e_send_text $'\e[6~'
e2e_settle
[[ "$(first_row)" != "$top" ]] || e2e_fail "TERM=linux: PgDn did not scroll the question"
assert_cursor 3 32 "TERM=linux: still on Choice 1"
e2e_send_keys Escape
e2e_wait_exited 2

# --- placed on a larger terminal ----------------------------------------------
e2e_start -s 120x40 "$dir" "$VEK_BUILD/vekstudy"
e2e_wait_for "Question   1"
assert_cursor 10 24 "subject list at 120x40"
e2e_send_keys Tab
assert_cursor 10 52 "Choice 1 at 120x40"
e2e_send_keys Escape
e2e_wait_exited 2

# --- ways out behind the size notice ------------------------------------------
for way in Escape q; do
  e2e_start "$dir" "$VEK_BUILD/vekstudy"
  e2e_wait_for "Question   1"
  e2e_tmux resize-window -t e2e -x 60 -y 20
  e2e_wait_for "vekstudy needs at least 80x24; this terminal is 60x20"
  [[ "$(e2e_row 1)" == "Press Esc or q to quit." ]] || e2e_fail "second line: $(e2e_row 1)"
  e2e_send_keys n 1 g
  e2e_settle
  e2e_alive || e2e_fail "another key ended the program behind the notice"
  e2e_send_keys "$way"
  e2e_wait_exited 2
  [[ "$(e2e_exit_status)" == 0 ]] || e2e_fail "$way: status $(e2e_exit_status)"
  e2e_assert_restored
done
e2e_pass
