// The searches for the next or previous question of the selected subject.
#pragma once

#include <string_view>

int SearchForward();
int SearchBackward();

// The outcome of a search on the search message line: "Question     found!"
// with `record` (the choices redrawn), or "No more questions found!".
void show_found();
void show_not_found();

// The search message line: row 6 of the control window, columns 3 to 26.
inline constexpr int kSearchLineRow = 6;
inline constexpr int kSearchLineCol = 3;
inline constexpr std::string_view kSearchLineBlanks = "                        ";
static_assert(kSearchLineBlanks.size() == 24);
