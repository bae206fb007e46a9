// The information box of " Author Info ", and the help box of F1.
#pragma once

#include <string_view>

#include "toolkit/vc.h"

int AuthorInfo(VCOBJ obj);
int HelpBox(std::string_view topic, VCOBJ focused);
