#pragma once

#include <sqlite3.h>

#include <string>

// SQLite's functions, from the library loaded the first time a notes database is opened: most
// starts find no notes file and never need it, and the reader starts without loading it. Its
// types and constants come from SQLite's header as they are.
struct SqliteLibrary {
    decltype(&sqlite3_open_v2) open_v2;
    decltype(&sqlite3_close_v2) close_v2;
    decltype(&sqlite3_errmsg) errmsg;
    decltype(&sqlite3_errstr) errstr;
    decltype(&sqlite3_extended_errcode) extended_errcode;
    decltype(&sqlite3_extended_result_codes) extended_result_codes;
    decltype(&sqlite3_busy_timeout) busy_timeout;
    decltype(&sqlite3_exec) exec;
    decltype(&sqlite3_free) free;
    decltype(&sqlite3_changes) changes;
    decltype(&sqlite3_last_insert_rowid) last_insert_rowid;
    decltype(&sqlite3_prepare_v2) prepare_v2;
    decltype(&sqlite3_finalize) finalize;
    decltype(&sqlite3_step) step;
    decltype(&sqlite3_bind_int64) bind_int64;
    decltype(&sqlite3_bind_text) bind_text;
    decltype(&sqlite3_column_int64) column_int64;
    decltype(&sqlite3_column_text) column_text;
    decltype(&sqlite3_column_bytes) column_bytes;
};

// Loads the library once and keeps it for the process; null with the reason in `error` when it
// cannot be loaded or lacks a function.
const SqliteLibrary* LoadSqlite(std::string* error);

// The loaded library: only after a LoadSqlite that answered it (every open database implies one).
const SqliteLibrary& Sqlite();
