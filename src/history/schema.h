// The history database's layout and its version (PRAGMA user_version): what
// a file must be for this program to read and write it.
#pragma once

#include "history/result.h"
#include "history/sqlite.h"

namespace vkhistory {

inline constexpr int kSchemaVersion = 2;

// The file's schema version, read without writing anything; an error for a
// file that is not a database, a newer version than ours, or a database of
// something else.
Result<int> read_schema_version(const sqlite::Connection& db);

// Creates the tables in a fresh database (0 from read_schema_version), or
// adds what a database of an older version lacks, keeping its data; in one
// transaction, unless another process has done so meanwhile.
Result<void> create_schema(const sqlite::Connection& db);

}  // namespace vkhistory
