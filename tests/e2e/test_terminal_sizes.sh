#!/usr/bin/env bash
# The screen on terminals other than 80x25: at 80x24 everything where it is
# at 80x25 but the status line, which takes row 23; at 120x40 centred, the
# mouse mapped through the offset, the margin reaching nothing, and a resize
# back to 80x25 drawn whole.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

dir="$(e2e_sample_dir)"

# Characters FROM to TO (1-based, inclusive) of each line; cut counts bytes.
columns() {
  python3 -c 'import sys
a, b = int(sys.argv[1]) - 1, int(sys.argv[2])
for line in sys.stdin: print(line.rstrip("\n")[a:b])' "$1" "$2"
}

# The status texts met on Tab through every object, read from ROW.
tab_round() {
  local row="$1" i
  for ((i = 0; i < 15; i++)); do
    e2e_send_keys Tab
    e2e_settle
    e2e_row "$row"
  done
}

# --- the reference at 80x25 ---------------------------------------------------
e2e_start "$dir" "$VEK_BUILD/vekstudy"
e2e_wait_for "Question   1"
e2e_settle
reference="$(e2e_screen)"
reference_ansi="$(e2e_screen_ansi)"
reference_tabs="$(tab_round 24)"
e2e_send_keys Escape
e2e_wait_exited 2

# --- 80x24 --------------------------------------------------------------------
e2e_start -s 80x24 "$dir" "$VEK_BUILD/vekstudy"
e2e_wait_for "Question   1"
e2e_settle
# Rows 0 to 22 as at 80x25, colours included; the status line on row 23.
[[ "$(e2e_screen | sed -n 1,23p)" == "$(sed -n 1,23p <<<"$reference")" ]] || {
  diff <(sed -n 1,23p <<<"$reference") <(e2e_screen | sed -n 1,23p) >&2 || true
  e2e_fail "rows 0 to 22 differ from 80x25"
}
[[ "$(e2e_screen_ansi | sed -n 1,23p)" == "$(sed -n 1,23p <<<"$reference_ansi")" ]] ||
  e2e_fail "colours of rows 0 to 22 differ from 80x25"
[[ "$(e2e_row 23)" == "$(sed -n 25p <<<"$reference")" ]] || e2e_fail "status line: $(e2e_row 23)"
[[ "$(e2e_pane '#{history_size}')" == 0 ]] || e2e_fail "the screen scrolled"
# Tab reaches every object, with the same status texts as at 80x25.
[[ "$(tab_round 23)" == "$reference_tabs" ]] || e2e_fail "Tab round differs from 80x25"
# The mouse reaches the same objects.
e2e_click 5 38
e2e_wait_for "(*) Choice 2 or B"
e2e_send_keys Escape
e2e_wait_exited 2
e2e_assert_restored

# --- 120x40 -------------------------------------------------------------------
e2e_start -s 120x40 "$dir" "$VEK_BUILD/vekstudy"
e2e_wait_for "Question   1"
e2e_settle
# Rows 7 to 31, columns 20 to 99 hold the screen; the margin is blank in the
# terminal's own colours.
centred="$(e2e_screen | sed -n 8,32p | columns 21 100 | sed 's/ *$//')"
[[ "$centred" == "$(sed 's/ *$//' <<<"$reference")" ]] || {
  diff <(sed 's/ *$//' <<<"$reference") <(echo "$centred") >&2 || true
  e2e_fail "the screen is not centred"
}
[[ -z "$(e2e_screen | sed -n '1,7p;33,40p' | tr -d ' \n')" ]] || e2e_fail "text above or below"
[[ -z "$( (e2e_screen | sed -n 8,32p | columns 1 20; e2e_screen | sed -n 8,32p | columns 101 120) | tr -d ' \n')" ]] ||
  e2e_fail "text left or right of the screen"
[[ "$(e2e_colours_at 12 "   ")" == "39 49" ]] || e2e_fail "margin not in the terminal's colours"
# A click in the margin reaches nothing; one on "Choice 2 or B" marks it.
before="$(e2e_screen)"
e2e_click 12 5
e2e_click 5 38
e2e_settle
[[ "$(e2e_screen)" == "$before" ]] || e2e_fail "a click in the margin changed the screen"
e2e_click 12 58
e2e_wait_for "(*) Choice 2 or B"
# Back to 80x25: drawn whole, as the reference but for the mark and the
# status line (a radio button has no status text).
e2e_tmux resize-window -t e2e -x 80 -y 25
e2e_settle
expected="$(sed -e 's/( ) Choice 2 or B/(*) Choice 2 or B/' -e '25s/.*//' <<<"$reference")"
e2e_assert_screen "$expected" "not redrawn whole after the resize"
e2e_send_keys Escape
e2e_wait_exited 2
e2e_assert_restored
# --- smaller than 80x24 -------------------------------------------------------
# The notice hides the screen, so keys typed meanwhile must not act on it
# blind: back at 80x25 the screen is the reference, the program still runs.
e2e_start "$dir" "$VEK_BUILD/vekstudy"
e2e_wait_for "Question   1"
e2e_tmux resize-window -t e2e -x 60 -y 20
e2e_wait_for "vekstudy needs at least 80x24; this terminal is 60x20"
e2e_send_keys n 1 g
e2e_settle
e2e_alive || e2e_fail "a key ended the program behind the size notice"
e2e_tmux resize-window -t e2e -x 80 -y 25
e2e_wait_for "Question   1"
e2e_settle
e2e_assert_screen "$reference" "keys acted behind the size notice"
e2e_send_keys Escape
e2e_wait_exited 2
e2e_assert_restored
e2e_pass
