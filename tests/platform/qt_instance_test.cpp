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

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/application.h"
#include "platform/instance.h"
#include "platform/qt/local_socket.h"
#include "platform/window.h"
#include "platform/window_messages.h"

namespace {

constexpr std::u16string_view CLASS_NAME = u"InstanceTest";
constexpr std::u16string_view TITLE = u"Instance Test";
constexpr unsigned OPENS_A_LOOP = 300;
constexpr RemoteMessage ACCEPTED[] = {{MSG_COMMAND, 119}, {MSG_CLOSE_READER, 0}, {MSG_COMMAND, OPENS_A_LOOP}};
constexpr int ANSWER_WAIT_MS = 5000;
constexpr size_t ANSWER_CAP = 64;
constexpr auto PUMP_LIMIT = std::chrono::seconds(20);
constexpr uid_t ANOTHER_USER = 65534;

struct Delivered {
    unsigned message;
    uintptr_t wParam;
    intptr_t lParam;
    bool operator==(const Delivered&) const = default;
};

// Runs the event loop (the server's side) until the client's work on another thread is done.
template <typename T>
T Pump(std::future<T>& result)
{
    auto deadline = std::chrono::steady_clock::now() + PUMP_LIMIT;
    while (result.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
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
    bool nobodyThere = false;
    int fd = ConnectToSocket(socketPath, &nobodyThere);
    if (fd < 0) {
        return {"no connection"};
    }
    std::vector<std::string> lines;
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

std::vector<Delivered> delivered;
std::string serverSocketPath;
std::vector<std::string> answersWhileLooping;

intptr_t RecordingProcedure(WindowHandle, unsigned message, uintptr_t wParam, intptr_t lParam)
{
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
        char pattern[] = "/tmp/orvanel-instance-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        runtime = pattern;
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        RegisterWindowClass({0, RecordingProcedure, nullptr, 0, CLASS_NAME});
        window = CreateWindowEx(0, CLASS_NAME, TITLE, 0);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(FindOrClaimWindow(CLASS_NAME, TITLE, ACCEPTED), nullptr);
        socketPath = runtime + "/InstanceTest-Instance_Test.socket";
        serverSocketPath = socketPath;
        ASSERT_TRUE(std::filesystem::exists(socketPath));
    }

    static void TearDownTestSuite()
    {
        DestroyWindow(window);
        std::filesystem::remove_all(runtime);
    }

    void SetUp() override { delivered.clear(); }

    std::vector<std::string> Ask(const std::string& text, size_t answers)
    {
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
    EXPECT_EQ(answers, (std::vector<std::string>{"2", "ok", "0", "?", "?", "0", "?", "?"}));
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
        SendMessage(found, MSG_COMMAND, 119, 0x1234);
        SendMessage(found, MSG_WINDOW_POS_CHANGED, 0, 0x1234);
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
    SetWindowText(window, u"\u05EA\u05D4\u05DC\u05D9\u05DD \u05DB\u05D2 \u2014 Instance Test");
    std::vector<std::string> answers = Ask("send 1023 0\n", 1);
    QCoreApplication::processEvents();
    SetWindowText(window, TITLE);
    EXPECT_EQ(answers, (std::vector<std::string>{"0"}));
    EXPECT_EQ(delivered, (std::vector<Delivered>{{MSG_CLOSE_READER, 0, 0}}));
}

TEST_F(InstanceTest, AClientWhoseLineOutgrowsTheCapIsDroppedAndOthersAreAnswered)
{
    std::string flood(HAND_OVER_LINE_CAP * 16, 'x');
    EXPECT_EQ(Ask(flood, 1), (std::vector<std::string>{"EOF"}));
    EXPECT_EQ(Ask(flood + "\nrelation\n", 1), (std::vector<std::string>{"EOF"}));
    EXPECT_EQ(Ask("relation\n", 1), (std::vector<std::string>{"2"}));
    EXPECT_TRUE(delivered.empty());
}

// A message that opens a dialog runs after its asker has the answer; the asker leaves while the
// dialog's loop runs, and the reader goes on answering others.
TEST_F(InstanceTest, AnAskerMayLeaveWhileItsMessageRunsALoop)
{
    answersWhileLooping.clear();
    EXPECT_EQ(Ask("send 273 300\n", 1), (std::vector<std::string>{"0"}));
    auto deadline = std::chrono::steady_clock::now() + PUMP_LIMIT;
    while (delivered.empty() && std::chrono::steady_clock::now() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_EQ(delivered, (std::vector<Delivered>{{MSG_COMMAND, OPENS_A_LOOP, 0}}));
    EXPECT_EQ(answersWhileLooping, (std::vector<std::string>{"2"}));
}

TEST_F(InstanceTest, AnotherUserIsNotAnswered)
{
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
        bool nobodyThere = false;
        int fd = ConnectToSocket(socketPath, &nobodyThere);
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
        bool answered = SendAll(fd, "send 1023 0\n", ANSWER_WAIT_MS) && ReceiveLine(fd, &line, ANSWER_CAP, ANSWER_WAIT_MS);
        _exit(answered ? 1 : 0);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    auto result = std::async(std::launch::async, [child, &status] { return waitpid(child, &status, 0) == child; });
    ASSERT_TRUE(Pump(result));
    chmod(runtime.c_str(), 0700);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: answered, 2: no setuid, 3: no connection";
    QCoreApplication::processEvents();
    EXPECT_TRUE(delivered.empty());
}

class RuntimeFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/orvanel-folder-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        base = pattern;
        savedRuntime = EnvironmentOrEmpty("XDG_RUNTIME_DIR");
        savedTemporary = EnvironmentOrEmpty("TMPDIR");
        setenv("TMPDIR", base.c_str(), 1);
    }
    void TearDown() override
    {
        Restore("XDG_RUNTIME_DIR", savedRuntime);
        Restore("TMPDIR", savedTemporary);
        std::filesystem::remove_all(base);
    }

    static std::string EnvironmentOrEmpty(const char* name)
    {
        const char* value = std::getenv(name);
        return value != nullptr ? value : "";
    }
    static void Restore(const char* name, const std::string& value)
    {
        if (value.empty()) {
            unsetenv(name);
        } else {
            setenv(name, value.c_str(), 1);
        }
    }

    std::string Fallback() const { return base + "/orvanel-" + std::to_string(getuid()); }

    std::string base;
    std::string savedRuntime;
    std::string savedTemporary;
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
    ASSERT_EQ(chmod(runtime.c_str(), 0777), 0);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    std::string why;
    EXPECT_EQ(PrivateRuntimeFolder(&why), Fallback());
    struct stat info {};
    ASSERT_EQ(lstat(Fallback().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(RuntimeFolderTest, APlantedFallbackIsRefused)
{
    unsetenv("XDG_RUNTIME_DIR");
    std::string elsewhere = base + "/elsewhere";
    ASSERT_EQ(mkdir(elsewhere.c_str(), 0700), 0);
    ASSERT_EQ(symlink(elsewhere.c_str(), Fallback().c_str()), 0);
    std::string why;
    EXPECT_EQ(PrivateRuntimeFolder(&why), "");
    EXPECT_NE(why.find("not a private folder"), std::string::npos) << why;

    ASSERT_EQ(unlink(Fallback().c_str()), 0);
    ASSERT_EQ(mkdir(Fallback().c_str(), 0755), 0);
    why.clear();
    EXPECT_EQ(PrivateRuntimeFolder(&why), "");
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    PlatformApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
