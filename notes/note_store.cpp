/*
 * Keeps the reader's notes in a SQLite database, reached through the function table Sqlite() once
 * LoadSqlite has succeeded. Open checks the path with the file system first. It then only reads
 * the database (user_version, quick_check and the table count) to judge it before any write. After
 * that it switches to WAL with full sync and, in one IMMEDIATE transaction, creates the schema or
 * runs the migrations and stamps the version. Each write works on db_ and bumps changeCount_ on
 * success; List reads the notes in place order.
 */
#include "notes/note_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "notes/sqlite_library.h"
#include "notes/sqlite_statement.h"
#include "platform/text_encoding.h"
#include "platform/translation.h"

namespace {

// Long enough to ride out another connection's commit, short enough that a reader started
// beside one that keeps the file locked says so soon.
constexpr int NOTES_BUSY_TIMEOUT_MS = 1000;

// What each older version runs to become the next one, in one transaction with the rest.
struct Migration {
    // The user_version at which this entry starts to apply: Open appends every entry whose
    // fromVersion is at least the file's version.
    int fromVersion;
    const char* sql;
};

// Used for a file with user_version 0 and no tables. It already has the final columns and index,
// so no migration follows it.
constexpr const char* CURRENT_SCHEMA =
    "CREATE TABLE notes(id INTEGER PRIMARY KEY, book INTEGER NOT NULL, chapter INTEGER NOT NULL,"
    " first_verse INTEGER NOT NULL, last_verse INTEGER NOT NULL, title TEXT NOT NULL DEFAULT '',"
    " text TEXT NOT NULL);"
    "CREATE INDEX notes_by_place ON notes(book, chapter, first_verse, last_verse);";

// Open appends entries in array order, so they must stay in ascending fromVersion.
constexpr Migration MIGRATIONS[] = {
    // Version 1 kept no titles and listed notes by a full scan.
    {1, "ALTER TABLE notes ADD COLUMN title TEXT NOT NULL DEFAULT '';"
        "CREATE INDEX notes_by_place ON notes(book, chapter, first_verse, last_verse);"},
};

// BindNote fills placeholders 1 to 6 in this column order; UPDATE_NOTE adds the id as 7.
constexpr const char* INSERT_NOTE =
    "INSERT INTO notes(book, chapter, first_verse, last_verse, title, text) VALUES(?, ?, ?, ?, ?, ?)";
constexpr const char* UPDATE_NOTE =
    "UPDATE notes SET book = ?, chapter = ?, first_verse = ?, last_verse = ?, title = ?, text = ? WHERE id = ?";
constexpr const char* DELETE_NOTE = "DELETE FROM notes WHERE id = ?";
// id breaks ties between notes on the same place.
constexpr const char* LIST_NOTES = "SELECT id, book, chapter, first_verse, last_verse, title, text FROM notes"
                                   " ORDER BY book, chapter, first_verse, last_verse, id";

bool IsCorruption(int code)
{
    // Extended result codes are on, so the low byte gives the primary code; SQLITE_BUSY_SNAPSHOT,
    // for instance, maps to SQLITE_BUSY.
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool IsLock(int code)
{
    int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

NotesOpenResult ResultOfReadFailure(int code)
{
    if (IsCorruption(code)) {
        return NotesOpenResult::CORRUPT;
    }
    return IsLock(code) ? NotesOpenResult::LOCKED : NotesOpenResult::UNREADABLE;
}

// Reads one integer from a statement that answers one row; the SQLite result code otherwise.
int ReadInteger(sqlite3* db, const char* sql, int64_t* value)
{
    SqliteStatement statement(db, sql);
    if (statement.code() != SQLITE_OK) {
        return statement.code();
    }
    int code = statement.Step();
    if (code != SQLITE_ROW) {
        // These reads should answer one row on a sound database, so no row is taken as damage.
        return code == SQLITE_DONE ? SQLITE_CORRUPT : code;
    }
    *value = statement.Integer(0);
    return SQLITE_OK;
}

// "ok" from quick_check, or the SQLite code (or SQLITE_CORRUPT for a damaged file's report).
int QuickCheck(sqlite3* db)
{
    SqliteStatement statement(db, "PRAGMA quick_check");
    if (statement.code() != SQLITE_OK) {
        return statement.code();
    }
    int code = statement.Step();
    if (code != SQLITE_ROW) {
        return code;
    }
    // quick_check answers a single "ok" when it finds nothing wrong; any other first row is a
    // damage report.
    return statement.Text(0) == u"ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

bool BindNote(SqliteStatement& statement, const Note& note)
{
    // && stops at the first bind that fails; the caller then takes the message from the
    // connection.
    return statement.Bind(1, note.place.book) && statement.Bind(2, note.place.chapter) &&
           statement.Bind(3, note.place.firstVerse) && statement.Bind(4, note.place.lastVerse) &&
           statement.Bind(5, note.title) && statement.Bind(6, note.text);
}

bool CheckPlace(const Note& note, std::string* error)
{
    if (IsNotePlace(note.place)) {
        return true;
    }
    *error = FormatTextUtf8(u"a note belongs to a verse or a run of verses of one chapter");
    return false;
}

} // namespace

bool IsNotePlace(const Place& place)
{
    auto books = Books();
    // Needs a known book, a chapter within its chapterCount, and a first verse of at least 1 that
    // is not after the last. For example, firstVerse 3 with lastVerse 2 is refused.
    return place.book < books.size() && place.chapter >= 1 && place.chapter <= books[place.book].chapterCount &&
           place.firstVerse >= 1 && place.lastVerse >= place.firstVerse;
}

NoteStore::~NoteStore() { Close(); }

void NoteStore::Close()
{
    if (db_ != nullptr) {
        Sqlite().close_v2(db_);
        db_ = nullptr;
    }
}

NotesOpenResult NoteStore::Open(const std::string& path, bool create, std::string* error)
{
    // Any earlier database is closed first, so a failed Open leaves the store closed, not still on
    // the old file.
    Close();
    error->clear();
    struct stat info {};
    // ENOENT means missing, which may be created. Any other stat failure is reported as
    // unreadable.
    bool exists = stat(path.c_str(), &info) == 0;
    if (!exists) {
        if (errno != ENOENT) {
            *error = std::strerror(errno);
            return NotesOpenResult::UNREADABLE;
        }
        if (!create) {
            return NotesOpenResult::MISSING;
        }
        std::error_code made;
        // Folders are made here because SQLite creates only the file itself.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), made);
        if (made) {
            *error = made.message();
            return NotesOpenResult::FAILED;
        }
    } else {
        if (!S_ISREG(info.st_mode)) {
            *error = FormatTextUtf8(u"not a file");
            return NotesOpenResult::UNREADABLE;
        }
        // SQLite quietly falls back to reading alone; a file the reader cannot write is one it
        // cannot keep notes in.
        int probe = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        if (probe < 0) {
            *error = std::strerror(errno);
            return NotesOpenResult::UNREADABLE;
        }
        ::close(probe);
    }

    if (LoadSqlite(error) == nullptr) {
        // For an existing file nothing was touched, so this is UNREADABLE. For a new one, folders
        // may have been made, so it is FAILED.
        return exists ? NotesOpenResult::UNREADABLE : NotesOpenResult::FAILED;
    }
    sqlite3* db = nullptr;
    // SQLITE_OPEN_CREATE is given only when stat found no file.
    int flags = SQLITE_OPEN_READWRITE | (exists ? 0 : SQLITE_OPEN_CREATE);
    int code = Sqlite().open_v2(path.c_str(), &db, flags, nullptr);
    if (code != SQLITE_OK) {
        *error = db != nullptr ? Sqlite().errmsg(db) : Sqlite().errstr(code);
        Sqlite().close_v2(db);
        return exists ? ResultOfReadFailure(code) : NotesOpenResult::FAILED;
    }
    // busy_timeout makes SQLite retry a locked file for up to NOTES_BUSY_TIMEOUT_MS before
    // answering busy.
    Sqlite().extended_result_codes(db, 1);
    Sqlite().busy_timeout(db, NOTES_BUSY_TIMEOUT_MS);

    // Read everything needed to judge the file before anything is written to it.
    int64_t version = 0;
    int64_t tables = 0;
    NotesOpenResult verdict = NotesOpenResult::OPENED;
    // A newer version is refused without reading further. Otherwise quick_check must pass before
    // the table count is read.
    code = ReadInteger(db, "PRAGMA user_version", &version);
    if (code == SQLITE_OK && version > NOTES_SCHEMA_VERSION) {
        *error = FormatTextUtf8(u"schema version %1", {std::to_string(version)});
        verdict = NotesOpenResult::NEWER;
    } else if (code == SQLITE_OK) {
        code = QuickCheck(db);
    }
    if (code == SQLITE_OK && verdict == NotesOpenResult::OPENED) {
        code = ReadInteger(db, "SELECT count(*) FROM sqlite_schema", &tables);
        // Version 0 with tables is another program's database. Version 0 with no tables is an
        // empty file and is set up as new.
        if (code == SQLITE_OK && version == 0 && tables != 0) {
            *error = FormatTextUtf8(u"it holds tables of another program");
            verdict = NotesOpenResult::CORRUPT;
        }
    }
    if (code != SQLITE_OK) {
        *error = Sqlite().errstr(code);
        verdict = ResultOfReadFailure(code);
    }
    if (verdict != NotesOpenResult::OPENED) {
        Sqlite().close_v2(db);
        return verdict;
    }

    std::string why;
    bool ready = SqliteExec(db, "PRAGMA journal_mode=WAL", &why) && SqliteExec(db, "PRAGMA synchronous=FULL", &why);
    if (ready && version < NOTES_SCHEMA_VERSION) {
        // IMMEDIATE takes the write lock at once, so a competing writer fails it as busy before
        // any schema change.
        std::string sql = "BEGIN IMMEDIATE;";
        if (version == 0) {
            sql += CURRENT_SCHEMA;
        } else {
            for (const Migration& migration : MIGRATIONS) {
                // Example: a version-1 file gets the fromVersion 1 entry, which adds title and the
                // index. A version-2 file never reaches this loop.
                if (migration.fromVersion >= version) {
                    sql += migration.sql;
                }
            }
        }
        // The version stamp and COMMIT run in the same batch, so the file ends either fully
        // migrated and stamped or as it was.
        sql += "PRAGMA user_version=" + std::to_string(NOTES_SCHEMA_VERSION) + ";COMMIT;";
        ready = SqliteExec(db, sql.c_str(), &why);
        if (!ready) {
            // A batch that stopped midway leaves the transaction open; the rollback undoes the
            // partial change, and its own result is ignored.
            SqliteExec(db, "ROLLBACK", nullptr);
        }
    }
    if (!ready) {
        *error = why;
        // The last extended code is read before closing, to tell a lock apart from other failures.
        bool locked = IsLock(Sqlite().extended_errcode(db));
        Sqlite().close_v2(db);
        return locked ? NotesOpenResult::LOCKED : NotesOpenResult::FAILED;
    }
    // The store counts as open only from here, and changeCount_ starts again for this file.
    db_ = db;
    changeCount_ = 0;
    return NotesOpenResult::OPENED;
}

bool NoteStore::Insert(Note* note, std::string* error)
{
    if (!CheckPlace(*note, error)) {
        return false;
    }
    SqliteStatement statement(db_, INSERT_NOTE);
    if (!BindNote(statement, *note) || statement.Step() != SQLITE_DONE) {
        *error = Sqlite().errmsg(db_);
        return false;
    }
    // The row id is read on the same connection straight after the insert.
    note->id = Sqlite().last_insert_rowid(db_);
    return true;
}

// A single note goes through AddAll, so it too is stored in its own transaction.
bool NoteStore::Add(Note* note, std::string* error) { return AddAll(std::span<Note>(note, 1), error); }

bool NoteStore::AddAll(std::span<Note> notes, std::string* error)
{
    if (db_ == nullptr) {
        *error = FormatTextUtf8(u"the notes are not open");
        return false;
    }
    if (!SqliteExec(db_, "BEGIN IMMEDIATE", error)) {
        return false;
    }
    for (Note& note : notes) {
        if (!Insert(&note, error)) {
            SqliteExec(db_, "ROLLBACK", nullptr);
            // Every id in the span goes back to 0, including those already set, because the
            // rollback removed their rows.
            for (Note& unsaved : notes) {
                unsaved.id = 0;
            }
            return false;
        }
    }
    if (!SqliteExec(db_, "COMMIT", error)) {
        // A failed COMMIT can leave the transaction open; the rollback ends it, so a later BEGIN
        // can start.
        SqliteExec(db_, "ROLLBACK", nullptr);
        for (Note& unsaved : notes) {
            unsaved.id = 0;
        }
        return false;
    }
    // One count per transaction, however many notes it stored.
    ++changeCount_;
    return true;
}

bool NoteStore::Update(const Note& note, std::string* error)
{
    if (db_ == nullptr) {
        *error = FormatTextUtf8(u"the notes are not open");
        return false;
    }
    if (!CheckPlace(note, error)) {
        return false;
    }
    SqliteStatement statement(db_, UPDATE_NOTE);
    if (!BindNote(statement, note) || !statement.Bind(7, note.id) || statement.Step() != SQLITE_DONE) {
        *error = Sqlite().errmsg(db_);
        return false;
    }
    // No changed row means no note has this id, which is reported as an error.
    if (Sqlite().changes(db_) == 0) {
        *error = FormatTextUtf8(u"the note is no longer there");
        return false;
    }
    ++changeCount_;
    return true;
}

bool NoteStore::Delete(int64_t id, std::string* error)
{
    if (db_ == nullptr) {
        *error = FormatTextUtf8(u"the notes are not open");
        return false;
    }
    SqliteStatement statement(db_, DELETE_NOTE);
    // An id that matches no row still succeeds here and still bumps changeCount_.
    if (!statement.Bind(1, id) || statement.Step() != SQLITE_DONE) {
        *error = Sqlite().errmsg(db_);
        return false;
    }
    ++changeCount_;
    return true;
}

bool NoteStore::List(std::vector<Note>* notes, std::string* error) const
{
    // Emptied here and again on a failure partway through, so a false return never leaves partial
    // results.
    notes->clear();
    if (db_ == nullptr) {
        *error = FormatTextUtf8(u"the notes are not open");
        return false;
    }
    SqliteStatement statement(db_, LIST_NOTES);
    int code = statement.code();
    // Runs while the prepare succeeded or rows keep coming. SQLITE_DONE ends it as success, and
    // any other code ends it as failure.
    while (code == SQLITE_OK || code == SQLITE_ROW) {
        code = statement.Step();
        if (code == SQLITE_ROW) {
            Note note;
            note.id = statement.Integer(0);
            // Columns are narrowed to uint16_t to fill Place.
            note.place = Place{static_cast<uint16_t>(statement.Integer(1)), static_cast<uint16_t>(statement.Integer(2)),
                               static_cast<uint16_t>(statement.Integer(3)), static_cast<uint16_t>(statement.Integer(4))};
            note.title = statement.Text(5);
            note.text = statement.Text(6);
            notes->push_back(std::move(note));
        }
    }
    if (code != SQLITE_DONE) {
        *error = Sqlite().errmsg(db_);
        notes->clear();
        return false;
    }
    return true;
}

std::string NotesOpenMessage(NotesOpenResult result, const std::string& path, const std::string& detail)
{
    // %1 the file, %2 the detail in brackets (or nothing).
    const char16_t* what = nullptr;
    switch (result) {
    case NotesOpenResult::OPENED:
        return {};
    case NotesOpenResult::MISSING:
        what = u"The notes file %1 does not exist%2.";
        break;
    case NotesOpenResult::CORRUPT:
        what = u"The notes file %1 is not a notes database or is damaged%2.";
        break;
    case NotesOpenResult::LOCKED:
        what = u"The notes file %1 is in use by another program%2.";
        break;
    case NotesOpenResult::UNREADABLE:
        what = u"The notes file %1 cannot be read and written%2.";
        break;
    case NotesOpenResult::NEWER:
        what = u"The notes file %1 was written by a newer version of the reader%2.";
        break;
    case NotesOpenResult::FAILED:
        what = u"The notes file %1 could not be created%2.";
        break;
    }
    // LOCKED with detail "database is locked" gives the sentence ending "is in use by another
    // program (database is locked)."; an empty detail drops the brackets.
    return FormatTextUtf8(what, {path, detail.empty() ? std::string() : " (" + detail + ")"});
}
