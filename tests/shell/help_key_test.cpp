#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "platform/message_loop.h"
#include "platform/qt/qt_window.h"
#include "platform/window.h"
#include "resources/book_module.h"
#include "resources/program_resources.h"
#include "shell/start_up.h"
#include "state/app_state.h"

namespace {

const ResourceModule& Program()
{
    static const ResourceModule program = ProgramResources(BOOK_MODULE.entries);
    return program;
}

// What came up modally while a key was being handled, and whether it showed the version.
struct ModalSeen {
    bool shown = false;
    QString title;
    bool showsVersion = false;
};

// The real main window on the offscreen platform, keys pressed on its page as the user would.
class HelpKeyTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(RegisterMainWindowClass(&Program(), u"HelpKeyTest")); }

    void SetUp() override
    {
        // An exit sequence of an earlier test in this process asked Qt to quit with no loop
        // running, which would end the About box's loop at once; a turn of the application's
        // own loop clears that.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QApplication::exec();
        saved = appState;
        appState = AppState{};
        appState.instance = &Program();
        appState.flags = DEFAULT_FLAGS;
        appState.currentArticle = 1;
        appState.font.fontAsciiBase = DEFAULT_FONT_ASCII_BASE;
        appState.font.fontSize = 16;
        window = CreateWindowEx(WS_EX_WINDOWEDGE, u"HelpKeyTest", u"Help key test", WS_VISIBLE | WS_VSCROLL);
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override
    {
        DestroyWindow(window);
        TakeQuitRequest();
        appState = saved;
    }

    // Presses the key on the page; a modal box that comes up meanwhile is noted and closed.
    ModalSeen Press(int key)
    {
        ModalSeen seen;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                return;
            }
            seen.shown = true;
            seen.title = dialog->windowTitle();
            for (const QLabel* label : dialog->findChildren<QLabel*>()) {
                seen.showsVersion = seen.showsVersion || label->text() == QStringLiteral("Version 1.84a");
            }
            dialog->reject();
        });
        closer.start(0);
        QWidget* page = AsQtWindow(window)->widget()->focusProxy();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(page, &press);
        QApplication::processEvents();
        return seen;
    }

    WindowHandle window = nullptr;
    AppState saved{};
};

TEST_F(HelpKeyTest, F1OpensTheAboutBoxAndOtherFunctionKeysDoNot)
{
    ModalSeen help = Press(Qt::Key_F1);
    EXPECT_TRUE(help.shown);
    EXPECT_EQ(help.title, QStringLiteral("Orvanel"));
    EXPECT_TRUE(help.showsVersion);

    EXPECT_FALSE(Press(Qt::Key_F2).shown);
}

} // namespace
