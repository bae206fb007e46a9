#include "toolkit/terminal/terminal_backend.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "text/cp437.h"
#include "toolkit/terminal/attributes.h"
#include "toolkit/terminal/frame_diff.h"
#include "toolkit/terminal/glyphs.h"
#include "toolkit/terminal/signals.h"

namespace vk {
namespace {

// Raw presses and releases only: with the click bits ncurses merges reports
// that arrive together into clicks and double clicks, and loses some.
constexpr mmask_t kMouseMask =
    BUTTON1_PRESSED | BUTTON1_RELEASED | REPORT_MOUSE_POSITION | BUTTON4_PRESSED | BUTTON5_PRESSED;

// ncurses' terminfo turns on button reporting only; moves need any-motion mode.
constexpr char kAnyMotionOn[] = "\033[?1003h";
constexpr char kAnyMotionOff[] = "\033[?1003l";

// Input that is readable yet gives nothing this many times in a row has ended.
constexpr int kEmptyReadLimit = 100;

void write_tty(const char* text) {
  size_t left = std::strlen(text);
  while (left > 0) {
    const ssize_t n = write(STDOUT_FILENO, text, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text += n;
    left -= static_cast<size_t>(n);
  }
}

std::chrono::milliseconds now_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
}

bool no_color_requested() {
  const char* value = std::getenv("NO_COLOR");
  return value != nullptr && *value != '\0';
}

// Terminals and multiplexers disagree on Home, End and the function keys,
// and TERM does not always name the one in front of us. The usual variants
// are taught to curses, each only where the terminal description has no key
// of curses' own for it,
// so an unknown Home never arrives as Esc (which would end the program).
void define_common_keys() {
  struct Variant {
    const char* seq;
    int key;
  };
  static constexpr Variant kVariants[] = {
      {"\033[1~", KEY_HOME}, {"\033[7~", KEY_HOME}, {"\033[H", KEY_HOME},   {"\033OH", KEY_HOME},
      {"\033[4~", KEY_END},  {"\033[8~", KEY_END},  {"\033[F", KEY_END},    {"\033OF", KEY_END},
      {"\033[2~", KEY_IC},   {"\033[3~", KEY_DC},   {"\033[5~", KEY_PPAGE}, {"\033[6~", KEY_NPAGE},
      {"\033[Z", KEY_BTAB},  {"\033OP", KEY_F(1)},  {"\033[11~", KEY_F(1)}, {"\033[[A", KEY_F(1)},
      {"\033[A", KEY_UP},    {"\033[B", KEY_DOWN},  {"\033[C", KEY_RIGHT},  {"\033[D", KEY_LEFT},
      {"\033OA", KEY_UP},    {"\033OB", KEY_DOWN},  {"\033OC", KEY_RIGHT},  {"\033OD", KEY_LEFT},
  };
  for (const auto& v : kVariants) {
    // Also where the description names it under an extended name curses
    // reports as a code of its own (TERM=linux: Esc [ Z as kcbt2).
    const int now = key_defined(v.seq);
    if (now == 0 || now > KEY_MAX) define_key(v.seq, v.key);
  }
}

const char* capability(const char* name) {
  char* value = tigetstr(name);
  // curses marks a capability cancelled in the description with (char*)-1.
  const char* cancelled = reinterpret_cast<char*>(-1);  // NOLINT(performance-no-int-to-ptr)
  return value == nullptr || value == cancelled ? nullptr : value;
}

// A padding mark ($<50>) is for curses' output routine, not for the terminal.
std::string without_padding(const char* capability) {
  std::string out;
  for (const char* p = capability; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* close = std::strchr(p, '>');
      if (close != nullptr) {
        p = close;
        continue;
      }
    }
    out.push_back(*p);
  }
  return out;
}

// poll's timeout for a wait until `deadline`: -1 (no wake-up but input or a
// signal) without one, nothing once it has passed.
std::optional<int> poll_timeout(const std::optional<Backend::Deadline>& deadline) {
  if (!deadline) return -1;
  const auto left =
      std::chrono::ceil<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
  if (left.count() <= 0) return std::nullopt;
  return static_cast<int>(std::min<std::chrono::milliseconds::rep>(left.count(), 1 << 30));
}

}  // namespace

TerminalBackend::~TerminalBackend() {
  stop();
}

std::optional<std::string> TerminalBackend::start() {
  if (started_) return std::nullopt;
  std::setlocale(LC_CTYPE, "");  // the character set is all we need of the locale
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;

  if (!term::install_signal_handlers(STDOUT_FILENO))
    return std::string("cannot set up signal handling: ") + std::strerror(errno);
  modes_.entered([] { term::restore_signal_handlers(); });

  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    modes_.leave_all();
    const char* name = std::getenv("TERM");
    return std::string("cannot use the terminal (TERM=") + (name ? name : "") + ")";
  }
  // A stop leaves curses mode for a while; the next refresh takes it again.
  modes_.entered(
      [this] {
        endwin();
        delscreen(screen_);
        screen_ = nullptr;
      },
      [] { endwin(); }, [] { refresh(); });
  started_ = true;
  set_up_terminal();
  return std::nullopt;
}

void TerminalBackend::set_up_terminal() {
  mono_ = no_color_requested() || !has_colors();
  if (!mono_) set_up_colors();

  // Curses 6.4 writes out at every cursor jump until it has once left the
  // screen and taken it again; an endwin() and refresh() here would make a
  // frame one write, but costs more bytes (leaving and entering the
  // alternate screen, the keypad and colour resets) than the writes it saves.

  cbreak();  // keeps ISIG: Ctrl-C and Ctrl-Z stay signals
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  nodelay(stdscr, TRUE);  // wait_event blocks in poll(), never in curses
  typeahead(-1);          // draw whole frames even while keys are pending
  if (std::getenv("ESCDELAY") == nullptr) set_escdelay(25);
  define_common_keys();

  alt_screen_ = capability("smcup") != nullptr;
  const char* clear = capability("clear");
  clear_sequence_ = clear != nullptr ? without_padding(clear) : std::string();

  mouse_ = mousemask(kMouseMask, nullptr) != 0 && has_mouse();
  mouseinterval(0);  // no click timer: a press is answered at once

  curs_set(0);
  // Back from a stop, the next frame sets the cursor.
  modes_.entered([] { curs_set(1); }, [] { curs_set(1); });

  if (mouse_) {
    // After curses' own mouse set-up has gone out (the last tracking mode set
    // wins): right after the first frame.
    motion_pending_ = true;
    const auto off = [] { write_tty(kAnyMotionOff); };
    modes_.entered(off, off, [] {
      mousemask(kMouseMask, nullptr);
      write_tty(kAnyMotionOn);
    });
  }

  place_ = term::place(LINES, COLS);
  full_next_ = true;
  clear_next_ = false;  // curses has just cleared it
  if (!place_.fits) show_size_notice();
}

void TerminalBackend::set_up_colors() {
  start_color();
  use_default_colors();  // pair 0, the margin around the screen: the terminal's own
  colors_ = COLORS >= 16 && COLOR_PAIRS > 128 ? 16 : 8;
}

void TerminalBackend::stop() {
  if (!started_) return;
  modes_.leave_all();
  started_ = false;
  pending_.clear();
  keys_ = {};
  mouse_tracker_ = {};
  pairs_ = {};
  next_pair_ = 1;
  std::fflush(stdout);
}

void TerminalBackend::show_size_notice() {
  erase();
  clearok(curscr, TRUE);  // after a resize curses' idea of the screen is not to be trusted
  attrset(A_NORMAL);
  int row = 0;
  for (const std::string& line : term::size_notice(LINES, COLS))
    if (row < LINES) mvaddnstr(row++, 0, line.c_str(), COLS);
  curs_set(0);
  refresh();
  full_next_ = clear_next_ = true;
}

short TerminalBackend::color_pair(int fg, int bg) {
  const size_t key = static_cast<size_t>(bg) * 16 + static_cast<size_t>(fg);
  if (pairs_[key] == 0) {
    if (next_pair_ >= COLOR_PAIRS) return 0;  // out of pairs: the terminal's default colours
    init_pair(next_pair_, static_cast<short>(fg), static_cast<short>(bg));
    pairs_[key] = next_pair_++;
  }
  return pairs_[key];
}

void TerminalBackend::draw_cell(int row, int col, Cell cell) {
  const auto at = place_.terminal_row(row);
  if (!at) return;  // the row given up at 24 rows
  attr_t attrs = A_NORMAL;
  short pair = 0;
  uint8_t ch = cell.ch;
  if (mono_) {
    const auto style = term::mono_style(cell.attr);
    if (style.blank) ch = ' ';
    if (style.reverse) attrs |= A_REVERSE;
    if (style.bold) attrs |= A_BOLD;
    if (style.underline) attrs |= A_UNDERLINE;
    if (style.blink) attrs |= A_BLINK;
  } else {
    const auto style = term::color_style(cell.attr, colors_);
    pair = color_pair(style.fg, style.bg);
    if (style.bold) attrs |= A_BOLD;
    if (style.blink) attrs |= A_BLINK;
  }

  const int y = *at, x = place_.left + col;
  if (utf8_) {
    // Every byte is shown as its glyph: bank texts never reach the terminal raw.
    const wchar_t text[2] = {static_cast<wchar_t>(vktext::cp437_to_unicode(ch)), L'\0'};
    cchar_t cc;
    setcchar(&cc, text, attrs, pair, nullptr);
    mvadd_wch(y, x, &cc);
  } else {
    const auto glyph = term::fallback_glyph(ch);
    chtype c = glyph.line_drawing ? NCURSES_ACS(glyph.ch) : static_cast<unsigned char>(glyph.ch);
    if (c == 0) c = static_cast<unsigned char>(glyph.ascii);
    mvaddch(y, x, c | attrs | COLOR_PAIR(pair));
  }
}

void TerminalBackend::draw_row(const Frame& frame, int row, int first, int last) {
  if (mono_) {
    for (int col = first; col <= last; ++col) draw_cell(row, col, frame.at(row, col));
    return;
  }
  const auto attrs = term::drawn_attrs(&frame.at(row, 0));
  for (int col = first; col <= last; ++col)
    draw_cell(row, col, Cell{frame.at(row, col).ch, attrs[static_cast<size_t>(col)]});
}

void TerminalBackend::show_cursor(const Frame& frame) {
  const bool inside = frame.cursor_row >= 0 && frame.cursor_row < kScreenRows &&
                      frame.cursor_col >= 0 && frame.cursor_col < kScreenCols;
  const auto row = inside ? place_.terminal_row(frame.cursor_row) : std::nullopt;
  // Shown or hidden, the cursor goes to the focus, where a screen reader
  // follows it; curses sends nothing when it is there already. Without a
  // place (or on the row given up at 24 rows) it stays where drawing ended.
  leaveok(stdscr, row ? FALSE : TRUE);
  curs_set(frame.cursor_visible && row ? 1 : 0);
  if (row) move(*row, place_.left + frame.cursor_col);
}

void TerminalBackend::present(const Frame& frame, bool force_full) {
  // Held back until the next wait for input (or a flush): what the program
  // draws while it handles one event reaches the terminal as one frame.
  wanted_ = frame;
  if (force_full && !fresh_) full_next_ = clear_next_ = true;
  fresh_ = false;
  unsent_ = true;
}

void TerminalBackend::flush() {
  if (!started_ || !unsent_ || !place_.fits) return;
  unsent_ = false;
  const Frame& frame = wanted_;
  if (full_next_) {
    // The margin blank in the terminal's colours, the screen cell by cell.
    attrset(A_NORMAL);
    erase();
    if (clear_next_) clearok(curscr, TRUE);
    for (int row = 0; row < kScreenRows; ++row) draw_row(frame, row, 0, kScreenCols - 1);
  } else {
    for (int row = 0; row < kScreenRows; ++row) {
      if (auto damage = term::row_damage(shown_, frame, row))
        draw_row(frame, row, damage->first, damage->last);
    }
  }
  show_cursor(frame);
  refresh();
  if (motion_pending_) {
    write_tty(kAnyMotionOn);
    motion_pending_ = false;
  }
  shown_ = frame;
  full_next_ = false;
  clear_next_ = false;
}

void TerminalBackend::clear_screen() {
  if (!started_) {
    // The run is over. Where the program had the alternate screen, leaving
    // it was the way out; otherwise its last screen is still there.
    if (!alt_screen_ && !clear_sequence_.empty()) {
      write_tty(clear_sequence_.c_str());
      alt_screen_ = true;  // once
    }
    return;
  }
  attrset(A_NORMAL);
  erase();
  refresh();
  full_next_ = true;
}

bool TerminalBackend::on_resize() {
  struct winsize size {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
    resize_term(size.ws_row, size.ws_col);
  place_ = term::place(LINES, COLS);
  if (!place_.fits) {
    show_size_notice();
    return false;
  }
  // Centred again and drawn whole at once; the Redraw event that follows then
  // finds it fresh and does not send it a second time.
  full_next_ = true;
  clear_next_ = true;
  unsent_ = true;
  flush();
  fresh_ = true;
  return true;
}

void TerminalBackend::suspend() {
  // Give the terminal back as it was found, stop, and take it again.
  modes_.pause_all();
  term::stop_process();
  modes_.resume_all();
  keys_ = {};
  mouse_tracker_ = {};
  full_next_ = clear_next_ = true;
}

void TerminalBackend::feed_mouse(term::MouseReport report, int terminal_row, int terminal_col) {
  // Past the terminal's edge: no cell the terminal could have reported.
  if (terminal_row >= place_.rows || terminal_col >= place_.cols) return;
  // Through the placement; the margin is outside the screen and reaches nothing.
  const auto cell = place_.screen_cell(terminal_row, terminal_col);
  const int row = cell ? cell->row : -1, col = cell ? cell->col : -1;
  if (auto e = mouse_tracker_.feed(report, row, col, now_ms())) pending_.push_back(*e);
}

void TerminalBackend::on_mouse() {
  MEVENT event;
  if (getmouse(&event) != OK) return;
  const bool pressed = (event.bstate & BUTTON1_PRESSED) != 0;
  const bool released = (event.bstate & BUTTON1_RELEASED) != 0;
  const bool moved = (event.bstate & REPORT_MOUSE_POSITION) != 0;
  const auto cell = place_.screen_cell(event.y, event.x);
  const int row = cell ? cell->row : -1, col = cell ? cell->col : -1;
  for (const Event& e : mouse_tracker_.feed_report(pressed, released, moved, row, col, now_ms())) {
    if (place_.fits) pending_.push_back(e);
  }
  const auto wheel = term::wheel_event((event.bstate & BUTTON4_PRESSED) != 0,
                                       (event.bstate & BUTTON5_PRESSED) != 0, row, col);
  if (wheel && place_.fits) pending_.push_back(*wheel);
}

void TerminalBackend::read_input() {
  bool first = true;
  // Behind the size notice the screen cannot be seen, so keys are dropped
  // like the mouse: none acts on it blind. The notice's own ways out end the
  // run as a normal end does.
  const auto push_key = [this](int key) {
    if (place_.fits)
      pending_.push_back(Event{Event::Type::Key, key});
    else if (term::ends_behind_size_notice(key))
      terminated_ = true;
  };
  const auto flush_keys = [this, &push_key] {
    for (int key : keys_.flush()) push_key(key);
  };
  for (;;) {
    wint_t ch = 0;
    const int result = wget_wch(stdscr, &ch);
    if (result == ERR) {
      empty_reads_ = first ? empty_reads_ + 1 : 0;
      break;
    }
    first = false;
    const bool key_code = result == KEY_CODE_YES;
    if (key_code && (ch == KEY_MOUSE || ch == KEY_RESIZE)) {
      flush_keys();
      if (ch == KEY_MOUSE) {
        on_mouse();
      } else if (on_resize()) {
        pending_.push_back(Event{Event::Type::Redraw});
      }
      continue;
    }
    for (int key : keys_.feed(static_cast<int>(ch), key_code)) push_key(key);
    if (auto m = keys_.take_mouse(); m && place_.fits) feed_mouse(m->report, m->row, m->col);
  }
  flush_keys();
}

std::optional<Event> TerminalBackend::wait_event() {
  return wait(std::nullopt);
}

std::optional<Event> TerminalBackend::wait_event_until(Deadline deadline) {
  return wait(deadline);
}

std::optional<Event> TerminalBackend::wait(std::optional<Deadline> deadline) {
  if (!started_) return std::nullopt;
  for (;;) {
    if (const int sig = term::take_terminate_signal(); sig != 0) terminated_ = true;
    if (terminated_) return Event{Event::Type::Terminate};
    if (term::take_stop_request()) {
      suspend();
      on_resize();  // the size may have changed meanwhile; draws the frame whole
      return Event{Event::Type::Redraw};
    }
    if (term::take_resize() && on_resize()) return Event{Event::Type::Redraw};
    if (!pending_.empty()) {
      const Event event = pending_.front();
      pending_.pop_front();
      return event;
    }

    read_input();
    if (!pending_.empty() || terminated_) continue;
    if (empty_reads_ >= kEmptyReadLimit) {
      terminated_ = true;  // input has ended (the terminal went away)
      continue;
    }

    flush();  // everything the events so far drew, as one frame, before waiting
    const std::optional<int> timeout_ms = poll_timeout(deadline);
    if (!timeout_ms) return Event{Event::Type::Deadline};
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {term::signal_wake_fd(), POLLIN, 0}};
    const int n = poll(fds, 2, *timeout_ms);
    if (n == 0) return Event{Event::Type::Deadline};
    if (n < 0) {
      if (errno == EINTR) continue;
      terminated_ = true;
      continue;
    }
    if (fds[1].revents != 0) term::drain_signal_wake_fd();
    if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
      read_input();  // what is left, then the end
      terminated_ = true;
    } else if ((fds[0].revents & POLLIN) == 0) {
      empty_reads_ = 0;  // woken by a signal, not by input
    }
  }
}

std::unique_ptr<Backend> make_terminal_backend() {
  return std::make_unique<TerminalBackend>();
}

}  // namespace vk
