#!/usr/bin/env bash
# The study history across two runs in a real terminal: two questions graded
# wrongly, then --review lands on exactly those two, in order, with the score
# panel at 0 as always.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

dir="$(e2e_sample_dir)"

page_number() { e2e_row 14 | sed -nE 's/.*Question +([0-9]+).*/\1/p'; }
page_is_not() { [[ "$(page_number)" != "$1" ]]; }

# Grades the question on display with a wrong choice and comes back to it.
grade_wrongly() {
  local number="$1" answer wrong title
  answer="$(e2e_answer_of "$dir" "$number")"
  wrong=$((answer % 4 + 1))
  title="$(printf 'Question %3d' "$number")"
  e2e_click_on "kChoice$wrong"
  e2e_wait_for "(*) Choice $wrong"
  e2e_click_on kGrade
  e2e_wait_for "Press space bar to see explanation."
  e2e_send_keys Space
  e2e_wait_gone "$title"
  e2e_send_keys Space
  e2e_wait_for "$title"
  e2e_wait_for "( ) Choice $wrong"
}

# The next question of TYPE I, as NEXT> lands on it.
next_question() {
  local before
  before="$(page_number)"
  e2e_click_on kNext
  e2e_wait_for "found!"
  e2e_wait_until 5 "a question other than $before" page_is_not "$before"
  e2e_settle
  page_number
}

e2e_start "$dir" "$VEK_BUILD/vekstudy"
e2e_wait_for "Question   1"
e2e_click_on kSubjectTypeOne
first="$(next_question)"
grade_wrongly "$first"
second="$(next_question)"
grade_wrongly "$second"
e2e_wait_for "Questions answered   2"
e2e_send_keys Escape
e2e_wait_exited 3
[[ "$(e2e_exit_status)" == 0 ]] || e2e_fail "exit status $(e2e_exit_status)"
[[ -s "$(e2e_tmpdir)/state/vekstudy/history.sqlite3" ]] || e2e_fail "no history was written"

e2e_start "$dir" "$VEK_BUILD/vekstudy" --review
e2e_wait_for "Question   1"
e2e_assert_contains "Questions answered   0"
e2e_click_on kSubjectTypeOne
[[ "$(next_question)" == "$first" ]] || e2e_fail "the first NEXT> did not land on $first"
e2e_assert_contains "$(printf 'Question %3d found!' "$first")"
[[ "$(next_question)" == "$second" ]] || e2e_fail "the second NEXT> did not land on $second"
e2e_click_on kNext
e2e_wait_for "Can't move forward any further...press the PREV key to continue."
e2e_assert_contains "No more questions found!"
e2e_assert_contains "Questions answered   0"
e2e_send_keys Escape
e2e_wait_exited 3
[[ "$(e2e_exit_status)" == 0 ]] || e2e_fail "exit status $(e2e_exit_status)"
e2e_assert_restored
e2e_assert_not_contains "study history not kept"
e2e_pass
