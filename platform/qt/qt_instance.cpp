#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

#include "platform/instance.h"
#include "platform/qt/local_socket.h"
#include "platform/qt/runtime_folder.h"
#include "platform/qt/qt_main_widget.h"
#include "platform/qt/qt_window.h"
#include "platform/text_encoding.h"
#include "platform/window.h"
#include "platform/window_messages.h"

namespace {

constexpr int ANSWER_TIMEOUT_MS = 5000;
constexpr size_t ANSWER_CAP = 16;
// Answers not yet taken by a client that keeps asking without reading; past this it is dropped.
constexpr size_t PENDING_ANSWERS_CAP = 1024;
constexpr size_t READ_CHUNK = 256;
constexpr size_t CLIENTS_CAP = 16;
// A client gets this long for each whole line; one that idles gives its slot to those waiting.
// Well below ANSWER_TIMEOUT_MS, so that an asker queued behind idle clients is still answered.
constexpr int LINE_WAIT_MS = 2000;
constexpr const char* SOCKET_SUFFIX = ".socket";
constexpr const char* REFUSED_ANSWER = "?";
constexpr const char* DONE_ANSWER = "ok";
constexpr const char* DELIVERED_ANSWER = "0";

// Letters, digits and a few marks stay; anything else could leave the folder or be ambiguous.
std::string SafeFileName(std::u16string_view text)
{
    std::string name;
    for (char16_t unit : text) {
        bool plain = (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') ||
                     (unit >= u'0' && unit <= u'9') || unit == u'-' || unit == u'_';
        name += plain ? static_cast<char>(unit) : '_';
    }
    return name;
}

std::string SocketPath(const std::string& folder, std::u16string_view className, std::u16string_view title)
{
    return folder + '/' + SafeFileName(className) + '-' + SafeFileName(title) + SOCKET_SUFFIX;
}

// The window of ours with that class. The title named the socket; the window's caption may have
// changed since (the reader names the open chapter there), so it is not compared.
QtWindow* FindLocalWindow(std::u16string_view className)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* widget = dynamic_cast<QtMainWidget*>(top);
        if (widget == nullptr || widget->owner()->destroyed()) {
            continue;
        }
        if (widget->owner()->className() == className) {
            return widget->owner();
        }
    }
    return nullptr;
}

ForegroundRelation LocalRelation(QtWindow* window)
{
    QWidget* active = QApplication::activeWindow();
    if (active == nullptr || window == nullptr) {
        return FOREGROUND_ELSEWHERE;
    }
    return active == window->widget() ? FOREGROUND_IS_WINDOW : FOREGROUND_OWNED_BY_WINDOW;
}

// The window in the other process, reached through a connected socket; -1 for a reader that is
// there but did not take the connection.
class RemoteWindow : public PlatformWindow {
public:
    explicit RemoteWindow(int fd) : fd_(fd), answered_(fd >= 0) {}
    ~RemoteWindow() override
    {
        if (fd_ >= 0) {
            close(fd_);
        }
    }

    DeviceContextHandle GetDC() override { return nullptr; }
    void ReleaseDC(DeviceContextHandle) override {}
    DeviceContextHandle BeginPaint() override { return nullptr; }
    void EndPaint() override {}
    // Only the message and wParam cross; the other side refuses what it does not accept.
    intptr_t Send(unsigned message, uintptr_t wParam, intptr_t) override
    {
        // A place travels as its own request, numbers only.
        Ask({message == MSG_GO_TO_VERSES ? HandOverVerb::GO : HandOverVerb::SEND, message, wParam});
        return 0;
    }
    Rect ClientRect() const override { return {}; }
    Rect WindowRect() const override { return {}; }
    void Move(int, int, int, int, bool) override {}
    void Show(int) override {}
    bool IsVisible() const override { return true; }
    void Update() override {}
    void BringToForeground() override { Ask({HandOverVerb::FOREGROUND, 0, 0}); }
    void Destroy() override {}

    ForegroundRelation Relation()
    {
        std::string answer = Ask({HandOverVerb::RELATION, 0, 0});
        if (answer.size() == 1 && answer[0] >= '0' && answer[0] <= '0' + FOREGROUND_ELSEWHERE) {
            return static_cast<ForegroundRelation>(answer[0] - '0');
        }
        return FOREGROUND_ELSEWHERE;
    }

    bool Answered() const { return answered_; }

private:
    // Once one request went unanswered the reader is taken to hang, and nothing more is asked.
    std::string Ask(const HandOverRequest& request)
    {
        std::string answer;
        answered_ = answered_ && SendAll(fd_, FormatHandOverRequest(request), ANSWER_TIMEOUT_MS) &&
                    ReceiveLine(fd_, &answer, ANSWER_CAP, ANSWER_TIMEOUT_MS);
        return answered_ ? answer : std::string();
    }

    int fd_;
    bool answered_;
};

class HandOverServer;

// One connection from another process: requests in, answers out, neither ever waits.
class HandOverClient : public QObject {
public:
    HandOverClient(HandOverServer* server, int fd);
    ~HandOverClient() override
    {
        readable_.setEnabled(false);
        writable_.setEnabled(false);
        close(fd_);
    }

private:
    void OnReadable();
    void Flush();
    void Drop();
    std::string Answer(const std::string& line);

    HandOverServer* server_;
    int fd_;
    QSocketNotifier readable_;
    QSocketNotifier writable_;
    QTimer idle_;
    HandOverLineReader lines_;
    std::string pending_;
};

// Answers for the windows of one class in this process, at the socket named for its class and title.
class HandOverServer : public QObject {
public:
    HandOverServer(int listening, std::string path, std::u16string_view className,
                   std::span<const RemoteMessage> accepted)
        : QObject(qApp), listening_(listening), path_(std::move(path)), className_(className),
          accepted_(accepted), incoming_(listening, QSocketNotifier::Read)
    {
        connect(&incoming_, &QSocketNotifier::activated, this, &HandOverServer::OnIncoming);
    }
    // The name goes before the socket closes, so it never names a socket of a reader started since.
    ~HandOverServer() override
    {
        incoming_.setEnabled(false);
        unlink(path_.c_str());
        close(listening_);
    }

    QtWindow* Window() const { return FindLocalWindow(className_); }

    bool Accepts(unsigned message, uintptr_t wParam) const { return IsAcceptedMessage(accepted_, message, wParam); }

    // Delivered once the current event is done, so a message that opens a dialog runs its loop
    // after the asker has its answer and outside the connection's own handling.
    void Deliver(unsigned message, uintptr_t wParam)
    {
        QTimer::singleShot(0, this, [this, message, wParam] {
            if (QtWindow* window = Window()) {
                window->Send(message, wParam, 0);
            }
        });
    }

private:
    // With every slot taken, newcomers wait in the listening queue until a client leaves (an idle
    // one within LINE_WAIT_MS), rather than being turned away.
    void OnIncoming()
    {
        if (findChildren<HandOverClient*>(Qt::FindDirectChildrenOnly).size() >= static_cast<qsizetype>(CLIENTS_CAP)) {
            incoming_.setEnabled(false);
            return;
        }
        int fd = AcceptSameUser(listening_);
        if (fd < 0) {
            return;
        }
        auto* client = new HandOverClient(this, fd);
        connect(client, &QObject::destroyed, this, [this] { incoming_.setEnabled(true); });
    }

    int listening_;
    std::string path_;
    std::u16string className_;
    std::span<const RemoteMessage> accepted_;
    QSocketNotifier incoming_;
};

HandOverClient::HandOverClient(HandOverServer* server, int fd)
    : QObject(server), server_(server), fd_(fd), readable_(fd, QSocketNotifier::Read),
      writable_(fd, QSocketNotifier::Write)
{
    writable_.setEnabled(false);
    connect(&readable_, &QSocketNotifier::activated, this, &HandOverClient::OnReadable);
    connect(&writable_, &QSocketNotifier::activated, this, &HandOverClient::Flush);
    idle_.setSingleShot(true);
    connect(&idle_, &QTimer::timeout, this, &HandOverClient::Drop);
    idle_.start(LINE_WAIT_MS);
}

void HandOverClient::OnReadable()
{
    char chunk[READ_CHUNK];
    ssize_t got = recv(fd_, chunk, sizeof chunk, MSG_DONTWAIT);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) {
        return;
    }
    if (got <= 0 || !lines_.Feed(std::string_view(chunk, static_cast<size_t>(got)))) {
        Drop();
        return;
    }
    while (std::optional<std::string> line = lines_.NextLine()) {
        pending_ += Answer(*line);
        pending_ += '\n';
        idle_.start(LINE_WAIT_MS);
    }
    if (lines_.Overflowed() || pending_.size() > PENDING_ANSWERS_CAP) {
        Drop();
        return;
    }
    Flush();
}

void HandOverClient::Flush()
{
    while (!pending_.empty()) {
        ssize_t sent = send(fd_, pending_.data(), pending_.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        if (sent < 0 && errno == EAGAIN) {
            break;
        }
        if (sent < 0) {
            Drop();
            return;
        }
        pending_.erase(0, static_cast<size_t>(sent));
    }
    writable_.setEnabled(!pending_.empty());
}

void HandOverClient::Drop()
{
    readable_.setEnabled(false);
    writable_.setEnabled(false);
    idle_.stop();
    deleteLater();
}

std::string HandOverClient::Answer(const std::string& line)
{
    std::optional<HandOverRequest> request = ParseHandOverRequest(line);
    if (!request) {
        return REFUSED_ANSWER;
    }
    switch (request->verb) {
    case HandOverVerb::RELATION: return std::to_string(LocalRelation(server_->Window()));
    case HandOverVerb::FOREGROUND:
        if (QtWindow* window = server_->Window()) {
            window->BringToForeground();
        }
        return DONE_ANSWER;
    case HandOverVerb::SEND:
        if (!server_->Accepts(request->message, request->wParam)) {
            return REFUSED_ANSWER;
        }
        server_->Deliver(request->message, request->wParam);
        return DELIVERED_ANSWER;
    case HandOverVerb::GO:
        if (!server_->Accepts(MSG_GO_TO_VERSES, 0)) {
            return REFUSED_ANSWER;
        }
        server_->Deliver(MSG_GO_TO_VERSES, request->wParam);
        return DELIVERED_ANSWER;
    }
    return REFUSED_ANSWER;
}

std::string SocketPathOrWhy(std::u16string_view className, std::u16string_view title, std::string* why)
{
    std::string folder = PrivateRuntimeFolder(why);
    return folder.empty() ? std::string() : SocketPath(folder, className, title);
}

} // namespace

WindowHandle FindWindow(std::u16string_view className, std::u16string_view title, std::string* why)
{
    std::string reason;
    std::string path = SocketPathOrWhy(className, title, &reason);
    if (!path.empty()) {
        SocketConnection connection = ConnectToSocket(path);
        if (connection.fd >= 0 || connection.silent) {
            return new RemoteWindow(connection.fd);
        }
        reason = connection.nobodyThere ? std::string() : connection.error;
    }
    if (why != nullptr) {
        *why = reason;
    }
    return nullptr;
}

void ReleaseFoundWindow(WindowHandle window)
{
    delete dynamic_cast<RemoteWindow*>(window);
}

bool FoundWindowAnswered(WindowHandle window)
{
    auto* remote = dynamic_cast<RemoteWindow*>(window);
    return remote != nullptr && remote->Answered();
}

WindowHandle FindOrClaimWindow(std::u16string_view className, std::u16string_view title,
                               std::span<const RemoteMessage> accepted)
{
    std::string why;
    std::string path = SocketPathOrWhy(className, title, &why);
    SocketClaim claim;
    if (!path.empty()) {
        claim = ConnectOrListen(path);
        why = claim.error;
    }
    if (claim.connected >= 0 || claim.silent) {
        return new RemoteWindow(claim.connected);
    }
    if (claim.listening < 0 || qApp == nullptr) {
        if (claim.listening >= 0) {
            close(claim.listening);
        }
        std::fprintf(stderr, "orvanel: no private channel for other starts to reach this reader: %s\n", why.c_str());
        return nullptr;
    }
    // The application owns the server: it answers for as long as the application lives.
    new HandOverServer(claim.listening, path, className, accepted);
    return nullptr;
}

ForegroundRelation GetForegroundRelation(WindowHandle window)
{
    if (auto* remote = dynamic_cast<RemoteWindow*>(window)) {
        return remote->Relation();
    }
    return LocalRelation(AsQtWindow(window));
}
