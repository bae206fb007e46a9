// The one way the program opens the bank: every read, search, count and save
// goes through here, so the bank's name is looked up in one place.
#pragma once

#include <cstdio>

// Opens the bank as a stream: mode "rb" reads it, "r+b" updates it in place.
// Never creates or truncates it, and never waits: a bank that is not a regular
// file (a FIFO, a directory, a device) cannot be opened and gives null, as a
// missing one does. The stream is blocking once open.
std::FILE* open_bank(const char* mode);
