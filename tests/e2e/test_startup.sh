#!/usr/bin/env bash
# Start-up on the sample bank in a real terminal: the screen, its colours, a
# mouse click on a choice, no work while idle, and Esc ending the program with
# the terminal restored.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

dir="$(e2e_sample_dir)"

# The first words of question 1, straight from its record (offset 3004 + 4).
first_words="$(dd if="$dir/vekdata" bs=1 skip=3008 count=40 status=none | tr -d '\0' | cut -c1-30)"

e2e_start "$dir" "$VEK_BUILD/vekstudy"
e2e_wait_for "VEK Study Guide"
e2e_wait_for "Question   1"
e2e_settle
e2e_assert_contains "$first_words" "question 1 is not shown"
e2e_assert_contains "( ) Choice 2 or B"
e2e_assert_contains "This section contains"
[[ "$(e2e_row 24)" == " Select the subject to study"* ]] || e2e_fail "status line: $(e2e_row 24)"

# Colours (tmux reports each change as its own SGR sequence): the title bright
# white on the blue border row, the focused list item on red, the radio
# buttons black on cyan, the push buttons black on green.
ansi="$(e2e_screen_ansi)"
title="$(sed -n 1p <<<"$ansi")"
grep -q $'\e\\[44m' <<<"$title" && grep -q $'\e\\[97m VEK Study Guide' <<<"$title" ||
  e2e_fail "title is not bright white on blue"
grep -q $'\e\\[41m CORE' <<<"$ansi" || e2e_fail "focused list item is not on red"
grep -q $'\e\\[30m\e\\[46m( ) Choice 1 or A' <<<"$ansi" || e2e_fail "radio button is not black on cyan"
grep -q $'\e\\[30m\e\\[42m <PREV ' <<<"$ansi" || e2e_fail "push button is not black on green"
# The interior text light cyan and the section count's digits yellow, both on
# the window's blue.
count_row="$(sed -n 8p <<<"$ansi")"
e2e_assert_colours 7 "This section contains " 96 44
grep -Eq $'\e\\[93m *[0-9]+' <<<"$count_row" || e2e_fail "section count is not yellow on blue"

# Idle: no CPU time and no wake-ups while nobody types. The two seconds are
# the span measured, not a wait for anything.
pid="$(e2e_pid)"
[[ -n "$pid" ]] || e2e_fail "no program running"
idle_sample() { echo "$(awk '{print $14 + $15}' "/proc/$pid/stat") $(grep -h ctxt_switches "/proc/$pid/status" | awk '{s += $2} END {print s}')"; }
before="$(idle_sample)"
sleep 2
after="$(idle_sample)"
[[ "$before" == "$after" ]] || e2e_fail "busy while idle: cpu ticks and switches $before -> $after"

# A click on "Choice 2 or B" marks it.
e2e_click_on kChoice2
e2e_wait_for "(*) Choice 2 or B"
e2e_assert_contains "( ) Choice 1 or A"

# Esc ends the program at once.
e2e_send_keys Escape
e2e_wait_exited 2
[[ "$(e2e_exit_status)" == 0 ]] || e2e_fail "exit status $(e2e_exit_status)"
e2e_assert_restored
e2e_pass
