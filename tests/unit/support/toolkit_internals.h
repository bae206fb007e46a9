// For tests only: the toolkit's insides behind the vc handles (windows with
// their buffers and forms, objects, the state), for asserting what the API
// does not hand out. The program itself sees the handles as opaque.
#pragma once

#include "toolkit/object.h"
#include "toolkit/toolkit_state.h"
#include "toolkit/window.h"
