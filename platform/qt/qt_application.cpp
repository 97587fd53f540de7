/*
 * Sets up Qt for the platform layer and runs its event loop. Host builds the font warm-up, the
 * QApplication and the translator in that order. The constructor then installs the application
 * style and registers the Qt versions of the message box, save dialog, quit, desktop query, popup
 * menu and system color handlers; the destructor clears each of them. Message boxes turn the
 * caller's type flags into Qt buttons and an icon, and turn the clicked button back into an ID
 * answer. RunMessageLoop attaches the accelerator table to the open top-level windows, runs Qt's
 * loop and returns what TakeQuitRequest gives.
 */
#include <QApplication>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTranslator>

#include "platform/application.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/qt/qt_desktop_queries.h"
#include "platform/qt/qt_popup_menu.h"
#include "platform/qt/fontconfig_warm_up.h"
#include "platform/qt/qt_app_style.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_file_dialog.h"
#include "platform/qt/qt_key_map.h"
#include "platform/qt/qt_latin_keys.h"
#include "platform/qt/qt_main_widget.h"
#include "platform/qt/qt_system_colors.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window.h"
#include "platform/window_messages.h"

namespace {

// The low four bits of the type choose the button set, and the next four choose the icon.
constexpr unsigned MB_TYPE_MASK = 0xF;
constexpr unsigned MB_ICON_MASK = 0xF0;
constexpr std::u16string_view DEFAULT_CAPTION = u"Error";

QMessageBox::StandardButtons ButtonsOf(unsigned type)
{
    switch (type & MB_TYPE_MASK) {
    case MB_OKCANCEL: return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNOCANCEL: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO: return QMessageBox::Yes | QMessageBox::No;
    // Any other button code, MB_OK among them, gets a single OK button.
    default: return QMessageBox::Ok;
    }
}

QMessageBox::Icon IconOf(unsigned type)
{
    switch (type & MB_ICON_MASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

int AnswerOf(int button)
{
    switch (button) {
    case QMessageBox::Cancel: return IDCANCEL;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    // Ok, and any value not listed above, answers IDOK.
    default: return IDOK;
    }
}

int ShowQtMessageBox(WindowHandle owner, std::u16string_view text, const char16_t* caption, unsigned type)
{
    // A null caption falls back to the default. Both the caption and the text pass through
    // Translated.
    QString title = Translated(caption != nullptr ? std::u16string_view(caption) : DEFAULT_CAPTION);
    QMessageBox box(IconOf(type), title, Translated(text), ButtonsOf(type), StandardDialogParent(owner));
    // A second default button only makes sense for a set with more than one button. The size check
    // covers sets that come back shorter than expected.
    if ((type & MB_DEFBUTTON2) != 0 && (type & MB_TYPE_MASK) != MB_OK) {
        QList<QAbstractButton*> buttons = box.buttons();
        if (buttons.size() > 1) {
            box.setDefaultButton(qobject_cast<QPushButton*>(buttons[1]));
        }
    }
    return AnswerOf(box.exec());
}

void QuitQtLoop(int exitCode)
{
    QApplication::exit(exitCode);
}

QKeySequence SequenceOf(const AcceleratorEntry& entry)
{
    // The modifier flags are ORed into the key code, so one QKeySequence holds the whole chord,
    // such as Ctrl+Shift with the key.
    int key = QtKeyFromVirtualKey(entry.virtualKey);
    if ((entry.modifiers & ACCEL_CONTROL) != 0) {
        key |= Qt::ControlModifier;
    }
    if ((entry.modifiers & ACCEL_ALT) != 0) {
        key |= Qt::AltModifier;
    }
    if ((entry.modifiers & ACCEL_SHIFT) != 0) {
        key |= Qt::ShiftModifier;
    }
    return QKeySequence(key);
}

void SendCommand(QWidget* top, unsigned command)
{
    // Only our main widgets have an owner to receive the command; on any other top-level window,
    // the shortcut does nothing.
    if (auto* widget = dynamic_cast<QtMainWidget*>(top)) {
        widget->owner()->Send(MSG_COMMAND, command, 0);
    }
}

// Shortcuts of the table on every top-level window of ours that is open when the loop starts.
void InstallAccelerators(const AcceleratorResource* accelerators)
{
    if (accelerators == nullptr) {
        return;
    }
    // Every top-level window gets its own QShortcut for each entry, so a chord works in whichever
    // window has the focus.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (const AcceleratorEntry& entry : accelerators->entries) {
            auto* shortcut = new QShortcut(SequenceOf(entry), top);
            unsigned command = entry.command;
            QObject::connect(shortcut, &QShortcut::activated, top, [top, command] { SendCommand(top, command); });
        }
        if (dynamic_cast<QtMainWidget*>(top) != nullptr) {
            auto* latin = new QtLatinAccelerators(top, accelerators->entries,
                                                  [top](unsigned command) { SendCommand(top, command); });
            // The filter is installed on the application rather than on the widget, so it sees the
            // events of every object before they are delivered.
            qApp->installEventFilter(latin);
        }
    }
}

// A Hebrew interface lays windows out from the right and has Qt's standard dialogs speak Hebrew,
// when the system holds Qt's Hebrew translation.
void UseInterfaceLanguage(QTranslator& qtTexts)
{
    if (CurrentInterfaceLanguage() != InterfaceLanguage::HEBREW) {
        return;
    }
    // The right-to-left layout applies even when the translation file is missing.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    // Looks in Qt's translations directory for Qt's "qtbase" texts for Hebrew, with "_" between
    // the name and the locale. The translator is installed only if that file loads.
    if (qtTexts.load(QLocale(QLocale::Hebrew), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTexts);
    }
}

} // namespace

struct PlatformApplication::Host {
    Host(int& argc, char** argv) : application(argc, argv) {}
    // Windows destroyed during the run are only hidden; they go here, while Qt still runs.
    ~Host()
    {
        fontconfig.Finish(); // before the application, whose font database frees what it read
        // Deleting one may take others with it (a dialog with its owner): hold them weakly.
        QList<QPointer<QWidget>> windows;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            windows.append(window);
        }
        for (const QPointer<QWidget>& window : windows) {
            delete window.data();
        }
    }
    // Made first, so that fontconfig reads its configuration while the application connects.
    FontconfigWarmUp fontconfig;
    // Members are destroyed in reverse order, so the translator goes while the application still
    // exists and the font warm-up outlives both.
    QApplication application;
    // Qt's own texts (its standard dialogs' buttons and captions) in the interface's language.
    QTranslator qtTexts;
};

// host_ is built in the initializer list, so the QApplication exists before any of the calls below
// use it.
PlatformApplication::PlatformApplication(int& argc, char** argv) : host_(std::make_unique<Host>(argc, argv))
{
    UseAppStyle();
    QApplication::setApplicationName(QStringLiteral("Orvanel"));
    // The desktop matches our windows with our menu entry, and shows its icon for them.
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVANEL_APP_ID));
    // Closing the last window does not end the loop; only an explicit exit, such as the quit
    // handler's, does.
    QApplication::setQuitOnLastWindowClosed(false);
    SetMessageBoxHandler(ShowQtMessageBox);
    SetSaveFileHandler(ShowQtSaveFileDialog);
    SetQuitHandler(QuitQtLoop);
    UseInterfaceLanguage(host_->qtTexts);
    SetDesktopQueries(QtDesktopQueries());
    SetPopupMenuHandler(ShowQtPopupMenu);
    SetSysColorSource(QtSysColor);
}

void PlatformApplication::AwaitStartUpReads() { AwaitFontconfig(); }

// The handlers are cleared in the destructor body, which runs before host_ and its QApplication
// are destroyed, so no handler can reach Qt after it is gone.
PlatformApplication::~PlatformApplication()
{
    SetMessageBoxHandler(nullptr);
    SetSaveFileHandler(nullptr);
    SetQuitHandler(nullptr);
    SetDesktopQueries(nullptr);
    SetPopupMenuHandler(nullptr);
    SetSysColorSource(nullptr);
}

void DeliverWaitingMessages()
{
    // Handles the events already waiting, then returns without blocking.
    QCoreApplication::processEvents();
}

int RunMessageLoop(const AcceleratorResource* accelerators)
{
    // If a quit was asked for before the loop starts, its code is returned at once, with no
    // shortcuts installed and no loop run.
    if (QuitRequested()) {
        return TakeQuitRequest();
    }
    InstallAccelerators(accelerators);
    QApplication::exec();
    return TakeQuitRequest();
}
