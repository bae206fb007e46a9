# End-to-end harness: runs a program in a private tmux server on an 80x25 pane.
# Source it from a test script:
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_start "$dir" "$VEK_BUILD/vekstudy"     # or: e2e_start -e NO_COLOR=1 "$dir" prog args
#   e2e_wait_for "Quit"
#   e2e_click 7 12                              # 0-based screen row, column
#   e2e_send_keys Escape
#   e2e_wait_exited && e2e_assert_restored
#   e2e_pass
#
# Rows and columns are 0-based screen cells, as everywhere in the project.
# A failed check prints the screen and ends the script with status 1. Without
# tmux the script prints SKIP and ends with status 77, which CTest counts as
# skipped (a pass would hide that nothing ran).

E2E_SOCKET="vek$$"
E2E_TARGET="e2e:0.0"
E2E_TMPDIR=""
E2E_STATUS_FILE=""

if ! command -v tmux >/dev/null 2>&1; then
  echo "SKIP: tmux is not installed"
  exit 77
fi

: "${VEK_BUILD:?VEK_BUILD must name the build directory}"
: "${VEK_SOURCE:=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}"

e2e_tmux() { tmux -L "$E2E_SOCKET" "$@"; }

e2e_cleanup() {
  e2e_tmux kill-server >/dev/null 2>&1 || true
  [[ -n "$E2E_TMPDIR" ]] && rm -rf "$E2E_TMPDIR"
  return 0
}
trap e2e_cleanup EXIT

# The scratch directory, removed at the end. Made here, in the script's own
# shell: callers read it through $(...), whose assignments would be lost.
E2E_TMPDIR="$(mktemp -d "${TMPDIR:-/tmp}/vek-e2e.XXXXXX")"
e2e_tmpdir() { echo "$E2E_TMPDIR"; }

# What the sanitizers reported of the programs run (see e2e_start).
e2e_sanitizer_reports() {
  local f found=1
  for f in "$E2E_TMPDIR"/sanitizer.*; do
    [[ -f "$f" ]] || continue
    echo "--- $(basename "$f") ---"
    cat "$f"
    found=0
  done
  return "$found"
}

e2e_fail() {
  echo "FAIL: $*" >&2
  e2e_sanitizer_reports >&2 || true
  if e2e_tmux has-session -t e2e 2>/dev/null; then
    echo "--- screen ---" >&2
    e2e_screen >&2
    echo "--------------" >&2
  fi
  exit 1
}

e2e_pass() {
  if e2e_sanitizer_reports >&2; then
    echo "FAIL: the sanitizers reported the above" >&2
    exit 1
  fi
  echo "PASS: $(basename "$0")"
  exit 0
}

# e2e_start [-s COLSxROWS] [-e VAR=VALUE]... DIR COMMAND [ARGS...]
# Starts the server and one session (80x25 unless -s says otherwise) running
# COMMAND in DIR, with a clean
# environment: PATH, HOME, LANG=C.UTF-8, TERM from tmux (xterm-256color), and
# XDG_STATE_HOME in the scratch directory (the same for every session of the
# script), and the -e variables. A small shell waits for the command and keeps the pane
# open afterwards, so the terminal state it left can still be read (tmux hides
# the cursor of a dead pane); the exit status goes into a file. A second call
# in the same script replaces the first session.
e2e_start() {
  e2e_tmux kill-server >/dev/null 2>&1 || true
  local -a extra=()
  local cols=80 rows=25
  while [[ "${1:-}" == "-e" || "${1:-}" == "-s" ]]; do
    if [[ "$1" == "-s" ]]; then
      cols="${2%x*}" rows="${2#*x}"
    else
      extra+=("$2")
    fi
    shift 2
  done
  local dir="$1"
  shift
  local tmp
  tmp="$(e2e_tmpdir)"
  E2E_STATUS_FILE="$tmp/exit-status"
  rm -f "$E2E_STATUS_FILE"
  printf '%s\n' "set -g default-terminal xterm-256color" "set -g remain-on-exit on" \
    "set -g status off" "set -g default-size ${cols}x${rows}" "set -g history-limit 100" >"$tmp/tmux.conf"
  local cmd word
  # The study history goes to the scratch directory, never the user's own.
  cmd='env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$HOME" LANG=C.UTF-8 TERM="$TERM"'
  cmd+=" XDG_STATE_HOME=$(printf '%q' "$tmp/state")"
  # A sanitizer build (its options set, as its test preset does) reports into
  # files of the scratch directory rather than onto the pane the test reads;
  # e2e_pass fails on any report. Allocations keep whole stacks, so that a
  # suppression can name a library caller beyond frames of one built without
  # frame pointers.
  if [[ -n "${ASAN_OPTIONS:-}${UBSAN_OPTIONS:-}" ]]; then
    cmd+=" ASAN_OPTIONS=$(printf '%q' "${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0:log_path=$tmp/sanitizer")"
    cmd+=" UBSAN_OPTIONS=$(printf '%q' "${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}log_path=$tmp/sanitizer")"
    [[ -z "${LSAN_OPTIONS:-}" ]] || cmd+=" LSAN_OPTIONS=$(printf '%q' "$LSAN_OPTIONS")"
  fi
  for word in "${extra[@]}" "$@"; do
    cmd+=" $(printf '%q' "$word")"
  done
  cmd+="; echo \$? >$(printf '%q' "$E2E_STATUS_FILE"); exec sleep 100000"
  e2e_tmux -f "$tmp/tmux.conf" new-session -d -s e2e -x "$cols" -y "$rows" -c "$dir" "$cmd" ||
    e2e_fail "cannot start tmux"
}

# Keys by tmux name (Escape, Enter, Tab, BTab, Up, F1, M-r, C-c ...).
e2e_send_keys() { e2e_tmux send-keys -t "$E2E_TARGET" "$@"; }

# Bytes sent as they are (text, or raw escape sequences).
e2e_send_text() { e2e_tmux send-keys -t "$E2E_TARGET" -l "$1"; }

# e2e_mouse press|release|move|drag ROW COL: one SGR mouse report for the
# left button at a 0-based cell (the wire format counts from 1).
e2e_mouse() {
  local row=$(($2 + 1)) col=$(($3 + 1))
  case "$1" in
    press) e2e_send_text $'\e'"[<0;${col};${row}M" ;;
    release) e2e_send_text $'\e'"[<0;${col};${row}m" ;;
    drag) e2e_send_text $'\e'"[<32;${col};${row}M" ;;
    move) e2e_send_text $'\e'"[<35;${col};${row}M" ;;
    *) e2e_fail "e2e_mouse: unknown action $1" ;;
  esac
}

# e2e_click ROW COL: press and release at a 0-based cell.
e2e_click() {
  e2e_mouse press "$1" "$2"
  e2e_mouse release "$1" "$2"
}

# e2e_cell NAME: "ROW COL" of a control, from the list the unit tests and vekshot use.
e2e_cell() {
  local cell
  cell="$(sed -nE "s/^CONTROL_CELL\($1, *([0-9]+), *([0-9]+)\).*/\1 \2/p" \
    "$VEK_SOURCE/tools/script/control_cells.def")"
  [ -n "$cell" ] || e2e_fail "e2e_cell: no control $1"
  echo "$cell"
}

# e2e_click_on NAME: a click on a control of that list, e.g. e2e_click_on kNext.
e2e_click_on() {
  local cell
  cell="$(e2e_cell "$1")" || exit 1
  # shellcheck disable=SC2086 # "ROW COL" splits into two arguments
  e2e_click $cell
}

# The pane as text, and with colours and attributes as escape sequences.
e2e_screen() { e2e_tmux capture-pane -p -t "$E2E_TARGET"; }
e2e_screen_ansi() { e2e_tmux capture-pane -p -e -t "$E2E_TARGET"; }

# Row ROW (0-based) of the pane, as text.
e2e_row() { e2e_screen | sed -n "$(($1 + 1))p"; }

# A tmux format of the pane, e.g. e2e_pane '#{cursor_flag}'.
e2e_pane() { e2e_tmux display-message -p -t "$E2E_TARGET" "$1"; }

# e2e_wait_until SECONDS WHAT COMMAND [ARGS...]: until COMMAND succeeds,
# polled every 20 ms; after SECONDS the test fails, saying it waited for WHAT.
# Every wait in a script goes through here: a wait for a screen or a state,
# never a fixed sleep, so a slow machine takes longer but does not fail.
e2e_wait_until() {
  local limit="$1" what="$2" i
  shift 2
  for ((i = 0; i < limit * 50; i++)); do
    "$@" && return 0
    sleep 0.02
  done
  e2e_fail "timed out after ${limit}s waiting for $what"
}

# True while the screen shows TEXT (fixed string).
e2e_shows() { e2e_screen | grep -qF -- "$1"; }

# e2e_wait_for TEXT [SECONDS=5]: until the screen shows TEXT.
e2e_wait_for() { e2e_wait_until "${2:-5}" "'$1'" e2e_shows "$1"; }

# e2e_settle: until the screen has stopped changing (two reads 0.1 s apart
# agree), so that a frame the program is still writing is not read half-done.
e2e_settle() {
  local before now i
  before="$(e2e_screen_ansi)"
  for ((i = 0; i < 50; i++)); do
    sleep 0.1
    now="$(e2e_screen_ansi)"
    [[ "$now" == "$before" ]] && return 0
    before="$now"
  done
  e2e_fail "the screen never settled"
}

# e2e_wait_gone TEXT [SECONDS=5]: until the screen no longer shows TEXT.
e2e_wait_gone() { e2e_wait_until "${2:-5}" "'$1' to go" e2e_not e2e_shows "$1"; }

# True when COMMAND fails.
e2e_not() { ! "$@"; }

e2e_assert_contains() {
  e2e_screen | grep -qF -- "$1" || e2e_fail "${2:-screen does not show '$1'}"
}

e2e_assert_not_contains() {
  if e2e_screen | grep -qF -- "$1"; then e2e_fail "${2:-screen shows '$1'}"; fi
}

# The screen is exactly $1; otherwise the difference goes to stderr and the
# test fails with $2.
e2e_assert_screen() {
  local screen
  screen="$(e2e_screen)"
  [[ "$screen" == "$1" ]] && return 0
  diff <(echo "$1") <(echo "$screen") >&2 || true
  e2e_fail "$2"
}

# True once the program has ended / while it runs.
e2e_exited() { [[ -s "$E2E_STATUS_FILE" ]]; }
e2e_alive() { ! e2e_exited && [[ -n "$(e2e_pid)" ]]; }

# e2e_wait_exited [SECONDS=5]: until the program has ended.
e2e_wait_exited() { e2e_wait_until "${1:-5}" "the program to end" e2e_exited; }

# Exit status of the ended program (128 + N after signal N).
e2e_exit_status() { cat "$E2E_STATUS_FILE"; }

# Process id of the running program (the child of the pane's shell).
e2e_pid() { pgrep -P "$(e2e_pane '#{pane_pid}')" | head -n 1; }

# e2e_signal SIG: send a signal (TERM, HUP, INT ...) to the program.
e2e_signal() {
  local pid
  pid="$(e2e_pid)"
  [[ -n "$pid" ]] || e2e_fail "no program to signal"
  kill -s "$1" "$pid"
}

# After the program ended: the terminal is back as found (normal screen,
# cursor shown, no mouse reporting, no application keypad).
e2e_assert_restored() {
  local state
  state="$(e2e_pane 'alt=#{alternate_on} cursor=#{cursor_flag} mouse=#{mouse_any_flag}#{mouse_button_flag}#{mouse_standard_flag}#{mouse_sgr_flag} keypad=#{keypad_flag}#{keypad_cursor_flag}')"
  [[ "$state" == "alt=0 cursor=1 mouse=0000 keypad=00" ]] ||
    e2e_fail "terminal not restored: $state"
}

# e2e_sgr_before ROW TEXT: the SGR parameters that tmux puts right before the
# first TEXT on row ROW (0-based), one per line. tmux writes only what changes
# from the cell before, so pick TEXT where the colours change.
e2e_sgr_before() {
  local line before codes=() esc=$'\e'
  line="$(e2e_screen_ansi | sed -n "$(($1 + 1))p")"
  [[ "$line" == *"$2"* ]] || return 1
  before="${line%%"$2"*}"
  while [[ "$before" =~ ${esc}\[([0-9\;]*)m$ ]]; do
    IFS=';' read -ra params <<<"${BASH_REMATCH[1]}"
    codes+=("${params[@]}")
    before="${before%"${BASH_REMATCH[0]}"}"
  done
  ((${#codes[@]})) && printf '%s\n' "${codes[@]}"
  return 0
}

# e2e_assert_sgr ROW TEXT CODE...: each CODE (e.g. 96 for bright cyan, 44 for
# a blue background) is set right before TEXT.
e2e_assert_sgr() {
  local row="$1" text="$2" codes
  shift 2
  codes="$(e2e_sgr_before "$row" "$text")" || e2e_fail "row $row does not show '$text'"
  local code
  for code in "$@"; do
    grep -qx -- "$code" <<<"$codes" ||
      e2e_fail "row $row: '$text' lacks SGR $code (has: $(echo $codes))"
  done
}

# e2e_colours_at ROW TEXT: the foreground and background colour codes in
# effect at the first TEXT on row ROW (0-based), as "FG BG" (39 and 49 for the
# terminal's own). Unlike e2e_sgr_before it does not depend on where tmux
# chose to put the change.
e2e_colours_at() {
  local line before fg=39 bg=49 esc=$'\e' params p i
  line="$(e2e_screen_ansi | sed -n "$(($1 + 1))p")"
  [[ "$line" == *"$2"* ]] || return 1
  before="${line%%"$2"*}"
  while [[ "$before" =~ ${esc}\[([0-9\;]*)m ]]; do
    IFS=';' read -ra params <<<"${BASH_REMATCH[1]}"
    ((${#params[@]})) || params=(0)
    for ((i = 0; i < ${#params[@]}; i++)); do
      p="${params[$i]:-0}"
      if ((p == 0)); then fg=39 bg=49
      elif ((p == 38 || p == 48)); then
        [[ "$p" == 38 ]] && fg="38;5;${params[$((i + 2))]}" || bg="48;5;${params[$((i + 2))]}"
        i=$((i + 2))
      elif (((p >= 30 && p <= 37) || (p >= 90 && p <= 97) || p == 39)); then fg="$p"
      elif (((p >= 40 && p <= 47) || (p >= 100 && p <= 107) || p == 49)); then bg="$p"
      fi
    done
    before="${before#*"${BASH_REMATCH[0]}"}"
  done
  echo "$fg $bg"
}

# e2e_assert_colours ROW TEXT FG BG: TEXT on row ROW shows in these colours.
e2e_assert_colours() {
  local got
  got="$(e2e_colours_at "$1" "$2")" || e2e_fail "row $1 does not show '$2'"
  [[ "$got" == "$3 $4" ]] || e2e_fail "row $1: '$2' in colours $got, not $3 $4"
}

# --- vekstudy on the sample bank ----------------------------------------------

# e2e_sample_dir: a directory in the scratch directory with a copy of the
# build's sample bank as vekdata; prints its path.
e2e_sample_dir() {
  local dir="$E2E_TMPDIR/run"
  mkdir -p "$dir" && cp "$VEK_BUILD/data/vekdata" "$dir/vekdata" && echo "$dir"
}

# e2e_answer_of DIR N: the answer of record N of DIR/vekdata, from its bytes.
e2e_answer_of() { od -An -td2 -j $(($2 * 3004)) -N2 "$1/vekdata" | tr -d ' '; }

# e2e_study_first_type_one DIR: starts vekstudy in DIR and goes with the mouse
# to the first question of TYPE I (" TYPE I QUESTIONS", then NEXT>); sets
# `number` to its number and `answer` to its right choice.
e2e_study_first_type_one() {
  e2e_start "$1" "$VEK_BUILD/vekstudy"
  e2e_wait_for "Question   1"
  e2e_click_on kSubjectTypeOne
  e2e_click_on kNext
  e2e_wait_for "found!"
  e2e_settle
  number="$(e2e_row 14 | sed -nE 's/.*Question +([0-9]+).*/\1/p')"
  [[ -n "$number" ]] || e2e_fail "no question number on the page"
  answer="$(e2e_answer_of "$1" "$number")"
  ((answer >= 1 && answer <= 4)) || e2e_fail "question $number has answer $answer"
}
