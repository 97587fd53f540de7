#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement, finalized when it goes. Text goes in and comes out as UTF-16, stored
// as UTF-8.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const char* sql);
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    // SQLITE_OK when it was prepared, the code of the failure otherwise.
    int code() const { return code_; }
    bool Bind(int index, int64_t value);
    bool Bind(int index, std::u16string_view text);
    // SQLITE_ROW, SQLITE_DONE or the code of the failure; a statement that was not prepared
    // answers its preparation's code.
    int Step();
    int64_t Integer(int column) const;
    std::u16string Text(int column) const;

private:
    sqlite3_stmt* statement_ = nullptr;
    int code_;
};

// Runs one or more statements that answer no rows. On failure `error` (when given) gets SQLite's
// message.
bool SqliteExec(sqlite3* db, const char* sql, std::string* error);
