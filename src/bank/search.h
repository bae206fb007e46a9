// The searches for the next or previous question of the selected subject.
#pragma once

int SearchForward();
int SearchBackward();
