// The help box of F1: the keys and mouse actions of the control window.
#pragma once

#include <string_view>

#include "toolkit/vc.h"

int show_help_box(std::string_view topic, VCOBJ focused);
