// The screen toolkit's API: windows, forms, objects, messages and the event loop.
// The program (bank, study, screens, editor) uses only this header.
#pragma once

#include <cstdint>
#include <string_view>

#include "toolkit/object.h"
#include "toolkit/scheme.h"
#include "toolkit/window.h"

using VCWIN = vk::Window*;
using VCOBJ = vk::Object*;
using VCCOLOR = const vk::ColorScheme*;
using VCBORDER = const vk::Border*;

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
extern const VcAttributeSet vc;

// The key table: key codes are the character, or 0x100 + the scan code.
struct VcKeyTable {
  int abort = 0x1B;     // Esc
  int retkey = 0x0D;    // Enter
  int help = 0x13B;     // F1
  int nextfld = 0x09;   // Tab
  int prevfld = 0x10F;  // Shift-Tab
  int bksp = 0x08;
  int up = 0x148, down = 0x150, left = 0x14B, right = 0x14D;
  int pgup = 0x149, pgdn = 0x151, home = 0x147, end = 0x14F;
  int ins = 0x152, del = 0x153;
  int clear = 0x12E;    // Alt-C
  int delline = 0x120;  // Alt-D
  int restore = 0x113;  // Alt-R
};
extern VcKeyTable vckey;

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
};

// Window flags.
enum : uint32_t { VCW_CURSOR = 2, VCW_SHADOW = 8, VCW_VSCROLL = 256 };

// Number format flags (high half) and the default output flags.
enum : uint32_t { VCN_INT16 = 0x10000000, VCN_FLOAT = 0x40000000, VC_DEFAULT_OUT = 0x8000 };

// --- start, end, events ---------------------------------------------------
int vcStart(int keep_screen);
void vcEnd();
int vcProcessEvents();        // returns after a quit message was delivered
int vcGetOne(VCMSG* buffer);  // key code, 0 for quit, else the message number
int vcSendMsg(int msg, vk::Target* target, int32_t p1, int32_t p2, int32_t p3);
int vcPostMsg(int msg, vk::Target* target, int32_t p1, int32_t p2, int32_t p3);
int vcDefaultWinFilter(int msg, vk::Target* target, int32_t p1, int32_t p2, int32_t p3);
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
VCWIN vcCurrentWin();  // the current (selected) window, wcurrent
VCCOLOR vcColorFromID(int id);
VCBORDER vcBorderFromID(int id);
VCBORDER vcStdBorder();
int vcWinErase(VCWIN win, int attr);  // attr -1: the window's text attribute
int vcWinOff(VCWIN win);
int vcWinOn(VCWIN win);
int vcWinMovePort(VCWIN win, int rows, int cols);
int vcWinRefresh(VCWIN win);
void vcUpdateVIO();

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
int vcEndForm(VCWIN win);  // posts message 114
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
int vcPutFldBuf(VCOBJ field, const void* address);
void vcEmpty(char* buffer, int n);  // n - 1 blanks, then a NUL at n - 1
int vcUrgentMsg(std::string_view text);

// The help key (F1) calls this with the focused object's help topic.
using VcHelpHandler = int (*)(std::string_view topic, VCOBJ focused);
void vcSetHelpHandler(VcHelpHandler handler);
