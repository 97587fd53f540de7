/*
 * Runs one reader window as the first start and talks to it the way later starts would, over the
 * Unix socket that FindOrClaimWindow creates in the runtime folder. A client sends newline-ended
 * request lines from another thread while Pump runs Qt's event loop on this thread, which is the
 * server's side. Each request gets one answer line, and only the message and wParam pairs in
 * ACCEPTED reach the window procedure. The whole suite shares one window and socket, set up once,
 * and RecordingProcedure logs into globals that each test clears. RuntimeFolderTest checks how the
 * private folder for the socket is chosen from the environment.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/application.h"
#include "platform/instance.h"
#include "platform/qt/local_socket.h"
#include "platform/qt/runtime_folder.h"
#include "platform/window.h"
#include "platform/window_messages.h"

namespace {

constexpr std::u16string_view CLASS_NAME = u"InstanceTest";
constexpr std::u16string_view TITLE = u"Instance Test";
constexpr unsigned OPENS_A_LOOP = 300;
// The (message, wParam) pairs that other starts may deliver. OPENS_A_LOOP makes the procedure run
// a nested loop.
constexpr RemoteMessage ACCEPTED[] = {{MSG_COMMAND, 119}, {MSG_CLOSE_READER, 0}, {MSG_COMMAND, OPENS_A_LOOP}};
constexpr int ANSWER_WAIT_MS = 5000;
// The longest answer line a client reads.
constexpr size_t ANSWER_CAP = 64;
constexpr auto PUMP_LIMIT = std::chrono::seconds(20);
// A user id other than the test's own, used by the cases that need root.
constexpr uid_t ANOTHER_USER = 65534;

struct Delivered {
    unsigned message;
    uintptr_t wParam;
    intptr_t lParam;
    // The defaulted comparison lets whole logs be compared in one EXPECT_EQ.
    bool operator==(const Delivered&) const = default;
};

// Runs the event loop (the server's side) until the client's work on another thread is done.
template <typename T>
T Pump(std::future<T>& result)
{
    auto deadline = std::chrono::steady_clock::now() + PUMP_LIMIT;
    // Waits a millisecond on the future, then lets the event loop work for up to 10 ms, so the
    // server can answer the client that the future is waiting on.
    while (result.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // After PUMP_LIMIT the test records a failure and stops pumping; get then waits for the
        // client without the loop running.
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "the client did not finish";
            break;
        }
    }
    return result.get();
}

// Connects, sends the text and reads one answer line per expected answer; "EOF" where the
// connection ended instead.
std::vector<std::string> Exchange(const std::string& socketPath, const std::string& text, size_t answers)
{
    int fd = ConnectToSocket(socketPath).fd;
    if (fd < 0) {
        // A single line that no expected answer list matches.
        return {"no connection"};
    }
    std::vector<std::string> lines;
    // A failed send counts as an EOF answer, and the reads still fill the list up to the expected
    // number.
    if (!SendAll(fd, text, ANSWER_WAIT_MS)) {
        lines.push_back("EOF");
    }
    while (lines.size() < answers) {
        std::string line;
        lines.push_back(ReceiveLine(fd, &line, ANSWER_CAP, ANSWER_WAIT_MS) ? line : "EOF");
    }
    close(fd);
    return lines;
}

// Whether the other side closes the connection within timeoutMs, without a word before.
bool EndsWithin(int fd, int timeoutMs)
{
    pollfd entry{fd, POLLIN, 0};
    char byte = 0;
    // True only for an orderly close with nothing sent first. poll must report the socket readable
    // and a non-blocking read must find end of stream; a byte of data or a timeout gives false.
    return poll(&entry, 1, timeoutMs) == 1 && recv(fd, &byte, 1, MSG_DONTWAIT) == 0;
}

// Globals, because the plain procedure has no other way to reach the test.
std::vector<Delivered> delivered;
std::string serverSocketPath;
std::vector<std::string> answersWhileLooping;

intptr_t RecordingProcedure(WindowHandle, unsigned message, uintptr_t wParam, intptr_t lParam)
{
    // Messages from creating, sizing, painting and activating the window are left out, so the
    // tests see only the rest.
    if (message == MSG_CREATE || message == MSG_SIZE || message == MSG_PAINT || message == MSG_ACTIVATE) {
        return 0;
    }
    delivered.push_back({message, wParam, lParam});
    if (message == MSG_COMMAND && wParam == OPENS_A_LOOP) {
        // Stands for a modal dialog: a nested loop, during which another start asks something.
        auto result = std::async(std::launch::async, Exchange, serverSocketPath, std::string("relation\n"), 1);
        answersWhileLooping = Pump(result);
    }
    return 0;
}

class InstanceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // A fresh private folder becomes XDG_RUNTIME_DIR before the window claims its name, so the
        // socket is made there.
        char pattern[] = "/tmp/orvanel-instance-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        runtime = pattern;
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        RegisterWindowClass({0, RecordingProcedure, nullptr, 0, CLASS_NAME});
        window = CreateWindowEx(0, CLASS_NAME, TITLE, 0);
        ASSERT_NE(window, nullptr);
        // Null means no other start was found, so this process claimed the name and now listens.
        EXPECT_EQ(FindOrClaimWindow(CLASS_NAME, TITLE, ACCEPTED), nullptr);
        // The socket is named after the class and the title, with the title's space turned into an
        // underscore: "Instance Test" gives InstanceTest-Instance_Test.socket.
        socketPath = runtime + "/InstanceTest-Instance_Test.socket";
        serverSocketPath = socketPath;
        ASSERT_TRUE(std::filesystem::exists(socketPath));
    }

    static void TearDownTestSuite()
    {
        DestroyWindow(window);
        // Removes the socket along with the folder.
        std::filesystem::remove_all(runtime);
    }

    void SetUp() override { delivered.clear(); }

    // The answer to "relation" as things are: an earlier test's "foreground" may have made the
    // window active by now.
    static std::string RelationNow() { return std::to_string(GetForegroundRelation(window)); }

    std::vector<std::string> Ask(const std::string& text, size_t answers)
    {
        // The client runs on another thread because the server answers only while this thread's
        // event loop runs.
        auto result = std::async(std::launch::async, Exchange, socketPath, text, answers);
        return Pump(result);
    }

    static inline std::string runtime;
    static inline std::string socketPath;
    static inline WindowHandle window = nullptr;
};

TEST_F(InstanceTest, AnswersTheFixedRequestsAndDeliversOnlyWhatItAccepts)
{
    std::vector<std::string> answers = Ask("relation\n"
                                           "foreground\n"
                                           "send 273 119\n"
                                           "send 71 5\n"
                                           "send 2 0\n"
                                           "send 1023 0\n"
                                           "send 273 119 140000000\n"
                                           "hello\n",
                                           8);
    // One answer per line: the two sends answered 0 are the accepted ones, while the other sends
    // and the unknown word get "?".
    EXPECT_EQ(answers, (std::vector<std::string>{"2", "ok", "0", "?", "?", "0", "?", "?"}));
    // Delivery comes after the answer, so posted messages are run before the log is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered, (std::vector<Delivered>{{MSG_COMMAND, 119, 0}, {MSG_CLOSE_READER, 0, 0}}));
}

TEST_F(InstanceTest, AFoundWindowSendsOnlyNumbers)
{
    auto result = std::async(std::launch::async, [] {
        WindowHandle found = FindWindow(CLASS_NAME, TITLE);
        if (found == nullptr) {
            return false;
        }
        // The lParams are sent but not carried, and MSG_DESTROY is not among the accepted pairs,
        // so only the command arrives, with lParam 0.
        SendMessage(found, MSG_COMMAND, 119, 0x1234);
        SendMessage(found, MSG_DESTROY, 0, 0x1234);
        ReleaseFoundWindow(found);
        return true;
    });
    ASSERT_TRUE(Pump(result));
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered, (std::vector<Delivered>{{MSG_COMMAND, 119, 0}}));
}

// The reader names the open chapter in its caption; later starts still find it by the name it
// started with.
TEST_F(InstanceTest, ARenamedWindowIsStillReached)
{
    // Only the caption changes; the socket keeps the name it was given at the start, so the send
    // below still arrives.
    SetWindowText(window, u"\u05EA\u05D4\u05DC\u05D9\u05DD \u05DB\u05D2 \u2014 Instance Test");
    std::vector<std::string> answers = Ask("send 1023 0\n", 1);
    QCoreApplication::processEvents();
    // Puts the title back for the tests that follow.
    SetWindowText(window, TITLE);
    EXPECT_EQ(answers, (std::vector<std::string>{"0"}));
    EXPECT_EQ(delivered, (std::vector<Delivered>{{MSG_CLOSE_READER, 0, 0}}));
}

TEST_F(InstanceTest, AClientWhoseLineOutgrowsTheCapIsDroppedAndOthersAreAnswered)
{
    // Sixteen times the line cap without a newline: the server drops the connection, which reads
    // as EOF.
    std::string flood(HAND_OVER_LINE_CAP * 16, 'x');
    EXPECT_EQ(Ask(flood, 1), (std::vector<std::string>{"EOF"}));
    // A good line behind an oversized one is lost with the connection.
    EXPECT_EQ(Ask(flood + "\nrelation\n", 1), (std::vector<std::string>{"EOF"}));
    // A new connection is still served as usual.
    EXPECT_EQ(Ask("relation\n", 1), (std::vector<std::string>{RelationNow()}));
    EXPECT_TRUE(delivered.empty());
}

// Connections that never send a line fill every slot; they are dropped after a while, and whoever
// waits behind them is answered.
TEST_F(InstanceTest, IdleClientsCannotLockOthersOut)
{
    constexpr size_t IDLE_CLIENTS = 16;
    std::vector<int> idle;
    for (size_t i = 0; i < IDLE_CLIENTS; ++i) {
        idle.push_back(ConnectToSocket(socketPath).fd);
        ASSERT_GE(idle.back(), 0);
    }
    // Lets the server accept the idle connections before another client asks.
    QCoreApplication::processEvents();
    EXPECT_EQ(Ask("send 1023 0\n", 1), (std::vector<std::string>{"0"}));
    // The server must close each idle connection within the wait; this is checked on another
    // thread while the loop runs.
    auto dropped = std::async(std::launch::async, [&idle] {
        size_t ended = 0;
        for (int fd : idle) {
            ended += EndsWithin(fd, ANSWER_WAIT_MS) ? 1 : 0;
            close(fd);
        }
        return ended;
    });
    EXPECT_EQ(Pump(dropped), IDLE_CLIENTS);
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered, (std::vector<Delivered>{{MSG_CLOSE_READER, 0, 0}}));
}

// A reader that is there but never takes the connection: found, and known not to answer.
TEST_F(InstanceTest, AReaderThatDoesNotAnswerIsFoundAndSaidToBeSilent)
{
    constexpr std::u16string_view SILENT_CLASS = u"Silent";
    // A socket named the way a reader's would be, bound and listening but never accepted;
    // connecting still succeeds through the backlog.
    int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s/Silent-Instance_Test.socket", runtime.c_str());
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 1), 0);

    WindowHandle found = FindWindow(SILENT_CLASS, TITLE);
    ASSERT_NE(found, nullptr);
    // The found window counts as answered before anything is sent, and no longer does after a send
    // that gets no reply.
    EXPECT_TRUE(FoundWindowAnswered(found));
    SendMessage(found, MSG_CLOSE_READER, 0, 0);
    EXPECT_FALSE(FoundWindowAnswered(found));
    ReleaseFoundWindow(found);
    close(listener);
    unlink(address.sun_path);

    std::string why = "unchanged";
    // With the socket gone nobody runs, and the reason is left empty, unlike the case with no
    // private folder at the end.
    EXPECT_EQ(FindWindow(SILENT_CLASS, TITLE, &why), nullptr);
    EXPECT_EQ(why, "") << "nobody runs";
}

// A runtime folder whose path leaves no room in a socket address for the socket's name.
TEST_F(InstanceTest, ALongRuntimePathIsReachedThroughItsFolder)
{
    constexpr size_t LONG_PATH = 150;
    constexpr std::u16string_view LONG_CLASS = u"LongPath";
    // Pads the path to 150 characters, more than sockaddr_un's sun_path holds on Linux (108
    // bytes): a 28-character runtime path gets 121 r's.
    std::string longRuntime = runtime + "/" + std::string(LONG_PATH - runtime.size() - 1, 'r');
    ASSERT_EQ(mkdir(longRuntime.c_str(), 0700), 0);
    setenv("XDG_RUNTIME_DIR", longRuntime.c_str(), 1);
    RegisterWindowClass({0, RecordingProcedure, nullptr, 0, LONG_CLASS});
    WindowHandle longWindow = CreateWindowEx(0, LONG_CLASS, TITLE, 0);
    ASSERT_NE(longWindow, nullptr);
    EXPECT_EQ(FindOrClaimWindow(LONG_CLASS, TITLE, ACCEPTED), nullptr);
    EXPECT_TRUE(std::filesystem::exists(longRuntime + "/LongPath-Instance_Test.socket"));
    // FindWindow runs on another thread while the loop below serves it.
    auto result = std::async(std::launch::async, [LONG_CLASS] {
        std::string why;
        WindowHandle found = FindWindow(LONG_CLASS, TITLE, &why);
        if (found == nullptr) {
            return "not found: " + why;
        }
        SendMessage(found, MSG_CLOSE_READER, 0, 0);
        bool answered = FoundWindowAnswered(found);
        ReleaseFoundWindow(found);
        return std::string(answered ? "answered" : "not answered");
    });
    EXPECT_EQ(Pump(result), "answered");
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    auto deadline = std::chrono::steady_clock::now() + PUMP_LIMIT;
    // The message is delivered after the answer, so the loop runs until the log fills or
    // PUMP_LIMIT passes.
    while (delivered.empty() && std::chrono::steady_clock::now() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_EQ(delivered, (std::vector<Delivered>{{MSG_CLOSE_READER, 0, 0}}));
    DestroyWindow(longWindow);
}

// A message that opens a dialog runs after its asker has the answer; the asker leaves while the
// dialog's loop runs, and the reader goes on answering others.
TEST_F(InstanceTest, AnAskerMayLeaveWhileItsMessageRunsALoop)
{
    answersWhileLooping.clear();
    // The asker gets its 0 before the procedure starts the nested loop.
    EXPECT_EQ(Ask("send 273 300\n", 1), (std::vector<std::string>{"0"}));
    auto deadline = std::chrono::steady_clock::now() + PUMP_LIMIT;
    while (delivered.empty() && std::chrono::steady_clock::now() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_EQ(delivered, (std::vector<Delivered>{{MSG_COMMAND, OPENS_A_LOOP, 0}}));
    // Inside the nested loop, another client's relation request was answered.
    EXPECT_EQ(answersWhileLooping, (std::vector<std::string>{RelationNow()}));
}

TEST_F(InstanceTest, AnotherUserIsNotAnswered)
{
    // Only root may switch to another user.
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to connect as another user";
    }
    // Open the folder and the socket to everyone, so that only the peer check stands in the way.
    ASSERT_EQ(chmod(runtime.c_str(), 0755), 0);
    ASSERT_EQ(chmod(socketPath.c_str(), 0777), 0);
    pid_t child = fork();
    if (child == 0) {
        if (setuid(ANOTHER_USER) != 0) {
            _exit(2);
        }
        int fd = ConnectToSocket(socketPath).fd;
        if (fd < 0) {
            // The client refuses a listener of another user too; ask through a raw connect instead.
            fd = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
            if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
                _exit(3);
            }
        }
        std::string line;
        // The child counts as answered only when a whole line comes back within the wait; a closed
        // or silent connection gives false.
        bool answered = SendAll(fd, "send 1023 0\n", ANSWER_WAIT_MS) && ReceiveLine(fd, &line, ANSWER_CAP, ANSWER_WAIT_MS);
        _exit(answered ? 1 : 0);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    // waitpid blocks, so it runs on another thread while this one serves the socket for the child.
    auto result = std::async(std::launch::async, [child, &status] { return waitpid(child, &status, 0) == child; });
    ASSERT_TRUE(Pump(result));
    // Makes the folder private again.
    chmod(runtime.c_str(), 0700);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: answered, 2: no setuid, 3: no connection";
    QCoreApplication::processEvents();
    // Nothing the other user sent reached the window.
    EXPECT_TRUE(delivered.empty());
}

// The environment variables the folder is chosen by, set for one test and restored after it.
class RuntimeFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/orvanel-folder-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        base = pattern;
        // Each variable's value is saved, with an unset one saved as empty; TearDown unsets the
        // empty ones and restores the others.
        for (const char* name : VARIABLES) {
            const char* value = std::getenv(name);
            saved.emplace_back(value != nullptr ? value : "");
        }
        // TMPDIR points into the test's folder, so the fallback is made there.
        setenv("TMPDIR", base.c_str(), 1);
        setenv("XDG_CACHE_HOME", Cache().c_str(), 1);
        setenv("HOME", (base + "/home").c_str(), 1);
        // HOME exists, so a cache folder can be made under it when XDG_CACHE_HOME is unset.
        ASSERT_EQ(mkdir((base + "/home").c_str(), 0700), 0);
    }
    void TearDown() override
    {
        for (size_t i = 0; i < saved.size(); ++i) {
            if (saved[i].empty()) {
                unsetenv(VARIABLES[i]);
            } else {
                setenv(VARIABLES[i], saved[i].c_str(), 1);
            }
        }
        std::filesystem::remove_all(base);
    }

    // The folder expected under TMPDIR, with the user id appended to its name.
    std::string Fallback() const { return base + "/orvanel-" + std::to_string(getuid()); }
    std::string Cache() const { return base + "/cache"; }

    static void ExpectPrivateFolder(const std::string& path)
    {
        struct stat info {};
        // lstat sees a planted symlink as itself rather than following it, and the mode must be
        // exactly 0700.
        ASSERT_EQ(lstat(path.c_str(), &info), 0) << path;
        EXPECT_TRUE(S_ISDIR(info.st_mode)) << path;
        EXPECT_EQ(info.st_mode & 0777, 0700u) << path;
    }

    static constexpr const char* VARIABLES[] = {"XDG_RUNTIME_DIR", "TMPDIR", "XDG_CACHE_HOME", "HOME"};
    std::string base;
    std::vector<std::string> saved;
};

TEST_F(RuntimeFolderTest, APrivateRuntimeFolderIsUsed)
{
    std::string runtime = base + "/runtime";
    ASSERT_EQ(mkdir(runtime.c_str(), 0700), 0);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    std::string why;
    EXPECT_EQ(PrivateRuntimeFolder(&why), runtime);
}

TEST_F(RuntimeFolderTest, AnOpenRuntimeFolderGivesWayToAPrivateOneOfOurs)
{
    std::string runtime = base + "/open";
    ASSERT_EQ(mkdir(runtime.c_str(), 0700), 0);
    // Readable and writable by all, so it is passed over.
    ASSERT_EQ(chmod(runtime.c_str(), 0777), 0);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    std::string why;
    // The fallback under TMPDIR is made and used instead, private to this user.
    EXPECT_EQ(PrivateRuntimeFolder(&why), Fallback());
    ExpectPrivateFolder(Fallback());
}

// Whatever was put at the temporary folder's name first, every start of ours goes to the same
// private folder in the cache instead.
TEST_F(RuntimeFolderTest, APlantedFallbackGivesWayToTheCacheFolder)
{
    unsetenv("XDG_RUNTIME_DIR");
    std::string elsewhere = base + "/elsewhere";
    ASSERT_EQ(mkdir(elsewhere.c_str(), 0700), 0);
    enum class Planted { SYMLINK_TO_OURS, OPEN_FOLDER_OF_OURS, FOLDER_OF_ANOTHER_USER };
    for (Planted planted : {Planted::SYMLINK_TO_OURS, Planted::OPEN_FOLDER_OF_OURS, Planted::FOLDER_OF_ANOTHER_USER}) {
        SCOPED_TRACE(static_cast<int>(planted));
        // Each planted case starts with neither folder present.
        std::filesystem::remove_all(Fallback());
        std::filesystem::remove_all(Cache());
        switch (planted) {
        case Planted::SYMLINK_TO_OURS: ASSERT_EQ(symlink(elsewhere.c_str(), Fallback().c_str()), 0); break;
        case Planted::OPEN_FOLDER_OF_OURS: ASSERT_EQ(mkdir(Fallback().c_str(), 0755), 0); break;
        case Planted::FOLDER_OF_ANOTHER_USER:
            if (geteuid() != 0) {
                continue; // only root can give a folder away
            }
            ASSERT_EQ(mkdir(Fallback().c_str(), 0700), 0);
            ASSERT_EQ(chown(Fallback().c_str(), ANOTHER_USER, ANOTHER_USER), 0);
            break;
        }
        std::string why;
        // Whatever sits at the fallback's name is passed over, and a private folder is made in the
        // cache.
        EXPECT_EQ(PrivateRuntimeFolder(&why), Cache() + "/orvanel");
        EXPECT_EQ(PrivateRuntimeFolder(&why), Cache() + "/orvanel") << "a second start finds the same folder";
        ExpectPrivateFolder(Cache());
        ExpectPrivateFolder(Cache() + "/orvanel");
    }

    // Without XDG_CACHE_HOME, the cache is HOME/.cache.
    unsetenv("XDG_CACHE_HOME");
    std::string why;
    EXPECT_EQ(PrivateRuntimeFolder(&why), base + "/home/.cache/orvanel");
    ExpectPrivateFolder(base + "/home/.cache/orvanel");
}

TEST_F(RuntimeFolderTest, WithNoPrivateFolderNothingIsFoundAndTheReasonsAreGiven)
{
    unsetenv("XDG_RUNTIME_DIR");
    ASSERT_EQ(mkdir(Fallback().c_str(), 0755), 0);
    ASSERT_EQ(mkdir(Cache().c_str(), 0700), 0);
    ASSERT_EQ(mkdir((Cache() + "/orvanel").c_str(), 0777), 0);
    ASSERT_EQ(chmod((Cache() + "/orvanel").c_str(), 0777), 0);
    std::string why;
    // Both the open fallback and the open cache folder are refused: nothing is returned, and why
    // joins the two reasons with "; ".
    EXPECT_EQ(PrivateRuntimeFolder(&why), "");
    EXPECT_EQ(why, Fallback() + " is not a private folder of this user; " + Cache() +
                       "/orvanel is not a private folder of this user");

    why.clear();
    EXPECT_EQ(FindWindow(CLASS_NAME, TITLE, &why), nullptr);
    // The reason says why nothing could be searched, unlike the empty reason when no reader runs.
    EXPECT_NE(why, "") << "no private folder is not the same as no reader";
}

} // namespace

int main(int argc, char** argv)
{
    // The last argument 0 keeps a platform already chosen in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    PlatformApplication application(argc, argv);
    application.AwaitStartUpReads(); // tests set their own environment
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
