#!/usr/bin/env bash
# One study round with the mouse on the sample bank in a real terminal:
# choose a subject, NEXT>, grade a wrong choice, read the explanation, grade the
# right one, and see the tally; then Author Info opens and closes cleanly.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

dir="$(e2e_sample_dir)"

# The explanation of record N, straight from the bank's bytes.
explanation_of() {
  dd if="$dir/vekdata" bs=1 skip=$(($1 * 3004 + 504)) count=500 status=none |
    tr '\0' '\n' | head -n 1 | tr -cd '[:print:]' | cut -c1-20
}

corrections=("" "Sorry! Number one is incorrect." "No, thats not quite right."
  "Number 3 is wrong. Try again." "I'm afraid number 4 is the wrong choice.")
praises=("" "Correct! Good Job!" "Thats it! Great going!" "You got this one right!"
  "Very good! You're correct!")

e2e_study_first_type_one "$dir"
wrong=$((answer % 4 + 1))
title="$(printf 'Question %3d' "$number")"

# A wrong choice: the correction, the prompt, the explanation, the page again.
e2e_click_on "kChoice$wrong"
e2e_wait_for "(*) Choice $wrong"
e2e_click_on kGrade
e2e_wait_for "${corrections[$wrong]}"
e2e_wait_for "Press space bar to see explanation."
e2e_send_keys Space
e2e_wait_gone "$title"
explanation="$(explanation_of "$number")"
[[ -z "$explanation" ]] || e2e_wait_for "$explanation"
e2e_send_keys Space
e2e_wait_for "$title"
e2e_wait_for "( ) Choice $wrong"

# The right choice: the praise, and the tally of two answers, one point, 50.
e2e_click_on "kChoice$answer"
e2e_wait_for "(*) Choice $answer"
e2e_click_on kGrade
e2e_wait_for "${praises[$answer]}"
e2e_wait_for "Questions answered   2"
e2e_wait_for "Points   1"
e2e_wait_for "Session Score >>>  50"
e2e_send_keys Space
e2e_wait_gone "${praises[$answer]}"
e2e_wait_for "$title"

# Author Info: the press focuses the button, the release opens the box, a key
# closes it, and the screen is as it was: the same text on the same colours.
# (Foreground codes are left out: the terminal may paint a blank's invisible
# foreground differently after a partial update.)
screen_colours() { e2e_screen_ansi | sed -E $'s/\e\\[(3[0-9]|9[0-7])m//g'; }
e2e_mouse press 1 52
e2e_wait_for "Information about the author of this program"
e2e_settle
before_text="$(e2e_screen)"
before_colours="$(screen_colours)"
e2e_mouse release 1 52
e2e_wait_for "You can contact the author at the address below:"
e2e_wait_for "Phone: "
e2e_wait_for "E-mail: "
e2e_wait_for "User hereby agrees to use \"VEK Test\" as is"
e2e_send_keys x
e2e_wait_gone "You can contact the author"
e2e_settle
[[ "$(e2e_screen)" == "$before_text" ]] || e2e_fail "text not restored after the information box"
[[ "$(screen_colours)" == "$before_colours" ]] || {
  diff <(echo "$before_colours") <(screen_colours) >&2 || true
  e2e_fail "colours not restored after the information box"
}

e2e_send_keys Escape
e2e_wait_exited 2
[[ "$(e2e_exit_status)" == 0 ]] || e2e_fail "exit status $(e2e_exit_status)"
e2e_assert_restored
e2e_pass
