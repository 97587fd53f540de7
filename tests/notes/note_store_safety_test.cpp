// What the notes database does when the file or the disk will not cooperate: files it cannot take
// are left byte for byte, a failed write fails the save alone, and a kill loses nothing committed.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "notes/note_store.h"
#include "notes_folder.h"
#include "platform/text_encoding.h"

namespace {

// Books are counted from 0 in a Place, and Psalms is book 0.
constexpr uint16_t PSALMS = 0;
constexpr size_t PAGE_SIZE = 4096;       // SQLite's default page size, which the store keeps
constexpr size_t NOTES_TABLE_PAGE = 2;   // the first table made in a new file
constexpr rlim_t TINY_FILE_LIMIT = 8192; // far below what the note below needs in the log
// These are 100000 characters, more than 8192 bytes in any encoding.
constexpr size_t LARGE_NOTE_LENGTH = 100000;
// Each round waits for this many confirmed saves before the child is killed.
constexpr int CONFIRMED_BEFORE_KILL = 25;
// Every round starts a new child on the same file, so the next child's open also has to recover
// from the previous kill.
constexpr int KILL_ROUNDS = 3;

using NoteStoreSafetyTest = NotesFolder;

// Builds a new notes file holding count notes on Psalm 23, verses 1 to count. A failed ASSERT here
// returns from this helper only, not from the calling test.
void MakeNotesFile(const std::string& path, int count)
{
    NoteStore store;
    std::string error;
    ASSERT_EQ(store.Open(path, true, &error), NotesOpenResult::OPENED) << error;
    for (int i = 0; i < count; ++i) {
        Note note = MakeNote({PSALMS, 23, static_cast<uint16_t>(i + 1), static_cast<uint16_t>(i + 1)}, u"", u"כתוב");
        ASSERT_TRUE(store.Add(&note, &error)) << error;
    }
}

// Sets up the file at the path; what it returns (a connection to keep open while the store
// tries, or null) is closed afterwards.
struct RefusedCase {
    const char* name;
    // Takes the path and writes the file. It returns the connection that must stay open while the
    // store tries, or null; sqlite3_close accepts null as a no-op.
    std::function<sqlite3*(const std::string&)> make;
    NotesOpenResult expected;
};

TEST_F(NoteStoreSafetyTest, LeavesFilesItCannotTakeByteForByte)
{
    const RefusedCase cases[] = {
        {"not a database",
         [](const std::string& file) {
             // A full page of 'x' bytes has no SQLite header.
             WriteBytes(file, std::string(PAGE_SIZE, 'x'));
             return nullptr;
         },
         NotesOpenResult::CORRUPT},
        {"a notes file with a damaged page",
         [](const std::string& file) {
             MakeNotesFile(file, 3);
             std::string bytes = ReadBytes(file);
             // (2 - 1) * 4096 = 4096, so the first 16 bytes of page 2, the notes table's page,
             // become 0xff. Page 1 and its header stay valid.
             bytes.replace((NOTES_TABLE_PAGE - 1) * PAGE_SIZE, 16, std::string(16, '\xff'));
             WriteBytes(file, bytes);
             return nullptr;
         },
         NotesOpenResult::CORRUPT},
        {"another program's database",
         [](const std::string& file) {
             // This is a valid SQLite file that has no notes table.
             RunSql(file, "CREATE TABLE mail(id INTEGER PRIMARY KEY, subject TEXT); INSERT INTO mail VALUES(1, 'hi');");
             return nullptr;
         },
         NotesOpenResult::CORRUPT},
        {"a newer version",
         [](const std::string& file) {
             MakeNotesFile(file, 1);
             // The extra column and a user_version the store must see as newer than its own schema
             // make this file one it must not open or change.
             RunSql(file, "ALTER TABLE notes ADD COLUMN colour INTEGER; PRAGMA user_version=3;");
             return nullptr;
         },
         NotesOpenResult::NEWER},
        {"held by another program",
         [](const std::string& file) {
             MakeNotesFile(file, 2);
             sqlite3* holder = nullptr;
             EXPECT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
             // In exclusive locking mode the lock taken by BEGIN EXCLUSIVE is not released at
             // COMMIT, so the file stays locked until holder is closed.
             EXPECT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;", nullptr, nullptr,
                                    nullptr),
                       SQLITE_OK);
             return holder;
         },
         NotesOpenResult::LOCKED},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no file at the fixture's path.
        std::filesystem::remove(path);
        sqlite3* holder = c.make(path);
        std::string before = ReadBytes(path);
        // A non-empty snapshot makes the byte-for-byte comparison meaningful.
        ASSERT_FALSE(before.empty());
        NoteStore store;
        std::string error;
        EXPECT_EQ(store.Open(path, true, &error), c.expected) << error;
        EXPECT_FALSE(store.IsOpen());
        EXPECT_FALSE(error.empty());
        Note note = MakeNote({PSALMS, 1, 1, 1}, u"", u"must not land");
        EXPECT_FALSE(store.Add(&note, &error));
        store.Close();
        // The other connection is released only after the store has closed, and then the bytes are
        // compared.
        sqlite3_close(holder);
        EXPECT_EQ(ReadBytes(path), before);
    }
}

TEST_F(NoteStoreSafetyTest, SaysWhenThePathIsNoFileItCanUse)
{
    // A directory at the path must be reported as UNREADABLE and must not be removed.
    std::filesystem::create_directory(path);
    NoteStore store;
    std::string error;
    EXPECT_EQ(store.Open(path, true, &error), NotesOpenResult::UNREADABLE);
    EXPECT_TRUE(std::filesystem::is_directory(path));
    std::string message = NotesOpenMessage(NotesOpenResult::UNREADABLE, path, error);
    EXPECT_NE(message.find(path), std::string::npos) << message;
}

TEST_F(NoteStoreSafetyTest, LeavesAFileWithoutPermissionsAsItWas)
{
    // Root ignores the permission bits, so the refusal could not happen.
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads and writes whatever the permissions say";
    }
    MakeNotesFile(path, 1);
    std::string before = ReadBytes(path);
    // The owner may read the file but not write it.
    chmod(path.c_str(), S_IRUSR);
    NoteStore store;
    std::string error;
    EXPECT_EQ(store.Open(path, true, &error), NotesOpenResult::UNREADABLE);
    // Write permission is put back before the comparison.
    chmod(path.c_str(), S_IRUSR | S_IWUSR);
    EXPECT_EQ(ReadBytes(path), before);
}

// Reads everything the child writes until it closes its end.
std::string ReadAll(int fd)
{
    std::string all;
    char buffer[256];
    ssize_t got;
    // read returns 0 once every write end is closed and -1 on error, and both stop the loop. The
    // parent closes its own write end first, so the end of file comes when the child exits.
    while ((got = read(fd, buffer, sizeof buffer)) > 0) {
        all.append(buffer, static_cast<size_t>(got));
    }
    return all;
}

// The size limit and the ignored SIGXFSZ are set up in a forked child, so the test process keeps
// its own limits.
TEST_F(NoteStoreSafetyTest, AFailedWriteFailsTheSaveAndKeepsEverythingElse)
{
    MakeNotesFile(path, 2);
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        NoteStore store;
        std::string error;
        std::string report = "open failed";
        // Here create is false, because the file already exists from MakeNotesFile.
        if (store.Open(path, false, &error) == NotesOpenResult::OPENED) {
            // A disk with no room left: every write past the limit fails with EFBIG.
            signal(SIGXFSZ, SIG_IGN);
            // Soft and hard limits are both 8192 bytes.
            rlimit limit{TINY_FILE_LIMIT, TINY_FILE_LIMIT};
            setrlimit(RLIMIT_FSIZE, &limit);
            Note large = MakeNote({PSALMS, 119, 1, 1}, u"", std::u16string(LARGE_NOTE_LENGTH, u'ש').c_str());
            bool saved = store.Add(&large, &error);
            report = saved ? "saved" : "failed: " + error;
            // The note's id must stay 0 when the save fails.
            report += large.id == 0 ? "" : " with an id";
        }
        [[maybe_unused]] ssize_t written = write(pipeEnds[1], report.data(), report.size());
        // _exit skips the test framework's teardown and static destructors in the child, and
        // closes the pipe so the parent's read ends.
        _exit(0);
    }
    close(pipeEnds[1]);
    std::string report = ReadAll(pipeEnds[0]);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    // An rfind at position 0 tests whether the report starts with "failed: ".
    EXPECT_EQ(report.rfind("failed: ", 0), 0u) << report;
    EXPECT_GT(report.size(), std::string("failed: ").size()) << "the failure carries SQLite's reason";
    EXPECT_EQ(report.find("with an id"), std::string::npos);

    NoteStore store;
    std::string error;
    // The parent has no size limit. Both earlier notes must still be there, and a new save must
    // succeed.
    ASSERT_EQ(store.Open(path, false, &error), NotesOpenResult::OPENED) << error;
    std::vector<Note> notes;
    ASSERT_TRUE(store.List(&notes, &error)) << error;
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].place, (Place{PSALMS, 23, 1, 1}));
    EXPECT_EQ(notes[1].place, (Place{PSALMS, 23, 2, 2}));
    Note after = MakeNote({PSALMS, 1, 1, 1}, u"", u"room again");
    EXPECT_TRUE(store.Add(&after, &error)) << error;
}

// A child that saves notes numbered from `first` on, one transaction each, and writes each
// number to `fd` once its save has returned; it never stops by itself.
[[noreturn]] void SaveForever(const std::string& path, int first, int fd)
{
    NoteStore store;
    std::string error;
    if (store.Open(path, true, &error) != NotesOpenResult::OPENED) {
        _exit(1);
    }
    // Exit codes 1, 2 and 3 mark open, save and pipe failures. The parent only sees them as
    // numbers that stop coming.
    for (int i = first;; ++i) {
        std::u16string number = Utf8ToUtf16(std::to_string(i));
        // 1 + i % 150 keeps the chapter within Psalms: i = 149 gives 150 and i = 150 gives 1.
        Note note = MakeNote({PSALMS, static_cast<uint16_t>(1 + i % 150), 1, 1}, (u"כותרת " + number).c_str(),
                             (u"note " + number + u"\nשורה שנייה").c_str());
        if (!store.Add(&note, &error)) {
            _exit(2);
        }
        // A number is written only after Add has returned, so every number the parent reads
        // belongs to a committed note.
        if (write(fd, &i, sizeof i) != sizeof i) {
            _exit(3);
        }
    }
}

TEST_F(NoteStoreSafetyTest, AKillInTheMiddleOfSavesLosesNothingCommitted)
{
    std::set<int> confirmed;
    int next = 0;
    for (int round = 0; round < KILL_ROUNDS; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            SaveForever(path, next, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        int number = 0;
        int seen = 0;
        // Reading stops after the 25th confirmation, or earlier if the child exits or the pipe
        // fails.
        while (seen < CONFIRMED_BEFORE_KILL && read(pipeEnds[0], &number, sizeof number) == sizeof number) {
            confirmed.insert(number);
            ++seen;
        }
        ASSERT_EQ(seen, CONFIRMED_BEFORE_KILL) << "the child stopped saving";
        // SIGKILL cannot be caught, so the child stops wherever it is, possibly inside a
        // transaction.
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        // Saves confirmed between the last read and the kill count too.
        while (read(pipeEnds[0], &number, sizeof number) == sizeof number) {
            // The child is dead, so these reads drain the numbers still in the pipe and then reach
            // end of file.
            confirmed.insert(number);
        }
        close(pipeEnds[0]);
        // The next round starts 1000 past the highest confirmed number, so no text repeats. For
        // example, a highest of 24 gives 1024.
        next = *confirmed.rbegin() + 1000;
    }

    NoteStore store;
    std::string error;
    ASSERT_EQ(store.Open(path, false, &error), NotesOpenResult::OPENED) << error;
    std::vector<Note> notes;
    ASSERT_TRUE(store.List(&notes, &error)) << error;
    // Notes are matched by text, because ids are not known to the parent.
    std::set<std::u16string> texts;
    for (const Note& note : notes) {
        texts.insert(note.text);
    }
    for (int i : confirmed) {
        std::u16string number = Utf8ToUtf16(std::to_string(i));
        EXPECT_TRUE(texts.count(u"note " + number + u"\nשורה שנייה")) << "note " << i << " was confirmed and lost";
    }
    // There can be more notes than confirmations, because a save can commit before the kill
    // without its number reaching the pipe.
    EXPECT_GE(notes.size(), confirmed.size());
}

} // namespace
