#!/usr/bin/env bash
# The question editor on a copy of the sample bank in a real terminal. First
# run: open it with the mouse on " Edit Data " over a question of TYPE I,
# change the correct answer, Save, Finished: the bank differs from the copy in
# that record's answer bytes only, and grading that question goes by the new
# answer. Second run: edit, Finished without Save: the bank is byte-identical
# and grading still goes by the old answer.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

dir="$(e2e_sample_dir)"
cp "$dir/vekdata" "$dir/original"

praises=("" "Correct! Good Job!" "Thats it! Great going!" "You got this one right!"
  "Very good! You're correct!")

# Starts the program, goes to the first question of TYPE I and opens the
# editor over it; sets `number` and `answer`.
open_editor_on_type_one() {
  e2e_study_first_type_one "$dir"
  e2e_click_on kEditData
  e2e_wait_for " Edit Test "
  e2e_settle
  [[ "$(e2e_row 1)" == *"Question number: $(printf '%3d' "$number") Correct Answer: $answer"* ]] ||
    e2e_fail "the form does not show question $number with answer $answer"
  e2e_assert_contains "Subject number:   2   TYPE I QUESTIONS"
  [[ "$(e2e_row 24)" == " Enter the question number to save to"* ]] ||
    e2e_fail "status line: $(e2e_row 24)"
  [[ "$(e2e_pane '#{cursor_flag} #{cursor_y} #{cursor_x}')" == "1 1 54" ]] ||
    e2e_fail "text cursor not on the question-number field"
}

# Leaves the editor with " Finished " and grades `choice`; the page must say
# `expected`.
finish_and_grade() {
  local choice="$1" expected="$2"
  e2e_click_on kFinished
  e2e_wait_gone " Edit Test "
  e2e_wait_for "$(printf 'Question %3d' "$number")"
  [[ "$(e2e_row 24)" == " Select the subject to study"* ]] || e2e_fail "status line: $(e2e_row 24)"
  e2e_click_on "kChoice$choice"
  e2e_wait_for "(*) Choice $choice"
  e2e_click_on kGrade
  e2e_wait_for "$expected"
  e2e_send_keys Space
}

# --- Save, then Finished ------------------------------------------------------
open_editor_on_type_one
new_answer=$((answer % 4 + 1))
e2e_click_on kCorrectAnswer # the press focuses it, the digit replaces
e2e_wait_for " Enter the correct answer number for this question"
e2e_send_text "$new_answer"
e2e_wait_for "Correct Answer: $new_answer"
e2e_click_on kSave
# A save that failed would hold the focus in its message box; after a good one
# the form starts again on the question-number field.
e2e_wait_for " Enter the question number to save to"
e2e_assert_not_contains "Question not saved!"
e2e_assert_contains " Edit Test " "the edit window closed on Save"

# The copy with the new answer, little-endian, in place of the old one.
cp "$dir/original" "$dir/expected"
printf '%b' "\\x$(printf '%02x' "$new_answer")\\x00" |
  dd of="$dir/expected" bs=1 seek=$((number * 3004)) conv=notrunc status=none
cmp "$dir/vekdata" "$dir/expected" >&2 || e2e_fail "the bank differs beyond record $number's answer"

finish_and_grade "$new_answer" "${praises[$new_answer]}"
e2e_send_keys Escape
e2e_wait_exited 2
[[ "$(e2e_exit_status)" == 0 ]] || e2e_fail "exit status $(e2e_exit_status)"

# --- Finished without Save ------------------------------------------------------
cp "$dir/original" "$dir/vekdata"
open_editor_on_type_one
e2e_send_text "9"
e2e_send_keys Tab Tab
e2e_send_text "$((answer % 4 + 1))"
e2e_send_keys Tab
e2e_send_text "Not to be saved. "
e2e_wait_for "Not to be saved."
e2e_send_keys Escape # refused in the edit window: the program goes on
# A blank after Esc is never read as an Alt key, however late the program
# gets to read the two.
e2e_send_text " Still here."
e2e_wait_for " Still here."
e2e_alive || e2e_fail "Esc in the edit window ended the program"
finish_and_grade "$answer" "${praises[$answer]}"
cmp "$dir/vekdata" "$dir/original" >&2 || e2e_fail "Finished without Save changed the bank"

e2e_send_keys Escape
e2e_wait_exited 2
[[ "$(e2e_exit_status)" == 0 ]] || e2e_fail "exit status $(e2e_exit_status)"
e2e_assert_restored
e2e_pass
