// The redraw of the four choice radio buttons, whose handles (rb1_obj to
// rb4_obj) and variables (button1 to button4) are globals of the bank: the
// searches, the page, the study handlers and the control window all call it.
#pragma once

int RedrawButtons1();
