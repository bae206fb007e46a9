#!/usr/bin/env bash
# --stats on a real terminal: block characters where the locale speaks UTF-8,
# plain # = . where it does not; no screen taken over, status 0.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

dir="$(e2e_sample_dir)"
blank_bar="CORE               $(printf '░%.0s' {1..60})"

e2e_start -e XDG_STATE_HOME="$dir/state" "$dir" "$VEK_BUILD/vekstudy" --stats
e2e_wait_exited
[[ "$(e2e_exit_status)" == 0 ]] || e2e_fail "status $(e2e_exit_status)"
e2e_assert_contains "Study progress in $dir/vekdata on "
e2e_assert_contains "Subject            █ right  ▒ attempted  ░ unseen"
e2e_assert_contains "$blank_bar"
e2e_assert_restored
[[ ! -e "$dir/state" ]] || e2e_fail "the report made a history"

e2e_start -e LC_ALL=C -e XDG_STATE_HOME="$dir/state" "$dir" "$VEK_BUILD/vekstudy" --stats
e2e_wait_exited
[[ "$(e2e_exit_status)" == 0 ]] || e2e_fail "status $(e2e_exit_status) under LC_ALL=C"
e2e_assert_contains "Subject            # right  = attempted  . unseen"
e2e_assert_contains "CORE               $(printf '.%.0s' {1..60})"
e2e_assert_not_contains "░"

e2e_pass
