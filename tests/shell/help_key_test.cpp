#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "platform/qt/qt_window.h"
#include "platform/window.h"
#include "tests/shell/real_main_window_fixture.h"

namespace {

// What came up modally while a key was being handled, and whether it showed the version.
struct ModalSeen {
    bool shown = false;
    QString title;
    bool showsVersion = false;
};

// The real main window on the offscreen platform, keys pressed on its page as the user would.
class HelpKeyTest : public RealMainWindowTest {
protected:
    static void SetUpTestSuite() { RegisterClass(u"HelpKeyTest"); }

    void SetUp() override
    {
        // An exit sequence of an earlier test in this process asked Qt to quit with no loop
        // running, which would end the About box's loop at once; a turn of the application's
        // own loop clears that.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QApplication::exec();
        RealMainWindowTest::SetUp();
        Create(u"HelpKeyTest", 0);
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
