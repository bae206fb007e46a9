#!/usr/bin/env bash
# A practice exam in a real terminal: the clock in the control window, the
# first question answered right without a word, the Quit box, the result box,
# and after the end the report on standard output below the restored screen;
# then an exam ended by SIGHUP and resumed with its answer, flag and time left.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

dir="$(e2e_sample_dir)"
cursor_at() { [[ "$(e2e_pane '#{cursor_y} #{cursor_x}')" == "$1 $2" ]]; }

e2e_start "$dir" "$VEK_BUILD/vekstudy" --exam --questions 2 --time 10m --seed 1234
e2e_wait_for "Exam time left"
first="$(e2e_row 14 | sed -nE 's/.*Question +([0-9]+).*/\1/p')"
[[ -n "$first" ]] || e2e_fail "no question on the page"
answer="$(e2e_answer_of "$dir" "$first")"
e2e_send_keys "$answer"
e2e_wait_for "(*) Choice $answer"
e2e_send_keys g
e2e_wait_for "Questions answered   1"
e2e_assert_not_contains "Press space bar to see explanation."
e2e_assert_not_contains "Correct!"
e2e_send_keys Escape
e2e_wait_for "7 unanswered, 0 flagged"
# A screen reader's cursor on the first letter of each box's text.
e2e_wait_until 5 "the cursor on the Finish box's counts" cursor_at 10 21
e2e_send_keys y
e2e_wait_for "Exam result"
e2e_wait_until 5 "the cursor on the result box's first line" cursor_at 7 14
e2e_send_keys Space
e2e_wait_for "Exam review"
e2e_send_keys Escape
e2e_wait_exited 3
[[ "$(e2e_exit_status)" == 0 ]] || e2e_fail "exit status $(e2e_exit_status)"
e2e_assert_restored
e2e_assert_contains ", seed 1234, pass mark 70%, time 0:"
e2e_assert_contains " of 10:00"
e2e_assert_contains "Section            Right Questions Needed Result"
e2e_assert_contains "CORE                   1         2      2 not passed"
e2e_assert_contains "All sections           1         8        not passed"

e2e_start "$dir" "$VEK_BUILD/vekstudy" --exam --questions 2 --time 10m --seed 99
e2e_wait_for "Exam time left 9:5"
first="$(e2e_row 14 | sed -nE 's/.*Question +([0-9]+).*/\1/p')"
e2e_send_keys 2 g
e2e_wait_for "Questions answered   1"
e2e_send_keys f
e2e_wait_for "Flagged for later"
e2e_signal HUP
e2e_wait_exited 3
e2e_assert_restored

e2e_start "$dir" "$VEK_BUILD/vekstudy" --exam --resume
e2e_wait_for "Exam time left 9:5"
e2e_assert_contains "$(printf 'Question %3d  Flagged for later' "$first")"
e2e_assert_contains "(*) Choice 2 or B"
e2e_assert_contains "Questions answered   1"
e2e_send_keys Escape
e2e_wait_for "7 unanswered, 1 flagged"
e2e_send_keys Enter
e2e_wait_for "Exam result"
e2e_send_keys Space Escape
e2e_wait_exited 3
e2e_assert_contains ", seed 99, pass mark 70%, time 0:"

e2e_start "$dir" "$VEK_BUILD/vekstudy" --exam --resume
e2e_wait_exited 3
[[ "$(e2e_exit_status)" == 1 ]] || e2e_fail "exit status $(e2e_exit_status) without an exam to resume"
e2e_assert_contains "vekstudy: no unfinished exam to resume for this bank"
e2e_pass
