/*
 * Gives each notes test its own temporary folder and a database path inside it, and helpers that
 * read, write and query files outside the note store. SetUp makes the folder before any test body
 * runs. TearDown gives the owner full permissions again and then deletes the folder, so a test may
 * leave it or its files unwritable.
 */
#pragma once

#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "notes/note_store.h"

// A fresh temporary folder for each test, removed after it, with the notes database's path in it.
class NotesFolder : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvanel-notes-XXXXXX").string();
        // mkdtemp replaces the six trailing X characters in place, so the pattern becomes the
        // folder's real name. A null result fails the test before folder is set.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        path = (folder / "notes.sqlite").string();
    }
    void TearDown() override
    {
        // Without adding owner rights back, remove_all could fail on entries a test made
        // unwritable.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
        std::filesystem::remove_all(folder);
    }

    static std::string ReadBytes(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void WriteBytes(const std::string& file, const std::string& bytes)
    {
        // Truncating first means a shorter write leaves no tail of the old bytes.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }
    // Runs SQL on the file with SQLite directly, as another program would.
    static void RunSql(const std::string& file, const char* sql)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        char* message = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
        sqlite3_free(message);
        sqlite3_close(db);
    }
    // The first column of the first row SQL answers on the file, as text.
    static std::string QueryText(const std::string& file, const char* sql)
    {
        sqlite3* db = nullptr;
        sqlite3_stmt* statement = nullptr;
        // This is returned unchanged when the file cannot be opened, the SQL fails to prepare, or
        // no row comes back.
        std::string value = "(no row)";
        if (sqlite3_open(file.c_str(), &db) == SQLITE_OK && sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return value;
    }

    std::filesystem::path folder;
    std::string path;
};

inline Note MakeNote(Place place, const char16_t* title, const char16_t* text)
{
    Note note;
    note.place = place;
    note.title = title;
    note.text = text;
    return note;
}
