#include <QApplication>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

#include "platform/instance.h"
#include "platform/qt/qt_window.h"
#include "platform/window.h"

// A running window answers on a local socket named for the user, its class and its title. Each
// request is one line; the answer is one line:
//   "relation"            -> 0, 1 or 2 (ForegroundRelation)
//   "send M W L"          -> the procedure's result for message M with wParam W and lParam L
//   "foreground"          -> "ok" once the window is in front

namespace {

constexpr int ANSWER_TIMEOUT_MS = 5000;

QString ServerName(std::u16string_view className, std::u16string_view title)
{
    auto text = [](std::u16string_view part) {
        return QString::fromUtf16(part.data(), static_cast<qsizetype>(part.size()));
    };
    return QStringLiteral("%1-%2-%3").arg(text(className), text(title)).arg(getuid());
}

QByteArray Ask(QLocalSocket& socket, const QByteArray& request)
{
    socket.write(request + '\n');
    if (!socket.waitForBytesWritten(ANSWER_TIMEOUT_MS)) {
        return {};
    }
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(ANSWER_TIMEOUT_MS)) {
            return {};
        }
    }
    return socket.readLine().trimmed();
}

// The window in the other process; only messages, the foreground and nothing else reach it.
class RemoteWindow : public PlatformWindow {
public:
    explicit RemoteWindow(QLocalSocket* socket) : socket_(socket) {}
    ~RemoteWindow() override { delete socket_; }

    DeviceContextHandle GetDC() override { return nullptr; }
    void ReleaseDC(DeviceContextHandle) override {}
    DeviceContextHandle BeginPaint() override { return nullptr; }
    void EndPaint() override {}
    intptr_t Send(unsigned message, uintptr_t wParam, intptr_t lParam) override
    {
        QByteArray answer = Ask(*socket_, QByteArray("send ") + QByteArray::number(message) + ' ' +
                                              QByteArray::number(static_cast<qulonglong>(wParam)) + ' ' +
                                              QByteArray::number(static_cast<qlonglong>(lParam)));
        return static_cast<intptr_t>(answer.toLongLong());
    }
    Rect ClientRect() const override { return {}; }
    Rect WindowRect() const override { return {}; }
    void Move(int, int, int, int, bool) override {}
    void Show(int) override {}
    bool IsVisible() const override { return true; }
    void Update() override {}
    void BringToForeground() override { Ask(*socket_, "foreground"); }
    void Destroy() override {}

    ForegroundRelation Relation()
    {
        QByteArray answer = Ask(*socket_, "relation");
        bool ok = false;
        int value = answer.toInt(&ok);
        return ok ? static_cast<ForegroundRelation>(value) : FOREGROUND_ELSEWHERE;
    }

private:
    QLocalSocket* socket_;
};

ForegroundRelation LocalRelation(QtWindow* window)
{
    QWidget* active = QApplication::activeWindow();
    if (active == nullptr) {
        return FOREGROUND_ELSEWHERE;
    }
    return active == window->widget() ? FOREGROUND_IS_WINDOW : FOREGROUND_OWNED_BY_WINDOW;
}

QByteArray Answer(QtWindow* window, const QByteArray& request)
{
    QList<QByteArray> words = request.split(' ');
    if (words.value(0) == "relation") {
        return QByteArray::number(LocalRelation(window));
    }
    if (words.value(0) == "foreground") {
        window->BringToForeground();
        return "ok";
    }
    if (words.value(0) == "send" && words.size() == 4) {
        auto message = static_cast<unsigned>(words[1].toUInt());
        auto wParam = static_cast<uintptr_t>(words[2].toULongLong());
        auto lParam = static_cast<intptr_t>(words[3].toLongLong());
        return QByteArray::number(static_cast<qlonglong>(window->Send(message, wParam, lParam)));
    }
    return "?";
}

void Serve(QtWindow* window, QLocalSocket* client)
{
    while (client->canReadLine()) {
        QByteArray request = client->readLine().trimmed();
        client->write(Answer(window, request) + '\n');
        client->flush();
        client->waitForBytesWritten(ANSWER_TIMEOUT_MS);
    }
}

} // namespace

WindowHandle FindWindow(std::u16string_view className, std::u16string_view title)
{
    auto* socket = new QLocalSocket;
    socket->connectToServer(ServerName(className, title));
    if (!socket->waitForConnected(ANSWER_TIMEOUT_MS)) {
        delete socket;
        return nullptr;
    }
    return new RemoteWindow(socket);
}

void ReleaseFoundWindow(WindowHandle window)
{
    delete dynamic_cast<RemoteWindow*>(window);
}

ForegroundRelation GetForegroundRelation(WindowHandle window)
{
    if (auto* remote = dynamic_cast<RemoteWindow*>(window)) {
        return remote->Relation();
    }
    if (QtWindow* local = AsQtWindow(window)) {
        return LocalRelation(local);
    }
    return FOREGROUND_ELSEWHERE;
}

void PublishWindow(WindowHandle window, std::u16string_view className, std::u16string_view title)
{
    QtWindow* qtWindow = AsQtWindow(window);
    if (qtWindow == nullptr) {
        return;
    }
    auto* server = new QLocalServer(qtWindow->widget());
    QString name = ServerName(className, title);
    // A reader that crashed leaves its socket file behind; no reader answered FindWindow, so it is stale.
    QLocalServer::removeServer(name);
    if (!server->listen(name)) {
        delete server;
        return;
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server, qtWindow] {
        while (QLocalSocket* client = server->nextPendingConnection()) {
            QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            QObject::connect(client, &QLocalSocket::readyRead, client, [qtWindow, client] { Serve(qtWindow, client); });
        }
    });
}
