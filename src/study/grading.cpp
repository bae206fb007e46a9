// Placeholder until the grading lands.
#include "study/grading.h"

int Grade_Question(VCOBJ) { return 0; }
int ResetChoice(VCOBJ) { return 0; }
int ResetScore(VCOBJ) { return 0; }
int16_t get_a_key() { return 0; }
void DrawScorePanel() {}
