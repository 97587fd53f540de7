/*
 * Loads the system SQLite library at run time and fills a SqliteLibrary with a pointer for each
 * function the notes code calls. TheLibrary runs Load once per process and keeps its outcome,
 * success or error, so a failed load is not tried again. LoadSqlite reports that outcome, and
 * Sqlite hands out the table to callers that have already had it answered.
 */
#include "notes/sqlite_library.h"

#include <dlfcn.h>

namespace {

// The library's run-time name, the one its package installs.
constexpr const char* SQLITE_SONAME = "libsqlite3.so.0";

struct Loaded {
    SqliteLibrary library{};
    std::string error; // empty when every function was found
};

template <typename Function>
bool Find(void* handle, const char* name, Function* function, std::string* error)
{
    *function = reinterpret_cast<Function>(dlsym(handle, name));
    if (*function == nullptr) {
        *error = std::string(SQLITE_SONAME) + " has no " + name;
    }
    return *function != nullptr;
}

// Never closed: what it hands out lives as long as the process.
Loaded Load()
{
    Loaded loaded;
    // RTLD_NOW resolves every symbol at load time, and RTLD_LOCAL keeps the library's symbols out
    // of the global namespace used by later loads.
    void* handle = dlopen(SQLITE_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        loaded.error = dlerror();
        return loaded;
    }
    SqliteLibrary& l = loaded.library;
    std::string& e = loaded.error;
    // The && chain stops at the first name not found, so `error` names that one function and the
    // later pointers stay null.
    bool found = Find(handle, "sqlite3_open_v2", &l.open_v2, &e) && Find(handle, "sqlite3_close_v2", &l.close_v2, &e) &&
                 Find(handle, "sqlite3_errmsg", &l.errmsg, &e) && Find(handle, "sqlite3_errstr", &l.errstr, &e) &&
                 Find(handle, "sqlite3_extended_errcode", &l.extended_errcode, &e) &&
                 Find(handle, "sqlite3_extended_result_codes", &l.extended_result_codes, &e) &&
                 Find(handle, "sqlite3_busy_timeout", &l.busy_timeout, &e) && Find(handle, "sqlite3_exec", &l.exec, &e) &&
                 Find(handle, "sqlite3_free", &l.free, &e) && Find(handle, "sqlite3_changes", &l.changes, &e) &&
                 Find(handle, "sqlite3_last_insert_rowid", &l.last_insert_rowid, &e) &&
                 Find(handle, "sqlite3_prepare_v2", &l.prepare_v2, &e) && Find(handle, "sqlite3_finalize", &l.finalize, &e) &&
                 Find(handle, "sqlite3_step", &l.step, &e) && Find(handle, "sqlite3_bind_int64", &l.bind_int64, &e) &&
                 Find(handle, "sqlite3_bind_text", &l.bind_text, &e) &&
                 Find(handle, "sqlite3_column_int64", &l.column_int64, &e) &&
                 Find(handle, "sqlite3_column_text", &l.column_text, &e) &&
                 Find(handle, "sqlite3_column_bytes", &l.column_bytes, &e);
    if (!found) {
        dlclose(handle);
    }
    return loaded;
}

const Loaded& TheLibrary()
{
    // A function-local static is initialized only once, and C++ makes that first initialization
    // thread-safe.
    static const Loaded loaded = Load();
    return loaded;
}

} // namespace

const SqliteLibrary* LoadSqlite(std::string* error)
{
    const Loaded& loaded = TheLibrary();
    if (!loaded.error.empty()) {
        *error = loaded.error;
        return nullptr;
    }
    return &loaded.library;
}

const SqliteLibrary& Sqlite() { return TheLibrary().library; }
