#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "store/places.h"

struct sqlite3;

// A note on a verse or a run of verses of one chapter.
struct Note {
    int64_t id = 0;   // the database's row; 0 until the note is stored
    Place place{};    // firstVerse >= 1: a verse, or a run of verses, never a whole chapter
    std::u16string title; // may be empty
    std::u16string text;  // lines separated by '\n'

    // The same note in every respect but where it is stored.
    bool SameContent(const Note& other) const
    {
        return place == other.place && title == other.title && text == other.text;
    }
};

// Why a database could not be opened. Every case but FAILED leaves the file exactly as it was.
enum class NotesOpenResult {
    OPENED,
    MISSING,    // no file, and the caller did not ask for one to be made
    CORRUPT,    // not a database, a damaged one, or a database of some other program
    LOCKED,     // another process holds it
    UNREADABLE, // cannot be opened for reading and writing (permissions, a folder, ...)
    NEWER,      // written by a later version of the reader, whose schema this one does not know
    FAILED,     // a new database, or the folder for it, could not be made
};

// The notes database: one SQLite file in WAL mode. Every change is one transaction, committed to
// disk before the call returns (synchronous=FULL), so a note whose save returned true survives a
// kill at any later moment. Nothing is written to a file until it has been read as a notes
// database of this version or an older one; an older one is migrated in one transaction.
// Errors come back as a plain sentence in `error` (SQLite's own words for the cause).
class NoteStore {
public:
    NoteStore() = default;
    NoteStore(const NoteStore&) = delete;
    NoteStore& operator=(const NoteStore&) = delete;
    ~NoteStore();

    // Opens the database at `path` (UTF-8), creating it and its folders when it is missing and
    // `create` is true. On anything but OPENED the store stays closed.
    NotesOpenResult Open(const std::string& path, bool create, std::string* error);
    bool IsOpen() const { return db_ != nullptr; }
    void Close();

    // Stores a new note and sets its id. The place must be a verse or a run of verses of the book.
    bool Add(Note* note, std::string* error);
    // Stores every note of `notes` in one transaction, or none; sets their ids.
    bool AddAll(std::span<Note> notes, std::string* error);
    // Replaces the place, title and text of the note with `note.id`.
    bool Update(const Note& note, std::string* error);
    bool Delete(int64_t id, std::string* error);
    // Every note in the book's order: book, chapter, first verse, last verse, then as added.
    bool List(std::vector<Note>* notes, std::string* error) const;
    // Counts the changes made through this store since it was opened, so that what was read from
    // it can tell when to read again.
    uint64_t changeCount() const { return changeCount_; }

private:
    bool Insert(Note* note, std::string* error);
    sqlite3* db_ = nullptr;
    uint64_t changeCount_ = 0;
};

// The schema version this reader writes (PRAGMA user_version).
constexpr int NOTES_SCHEMA_VERSION = 2;

// True when `place` is something a note can be kept on: a verse or a run of verses within one
// chapter of the book (verses counted by ParsePlace's rules are not checked here).
bool IsNotePlace(const Place& place);

// A sentence for a failed open, naming the file: "The notes file ... is damaged ...".
std::string NotesOpenMessage(NotesOpenResult result, const std::string& path, const std::string& detail);
