// The screen toolkit's API: windows, forms, objects, messages and the event loop.
// The program (bank, study, screens, editor) uses only this header; the
// handles are opaque to it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "toolkit/keys.h"

namespace vk {
class Target;
class Window;
class Object;
struct ColorScheme;
struct Border;
}  // namespace vk

using VCWIN = vk::Window*;
using VCOBJ = vk::Object*;
using VCCOLOR = const vk::ColorScheme*;
using VCBORDER = const vk::Border*;

// What a message goes to: a window, one of its objects, or none.
class VcTarget {
 public:
  VcTarget(std::nullptr_t) {}
  VcTarget(VCWIN win);
  VcTarget(VCOBJ obj);
  VcTarget(vk::Target* target) : target_(target) {}
  [[nodiscard]] vk::Target* get() const { return target_; }

 private:
  vk::Target* target_ = nullptr;
};

// A push button's handler, and an entry field's or editor's check.
using VcHandler = int (*)(VCOBJ);
// A window filter sees every message for the window and its objects.
using VcFilter = int (*)(int msg, vk::Target* target, int32_t p1, int32_t p2, int32_t p3);

// A list-box item; a table of them ends with an item whose fields are both null.
struct VCLBOXITEM {
  const char* str;
  void* data;
};

// A message as vcGetOne hands it out.
struct VCMSG {
  int msg = 0;
  vk::Target* target = nullptr;
  int32_t p1 = 0, p2 = 0, p3 = 0;
};

// The constant attribute set.
struct VcAttributeSet {
  int black = 0, blue = 1, green = 2, cyan = 3, red = 4, magenta = 5, brown = 6, white = 7;
  int bold = 8, blink = 128, bg = 16;
};
inline constexpr VcAttributeSet vc{};

// The key table in use; it lives with the rest of the toolkit's state.
extern VcKeyTable& vckey;

// Message numbers.
enum : int {
  VCM_KEY = 1,
  VCM_ABORT = 107,
  VCM_COMMIT = 108,
  VCM_STARTFORM = 110,
  VCM_ENDFORM = 114,
  VCM_ACTIVATE = 116,
  VCM_DRAW = 118,
  VCM_FOCUS = 301,
  VCM_SELECT = 901,
  VCM_CLOSE = 903,
  VCM_QUIT = 999,
  VCM_MOUSE_PRESS = 1025,
  VCM_MOUSE_RELEASE = 1026,
  VCM_MOUSE_DRAG = 1027,
  VCM_MOUSE_MOVE = 1028,
  VCM_MOUSE_DOUBLE = 1032,
  // The wheel turned over a window: p1, p2 the cell, p3 the rows to scroll
  // (negative: up). Goes to the window under the pointer, which stays as it
  // is (not selected, no focus moved).
  VCM_MOUSE_WHEEL = 1040,
};

// Window flags.
enum : uint32_t { VCW_CURSOR = 2, VCW_SHADOW = 8, VCW_VSCROLL = 256 };

// Object flags: the low half for every kind, the high half by kind.
enum : uint32_t {
  VCO_GROUP = 0x0002,  // starts a group of its own (Tab steps by group)
  VCO_DISABLED = 0x0008,
  VCO_NOFOCUS = 0x0020,            // never takes the focus
  VCO_REQUIRED = 0x0100,           // keeps the focus while it holds no value
  VCO_ON_RELEASE = 0x00020000,     // push button: activate on mouse release
  VCO_ON_PRESS = 0x00040000,       // push and radio button: activate on mouse press
  VCO_FIELD_REPLACE = 0x00080000,  // entry field: the first digit after taking the focus replaces
  VCO_LIST_VSCROLL = 0x00100000,   // list box: scroll bar in its frame
  VCO_FIELD_INT16 = 0x10000000,    // entry field: the bound variable is 16 bits wide
};

// Number formats (high half) and the default output flags.
enum : uint32_t { VCN_INT16 = 0x10000000, VCN_FLOAT = 0x40000000, VC_DEFAULT_OUT = 0x8000 };

// --- start, end, events ---------------------------------------------------
int vcStart(int keep_screen);  // 0, or -1 when the screen cannot be taken over
const char* vcStartError();    // why vcStart failed
void vcEnd();
int vcProcessEvents();        // returns after a quit message was delivered
int vcGetOne(VCMSG* buffer);  // key code, 0 for quit, else the message number
int vcSendMsg(int msg, VcTarget target, int32_t p1, int32_t p2, int32_t p3);
int vcPostMsg(int msg, VcTarget target, int32_t p1, int32_t p2, int32_t p3);
int vcDefaultWinFilter(int msg, vk::Target* target, int32_t p1, int32_t p2, int32_t p3);
VCWIN vcTargetWin(VcTarget target);  // the window itself, or the object's window
[[noreturn]] void vcTerror(const char* format, ...);
void clrscr();

// --- windows --------------------------------------------------------------
// Coordinates are screen rows and columns of the outer box, inclusive.
VCWIN vcWinOpenX(int top, int left, int bottom, int right, std::string_view title, uint32_t flags,
                 int min_rows, int min_cols, VCBORDER border, VCCOLOR scheme);
VCWIN vcCreateWin(VCWIN parent, int top, int left, int bottom, int right, std::string_view title,
                  uint32_t flags, int min_rows, int min_cols, VCBORDER border, VCCOLOR scheme,
                  int id, VcFilter filter);
int vcWinClose(VCWIN win);
VCWIN vcWinFromID(int id);
VCOBJ vcObjFromID(int id);
VCWIN vcCurrentWin();    // the current (selected) window, wcurrent
int vcWinID(VCWIN win);  // 0 for none
void vcSetWinID(VCWIN win, int id);
void vcSetWinFilter(VCWIN win, VcFilter filter);  // null: the default handling
VCCOLOR vcColorFromID(int id);
VCBORDER vcBorderFromID(int id);
VCBORDER vcStdBorder();
int vcWinErase(VCWIN win, int attr);  // attr -1: the window's text attribute
int vcWinOff(VCWIN win);
int vcWinOn(VCWIN win);
int vcWinMovePort(VCWIN win, int rows, int cols);
int vcWinPortRow(VCWIN win);  // the buffer row at the top of the view; 0 for none
int vcWinRefresh(VCWIN win);
void vcUpdateVIO();
// The screen onto the terminal now, also inside the event loop: for what must
// be seen before slow work goes on.
void vcShowVIO();

// --- text and numbers -------------------------------------------------------
int vcWinAtSay(VCWIN win, int row, int col, std::string_view text);
int vcWinAtSayX(VCWIN win, int row, int col, std::string_view text, int attr, uint32_t out_flags);
int vcAtSay(int row, int col, std::string_view text);
int vcAtSayX(int row, int col, std::string_view text, int attr, uint32_t out_flags, int reserved);
int vcAtSayNum(int row, int col, const void* value, const char* mask, uint32_t format);
int vcAtSayNumX(VCWIN win, int row, int col, const void* value, const char* mask, uint32_t format,
                int attr, uint32_t out_flags);

// --- status line ------------------------------------------------------------
VCWIN vcStatOpen(int top, int left, int bottom, int right, std::string_view title, int text_row,
                 int text_col, VCCOLOR scheme);
int vcStatSay(std::string_view text, int attr);

// --- forms and objects ------------------------------------------------------
int vcStartForm(VCWIN win, VCOBJ first);
int vcEndForm(VCWIN win);     // posts message 114
int vcFormActive(VCWIN win);  // 1 while the window's form is started, else 0
VCOBJ vcListBoxX(VCWIN win, int row, int col, int width, int rows, VCLBOXITEM* items,
                 uint32_t flags, int16_t* var, VcHandler fn, std::string_view status,
                 std::string_view help, VCCOLOR scheme, VCBORDER frame);
VCOBJ vcRadioBtn(int row, int col, std::string_view label, VcHandler fn, uint32_t flags,
                 int16_t* var);  // into the current window
VCOBJ vcPushBtnX(VCWIN win, int row, int col, std::string_view label, VcHandler fn, uint32_t flags,
                 void* user, std::string_view status, std::string_view help, VCCOLOR scheme);
VCOBJ vcEntryFldX(VCWIN win, int row, int col, int16_t* var, const char* mask, uint32_t flags,
                  VcHandler check, std::string_view status, std::string_view help, VCCOLOR scheme);
VCOBJ vcTextEdX(VCWIN win, int row, int col, int width, int height, char* field, int capacity,
                uint32_t flags, VcHandler check, std::string_view status, std::string_view help,
                VCCOLOR scheme, VCBORDER border);
int vcObjID(VCOBJ obj);  // 0 for none
void vcSetObjID(VCOBJ obj, int id);
VCWIN vcObjWin(VCOBJ obj);  // the window holding the object
int vcPutFldBuf(VCOBJ field, const void* address);
void vcEmpty(char* buffer, int n);  // n - 1 blanks, then a NUL at n - 1
int vcUrgentMsg(std::string_view text);

// A deadline for the waits for input: once it passes with no input the
// handler is called, from the event loop or from inside vcGetOne (then with
// in_key_wait true), and the deadline is cleared first, so the handler sets
// the next one. A handler that returns nonzero inside vcGetOne ends that wait
// as the quit message does (it returns 0). Without a deadline a wait takes no
// wake-up at all.
using VcDeadlineHandler = int (*)(bool in_key_wait);
void vcSetDeadline(int milliseconds, VcDeadlineHandler handler);
void vcClearDeadline();

// --- the cursor a screen reader follows -------------------------------------
// After every frame the terminal's cursor (hidden unless a window has flag 2)
// stands on what has the focus: the focused object's focus cell, or, in a
// window with no focused object, the first character of its text in view.
// While WIN is current the cursor stands on this cell of its buffer instead,
// ahead of its focused object: a box's text above its buttons. A row below 0
// forgets the cell.
void vcSetFocusCell(VCWIN win, int row, int col);
// While a window is named here the cursor stands on its text (its focus cell,
// else its first text) whichever window is current: for a key wait about a
// window that does not have the focus. Returns the window named before;
// nullptr names none. Closing the window forgets it.
VCWIN vcSetTextFocus(VCWIN win);

// The help key (F1) calls this with the focused object's help topic.
using VcHelpHandler = int (*)(std::string_view topic, VCOBJ focused);
void vcSetHelpHandler(VcHelpHandler handler);
