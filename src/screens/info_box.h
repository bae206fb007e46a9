// The information box of " Author Info ".
#pragma once

#include "toolkit/vc.h"

int AuthorInfo(VCOBJ obj);
