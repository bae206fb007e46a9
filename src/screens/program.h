// The run: start the toolkit, build the screen, hand over to the event loop.
#pragma once

// Main's steps, on whatever back end is installed.
int vekstudy_main();

// Opens the question window as main does and makes it the current window.
void open_question_window();
