// The information box of " Author Info ", and the help box of F1.
#pragma once

#include "screens/help_box.h"
#include "toolkit/vc.h"

int AuthorInfo(VCOBJ obj);
