// The score panel of the control window: the tally of the run.
#pragma once

// The eight writes of the score panel, into the current window.
void draw_score_panel();
