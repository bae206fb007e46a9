// Placeholder until the information box lands.
#include "screens/info_box.h"

int AuthorInfo(VCOBJ) { return 0; }
int HelpBox(std::string_view, VCOBJ) { return 0; }
