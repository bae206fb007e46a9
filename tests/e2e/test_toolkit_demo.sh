# The terminal back end through a real terminal: glyphs, colours, keys, mouse,
# size notice, monochrome, and the terminal given back on every way out.
source "$(dirname "$0")/lib.sh"

demo="$VEK_BUILD/vkdemo"
[[ -x "$demo" ]] || e2e_fail "no $demo"
dir="$(e2e_tmpdir)"

start_demo() {
  e2e_start "$@" "$dir" "$demo"
  e2e_wait_for "Press me"
}

# --- glyphs, colours, keys and mouse ---------------------------------------
start_demo
[[ "$(e2e_row 5)" == "          ┌──────────────── Demo ─────────────────┐" ]] ||
  e2e_fail "top border: $(e2e_row 5)"
[[ "$(e2e_row 10)" == "          └───────────────────────────────────────┘" ]] ||
  e2e_fail "bottom border: $(e2e_row 10)"
# Control bytes are glyphs: 0x1B is an arrow and never reached the terminal raw.
e2e_assert_contains "│  Glyphs: ←↑↓☺•░█■                     │"
e2e_assert_contains " Press the button"
# Border 0x1B: bright cyan on blue; focused button 0x4F: bright white on red.
e2e_assert_sgr 5 "┌" 96 44
e2e_assert_sgr 5 " Demo " 97
e2e_assert_sgr 6 " Press me " 97 41
e2e_assert_sgr 6 " Quit " 30 42
[[ "$(e2e_pane '#{mouse_any_flag}#{mouse_sgr_flag}')" == "11" ]] || e2e_fail "motion reporting off"

e2e_click 6 14
e2e_wait_for "Pressed! 1"
e2e_assert_contains "Mouse 1026  6,14"
# A quick click: press and release in one read of the terminal.
e2e_send_text $'\e[<0;15;7M\e[<0;15;7m'
e2e_wait_for "Pressed! 2"
e2e_mouse move 6 33
e2e_wait_for "Mouse 1028  6,33"
# Over the window where no object lies: a drag, then a double click.
e2e_mouse press 8 40
e2e_wait_for "Mouse 1025  8,40"
e2e_mouse drag 8 42
e2e_wait_for "Mouse 1027  8,42"
e2e_mouse release 8 42
e2e_wait_for "Mouse 1026  8,42"
e2e_click 9 40
e2e_mouse press 9 40
e2e_wait_for "Mouse 1032  9,40"
e2e_mouse release 9 40
e2e_wait_for "Mouse 1026  9,40"

for pair in "M-r 0x113" "M-d 0x120" "M-c 0x12E" "F1 0x13B" "F10 0x144" "BTab 0x10F" "Up 0x148" \
  "PPage 0x149" "Home 0x147" "DC 0x153" "BSpace 0x008" "Enter 0x00D" "Tab 0x009"; do
  set -- $pair
  e2e_send_keys "$1"
  e2e_wait_for "Key $2"
done
e2e_send_text "é"
e2e_wait_for "Key 0x082"

e2e_send_keys Escape
e2e_wait_exited 2
[[ "$(e2e_exit_status)" == 0 ]] || e2e_fail "Esc: status $(e2e_exit_status)"
e2e_assert_restored

# --- signals ----------------------------------------------------------------
for sig in TERM HUP INT; do
  start_demo
  e2e_signal "$sig"
  e2e_wait_exited
  [[ "$(e2e_exit_status)" == 0 ]] || e2e_fail "SIG$sig: status $(e2e_exit_status)"
  e2e_assert_restored
done

# A crash still gives the terminal back, then dies of its signal.
e2e_start "$dir" "$demo" crash
e2e_wait_exited
[[ "$(e2e_exit_status)" == 139 ]] || e2e_fail "crash: status $(e2e_exit_status)"
e2e_assert_restored

# So does an uncaught exception (std::terminate, then SIGABRT).
e2e_start "$dir" "$demo" throw
e2e_wait_exited
[[ "$(e2e_exit_status)" == 134 ]] || e2e_fail "throw: status $(e2e_exit_status)"
e2e_assert_restored

# The terminal error is printed on the normal screen.
e2e_start "$dir" "$demo" terror
e2e_wait_exited
[[ "$(e2e_exit_status)" == 1 ]] || e2e_fail "terror: status $(e2e_exit_status)"
e2e_assert_contains "TERMINAL ERROR: demo window 100 not made"
e2e_assert_not_contains "Press me"
e2e_assert_restored

# --- size -------------------------------------------------------------------
start_demo
e2e_tmux resize-window -t e2e -x 60 -y 20
e2e_wait_for "vekstudy needs at least 80x24; this terminal is 60x20"
e2e_assert_not_contains "Press me"
e2e_tmux resize-window -t e2e -x 80 -y 25
e2e_wait_for "Press me"
e2e_assert_not_contains "vekstudy needs"
e2e_assert_sgr 5 "┌" 96 44
e2e_click 6 14
e2e_wait_for "Pressed! 1"
e2e_send_keys Escape
e2e_wait_exited
e2e_assert_restored

# --- monochrome: attributes, never a colour ----------------------------------
start_demo -e NO_COLOR=1
if e2e_screen_ansi | grep -qE $'\e\\[([0-9;]*;)?(3[0-7]|4[0-7]|9[0-7]|10[0-7]|38|48)[;m]'; then
  e2e_fail "colours sent under NO_COLOR"
fi
e2e_assert_sgr 5 "┌" 1    # a1 0x0F: bold
# The interior 0x70 is reverse; the focused button 0x7F adds bold to it.
[[ "$(e2e_screen_ansi | sed -n 7p)" == *$'\e[0;7m'*$'\e[1m Press me '* ]] ||
  e2e_fail "focused button not reverse and bold"
e2e_send_keys Escape
e2e_wait_exited
e2e_assert_restored

# --- Ctrl-Z under a shell with job control -----------------------------------
e2e_start -e "PS1=demo-shell\$ " "$dir" bash --norc --noprofile -i
e2e_wait_for 'demo-shell$'
e2e_send_text "$demo"
e2e_send_keys Enter
e2e_wait_for "Press me"
e2e_send_keys C-z
e2e_wait_for "Stopped"
e2e_assert_restored
e2e_send_text "fg"
e2e_send_keys Enter
e2e_wait_for "Press me"
[[ "$(e2e_pane '#{alternate_on}#{mouse_any_flag}')" == "11" ]] || e2e_fail "not set up again"
e2e_click 6 14
e2e_wait_for "Pressed! 1"
e2e_send_keys Escape
e2e_wait_gone "Press me"
e2e_assert_restored

e2e_pass
