/*
 * Tests ReplaceFileContent and RemoveStaleTemporaries in a fresh temporary folder per test. As the
 * cases check, replacing writes through a temporary beside the target, keeps an existing file's
 * permissions, follows a symlink, writes a device in place, and on failure leaves the old content
 * and no temporary. Messages begin with the path and the step that failed. A stale temporary is
 * removed only when its name fits the writer's exact pattern and no process holds a lock on it. A
 * forked writer stopped mid-write checks the lock rule.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/file_replace.h"

namespace fs = std::filesystem;

namespace {

// chmod gives an existing file this mode before the replacement, and the mode must survive it.
constexpr mode_t KEPT_MODE = 0640;

class FileReplaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "orvanel-replace-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string File(const char* name) const { return (folder / name).string(); }
    static std::string Read(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    static void Write(const std::string& path, const std::string& content)
    {
        std::ofstream(path, std::ios::binary) << content;
    }
    // Tests use this count to show that no temporary was left behind.
    int EntryCount() const { return static_cast<int>(std::distance(fs::directory_iterator(folder), {})); }

    fs::path folder;
};

TEST_F(FileReplaceTest, ANewFileGetsTheContentAndTheUmasksPermissions)
{
    // With umask 027 a new file must come out 0640, which is 0666 with the mask's bits cleared.
    // The old mask is restored right after the call.
    const mode_t mask = umask(027);
    std::string error;
    EXPECT_TRUE(ReplaceFileContent(File("new.png"), std::string("a\0b", 3), error)) << error;
    umask(mask);
    EXPECT_EQ(Read(File("new.png")), std::string("a\0b", 3));
    struct stat status{};
    ASSERT_EQ(stat(File("new.png").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    EXPECT_EQ(EntryCount(), 1) << "no temporary file is left";
}

TEST_F(FileReplaceTest, AnExistingFileIsReplacedAndKeepsItsPermissions)
{
    // The old content is longer than the new, so leftover bytes would show if the file were only
    // overwritten.
    Write(File("old.png"), "old content, longer than the new");
    ASSERT_EQ(chmod(File("old.png").c_str(), KEPT_MODE), 0);
    std::string error;
    EXPECT_TRUE(ReplaceFileContent(File("old.png"), "new", error)) << error;
    EXPECT_EQ(Read(File("old.png")), "new");
    struct stat status{};
    ASSERT_EQ(stat(File("old.png").c_str(), &status), 0);
    // Masking with 07777 also covers the setuid, setgid and sticky bits, so the whole mode must
    // match.
    EXPECT_EQ(status.st_mode & 07777, KEPT_MODE);
    EXPECT_EQ(EntryCount(), 1);
}

TEST_F(FileReplaceTest, ASymlinkKeepsPointingAtTheFileItNames)
{
    Write(File("real.png"), "old");
    fs::create_symlink(File("real.png"), File("link.png"));
    std::string error;
    EXPECT_TRUE(ReplaceFileContent(File("link.png"), "new", error)) << error;
    EXPECT_TRUE(fs::is_symlink(File("link.png")));
    EXPECT_EQ(Read(File("real.png")), "new");
    // The folder holds just the link and the real file. No regular file took the link's place.
    EXPECT_EQ(EntryCount(), 2);
}

// Failures name the file and leave what was there.
TEST_F(FileReplaceTest, AFailedWriteLeavesTheOldFileAndNoTemporary)
{
    Write(File("kept.png"), "old");
    const std::string big(64 * 1024, 'x');
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Past the limit a write fails with EFBIG instead of ending the process.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    // A 1024-byte soft limit makes the 64 KiB write fail partway through.
    limit.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    std::string error;
    bool replaced = ReplaceFileContent(File("kept.png"), big, error);
    // Limit and handler are restored before any assertion, since a failing ASSERT would return
    // early and leave them set for later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(replaced);
    // The message starts with the full path and the failing step, followed by the system's reason.
    EXPECT_EQ(error.rfind(File("kept.png") + ": cannot be written: ", 0), 0u) << error;
    EXPECT_EQ(Read(File("kept.png")), "old");
    EXPECT_EQ(EntryCount(), 1);
}

TEST_F(FileReplaceTest, FailuresNameTheFileAndTheStep)
{
    struct Case {
        std::string path;
        std::string message;
    };
    // Each case fails at a different step: the temporary's folder does not exist, /dev/full
    // refuses the bytes, and the folder itself cannot be opened as a file.
    const Case cases[] = {
        {File("no-folder/x.png"), File("no-folder/x.png") + ": no temporary file can be created beside it: "},
        // A device is written in place, never renamed over; a full one refuses the bytes.
        {"/dev/full", "/dev/full: cannot be written: "},
        {folder.string(), folder.string() + ": cannot be opened for writing: "},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ReplaceFileContent(c.path, "content", error)) << c.path;
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
    }
    // No failure left a temporary in the folder.
    EXPECT_EQ(EntryCount(), 0);
    struct stat status{};
    ASSERT_EQ(stat("/dev/full", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode)) << "the device is still a device";
}

// Only names of the writer's exact pattern, files of ours that no writer holds, are removed.
TEST_F(FileReplaceTest, StaleTemporariesGoAndEverythingElseStays)
{
    Write(File("hive.ini"), "settings");
    Write(File("elsewhere"), "target");
    struct Case {
        const char* name;
        bool removed;
    };
    // A name matches only as a dot, the full target name, a dot and exactly six letters or digits.
    // A missing leading dot, five or seven characters, a hyphen, a trailing dot or another file's
    // name all stay. ".hive.ini.locked" fits the pattern but stays because it is locked.
    const Case cases[] = {
        {".hive.ini.Ab3dE9", true},
        {".hive.ini.zzzzzz", true},
        {"hive.ini.Ab3dE9", false},
        {".hive.ini.Ab3dE", false},
        {".hive.ini.Ab3dE9x", false},
        {".hive.ini.Ab-dE9", false},
        {".hive.ini.Ab3dE9.", false},
        {".other.ini.Ab3dE9", false},
        {".hive.ini.locked", false},
    };
    for (const Case& c : cases) {
        Write(File(c.name), "partial");
    }
    // A writer that runs now holds its temporary locked.
    int writer = open(File(".hive.ini.locked").c_str(), O_RDONLY);
    ASSERT_GE(writer, 0);
    // The exclusive lock makes this file held the way a running writer holds its temporary, so it
    // must survive.
    ASSERT_EQ(flock(writer, LOCK_EX), 0);
    // A directory and a symlink with matching names must be left, and the link's target must not
    // be touched.
    fs::create_directory(File(".hive.ini.folder"));
    fs::create_symlink(File("elsewhere"), File(".hive.ini.linked"));

    RemoveStaleTemporaries(File("hive.ini"));
    close(writer);

    for (const Case& c : cases) {
        EXPECT_EQ(fs::exists(File(c.name)), !c.removed) << c.name;
    }
    EXPECT_TRUE(fs::is_directory(File(".hive.ini.folder")));
    EXPECT_TRUE(fs::is_symlink(File(".hive.ini.linked")));
    EXPECT_EQ(Read(File("elsewhere")), "target");
    EXPECT_EQ(Read(File("hive.ini")), "settings");
}

// A writer stopped inside its write keeps its temporary; once it is killed there, the temporary
// it left is removed. Past the file-size limit the writer gets SIGXFSZ in the middle of writing.
TEST_F(FileReplaceTest, AWriterKilledWhileWritingLeavesATemporaryThatGoesNextTime)
{
    Write(File("hive.ini"), "old");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t writer = fork();
    if (writer == 0) {
        // A static copy lets the capture-less lambda, which converts to a plain signal handler,
        // reach the pipe's write end.
        static int readyOut = ready[1];
        // On SIGXFSZ the child reports through the pipe and then waits forever, so it stays
        // stopped inside the write with its temporary open.
        std::signal(SIGXFSZ, [](int) {
            char byte = 1;
            (void)!write(readyOut, &byte, 1);
            for (;;) {
                pause();
            }
        });
        // The soft limit is 1024 bytes with no hard limit. The 64 KiB content crosses it and
        // raises SIGXFSZ.
        rlimit limit{1024, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string error;
        ReplaceFileContent(File("hive.ini"), std::string(64 * 1024, 'x'), error);
        _exit(0);
    }
    ASSERT_GT(writer, 0);
    // Closing the parent's write end makes read return 0, instead of blocking, if the child exits
    // without signalling.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the writer did not reach the limit";
    close(ready[0]);
    // The two entries are hive.ini and the writer's temporary.
    ASSERT_EQ(EntryCount(), 2) << "the writer's temporary is there";

    RemoveStaleTemporaries(File("hive.ini"));
    EXPECT_EQ(EntryCount(), 2) << "a running writer keeps its temporary";

    // SIGKILL ends the child with no cleanup, so its temporary stays but its lock goes with the
    // process.
    kill(writer, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    EXPECT_EQ(EntryCount(), 2) << "the killed writer left its temporary";
    RemoveStaleTemporaries(File("hive.ini"));
    // With no lock left, the temporary is removed and the original file keeps its old content.
    EXPECT_EQ(EntryCount(), 1);
    EXPECT_EQ(Read(File("hive.ini")), "old");
}

} // namespace
