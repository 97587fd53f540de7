#include "notes/sqlite_statement.h"

#include "notes/sqlite_library.h"

#include "platform/text_encoding.h"

// statement_ is declared before code_, so its initializer has already set it to null when
// prepare_v2 writes into it. A length of -1 makes SQLite read the SQL up to its terminating null.
SqliteStatement::SqliteStatement(sqlite3* db, const char* sql)
    : code_(Sqlite().prepare_v2(db, sql, -1, &statement_, nullptr))
{
}

SqliteStatement::~SqliteStatement() { Sqlite().finalize(statement_); }

bool SqliteStatement::Bind(int index, int64_t value)
{
    return code_ == SQLITE_OK && Sqlite().bind_int64(statement_, index, value) == SQLITE_OK;
}

bool SqliteStatement::Bind(int index, std::u16string_view text)
{
    std::string utf8 = Utf16ToUtf8(text);
    // SQLITE_TRANSIENT makes SQLite take its own copy of the text, which is needed because `utf8`
    // is destroyed when this method returns.
    return code_ == SQLITE_OK &&
           Sqlite().bind_text(statement_, index, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT) ==
               SQLITE_OK;
}

int SqliteStatement::Step()
{
    return code_ == SQLITE_OK ? Sqlite().step(statement_) : code_;
}

int64_t SqliteStatement::Integer(int column) const { return Sqlite().column_int64(statement_, column); }

std::u16string SqliteStatement::Text(int column) const
{
    const auto* bytes = reinterpret_cast<const char*>(Sqlite().column_text(statement_, column));
    int size = Sqlite().column_bytes(statement_, column);
    return bytes == nullptr ? std::u16string() : Utf8ToUtf16(std::string_view(bytes, static_cast<size_t>(size)));
}

bool SqliteExec(sqlite3* db, const char* sql, std::string* error)
{
    char* message = nullptr;
    int code = Sqlite().exec(db, sql, nullptr, nullptr, &message);
    if (code != SQLITE_OK && error != nullptr) {
        *error = message != nullptr ? message : Sqlite().errstr(code);
    }
    Sqlite().free(message);
    return code == SQLITE_OK;
}
