/*
 * Builds a dialog from a template and runs it on Qt. A QDialog subclass turns Escape, Return and
 * closing into OK and cancel commands sent to the dialog's procedure, and turns resizes into
 * LayOutFrame. Sizes come from dialog units scaled by the dialog font's base units, and an
 * optional OK button in a strip along the top pushes the client area down. Run initialises the
 * dialog, sends its size and enters a modal loop until End; Open shows it modelessly instead.
 * widgetGone_ guards the calls that would otherwise reach the widget after Qt has deleted it along
 * with its parent.
 */
#include "platform/qt/qt_dialog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

#include "platform/qt/qt_client_area.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window.h"
#include "platform/window_messages.h"

namespace {

constexpr int DIALOG_UNITS_PER_BASE_X = 4;
constexpr int DIALOG_UNITS_PER_BASE_Y = 8;
constexpr int CAPTION_STRIP_MARGIN = 2;

// value * numerator / denominator, rounded half away from zero.
int MulDiv(int value, int numerator, int denominator)
{
    // Widened to 64 bits so the product cannot overflow. For example, MulDiv(7, 6, 4) is (42 + 2)
    // / 4 = 11, so 10.5 rounds up, and MulDiv(-7, 6, 4) is -11.
    long long product = static_cast<long long>(value) * numerator;
    long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

QWidget* OwnerWidget(WindowHandle owner)
{
    if (owner == nullptr) {
        return nullptr;
    }
    // An owner that is not a Qt window gives the dialog no parent.
    if (QtWindow* window = AsQtWindow(owner)) {
        return window->widget();
    }
    return nullptr;
}

// The dialog's window: keys, closing and activation become the dialog's messages.
class QtDialogWidget : public QDialog {
public:
    QtDialogWidget(QtDialog* dialog, QWidget* parent) : QDialog(parent), dialog_(dialog) {}
    // Qt may delete this widget along with its parent before the dialog goes; telling the dialog
    // keeps it from touching or deleting the widget again.
    ~QtDialogWidget() override { dialog_->WidgetGone(); }

    // Accepting and rejecting do not close the widget; they become commands, and the dialog
    // finishes only when End is called.
    void accept() override { dialog_->Command(IDOK_COMMAND, BN_CLICKED, nullptr); }
    void reject() override { dialog_->Command(IDCANCEL_COMMAND, BN_CLICKED, nullptr); }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        // Escape and Enter go straight to the commands, bypassing QDialog's own default-button
        // handling.
        case Qt::Key_Escape: reject(); return;
        case Qt::Key_Return:
        case Qt::Key_Enter: accept(); return;
        default: QWidget::keyPressEvent(event); return;
        }
    }

    void resizeEvent(QResizeEvent*) override { dialog_->LayOutFrame(); }

private:
    QtDialog* dialog_;
};

} // namespace

QtDialog::QtDialog(const DialogTemplate& dialogTemplate, ModuleHandle module, WindowHandle owner,
                   DialogProcedure procedure)
    : QtTopLevel(procedure), owner_(owner), font_(DialogFont(dialogTemplate.fontName, dialogTemplate.fontPointSize)),
      baseUnits_(DialogBaseUnits(font_))
{
    QWidget* parent = OwnerWidget(owner);
    widget_ = new QtDialogWidget(this, parent);
    widget_->setWindowTitle(Translated(dialogTemplate.caption));
    if (!dialogTemplate.accessibleName.empty()) {
        widget_->setAccessibleName(Translated(dialogTemplate.accessibleName));
    }
    widget_->setFont(font_);
    // The items live on the client area; the procedure hears of its size, not of keys or paints.
    // A dialog without items is one surface the procedure draws: it hears of keys and paints,
    // on white, and of its scroll bar when the template asks for one.
    bool surface = dialogTemplate.items.empty();
    ClientAreaStyle clientStyle{surface && (dialogTemplate.style & WS_VSCROLL) != 0, surface, surface,
                                surface ? QColor(Qt::white) : widget_->palette().color(QPalette::Window), false};
    auto* client = new QtClientArea(this, widget_, clientStyle);
    Attach(widget_, client);
    // Each resize of the client area reaches the procedure as a size message.
    client->resized = [this] { DeliverSize(); };
    okButton_ = new QPushButton(Translated(u"OK"), widget_);
    // The caption OK button stays hidden until ShowCaptionOk, and it is kept from becoming the
    // dialog's default button.
    okButton_->setAutoDefault(false);
    okButton_->hide();
    QObject::connect(okButton_, &QPushButton::clicked, widget_, [this] { Command(IDOK_COMMAND, BN_CLICKED, nullptr); });
    for (const DialogItemTemplate& item : dialogTemplate.items) {
        items_.push_back(std::make_unique<QtDialogItem>(this, item, module, client));
    }
    // Converts dialog units to pixels: x is in quarters of the base width and y in eighths of the
    // base height. With base units of 8 by 16, a width of 100 units is 200 pixels.
    QRect place = MapDialogRect(dialogTemplate.x, dialogTemplate.y, dialogTemplate.cx, dialogTemplate.cy);
    widget_->resize(place.size());
    // Items are placed now rather than waiting for a resize event.
    LayOutFrame();
    if ((dialogTemplate.exStyle & WS_EX_CAPTIONOKBTN) != 0) {
        ShowCaptionOk();
    }
    QRect area;
    // The dialog is placed against the owner's widget when there is one, otherwise against the
    // primary screen's available area; with neither, the area is empty and sits at the origin.
    if (parent != nullptr) {
        area = parent->geometry();
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    if ((dialogTemplate.style & DS_CENTER) != 0) {
        widget_->move(area.center() - QPoint(widget_->width() / 2, widget_->height() / 2));
    } else {
        // The template's x and y are taken as offsets from the area's top-left corner.
        widget_->move(area.topLeft() + place.topLeft());
    }
}

QtDialog::~QtDialog()
{
    Silence();
    // The widget is deleted here only if Qt has not already deleted it.
    if (!widgetGone_) {
        delete widget_;
    }
}

void QtDialog::WidgetGone()
{
    widgetGone_ = true;
}

QRect QtDialog::MapDialogRect(int x, int y, int cx, int cy) const
{
    return {MulDiv(x, baseUnits_.width(), DIALOG_UNITS_PER_BASE_X),
            MulDiv(y, baseUnits_.height(), DIALOG_UNITS_PER_BASE_Y),
            MulDiv(cx, baseUnits_.width(), DIALOG_UNITS_PER_BASE_X),
            MulDiv(cy, baseUnits_.height(), DIALOG_UNITS_PER_BASE_Y)};
}

void QtDialog::ShowCaptionOk()
{
    // Calling this a second time does nothing, so the frame grows only once.
    if (!okButton_->isHidden()) {
        return;
    }
    okButton_->show();
    // The strip goes on top of the client area, which keeps its size.
    int strip = okButton_->sizeHint().height() + 2 * CAPTION_STRIP_MARGIN;
    // The frame grows by the strip so the client area keeps its height; a button hint 23 pixels
    // tall makes the frame 27 pixels taller.
    widget_->resize(widget_->width(), widget_->height() + strip);
    LayOutFrame();
}

void QtDialog::LayOutFrame()
{
    if (widgetGone_) {
        return;
    }
    int strip = 0;
    if (!okButton_->isHidden()) {
        QSize hint = okButton_->sizeHint();
        strip = hint.height() + 2 * CAPTION_STRIP_MARGIN;
        const QRect place(widget_->width() - hint.width() - CAPTION_STRIP_MARGIN, CAPTION_STRIP_MARGIN, hint.width(),
                          hint.height());
        // In right-to-left layouts the button is mirrored to the left edge.
        okButton_->setGeometry(QStyle::visualRect(widget_->layoutDirection(), widget_->rect(), place));
    }
    // The client area's height is clamped at zero when the frame is shorter than the strip.
    client()->setGeometry(0, strip, widget_->width(), std::max(widget_->height() - strip, 0));
    // Items placed from the right keep their distance from it as the width changes.
    for (const auto& item : items_) {
        item->Place();
    }
}

void QtDialog::SizeChanging()
{
    client()->Backing();
}

void QtDialog::Command(int id, uint16_t code, WindowHandle from)
{
    // Once the widget is gone, no command reaches the procedure.
    if (widgetGone_) {
        return;
    }
    Send(MSG_COMMAND, PackCommand(id, code), reinterpret_cast<intptr_t>(from));
}

QtDialogItem* QtDialog::Item(int id) const
{
    if (widgetGone_) {
        return nullptr;
    }
    for (const auto& item : items_) {
        if (item->id() == id) {
            return item.get();
        }
    }
    return nullptr;
}

void QtDialog::Initialise(intptr_t parameter)
{
    QtDialogItem* firstTabStop = nullptr;
    for (const auto& item : items_) {
        // The procedure is handed the first item with WS_TABSTOP, or null when there is none.
        if ((item->style() & WS_TABSTOP) != 0) {
            firstTabStop = item.get();
            break;
        }
    }
    intptr_t setFocus = Send(MSG_INIT_DIALOG, reinterpret_cast<uintptr_t>(firstTabStop), parameter);
    // A nonzero answer from the procedure asks for focus on that first tab stop.
    if (setFocus != 0 && firstTabStop != nullptr) {
        firstTabStop->widget()->setFocus(Qt::OtherFocusReason);
    }
}

intptr_t QtDialog::Run(intptr_t parameter)
{
    Initialise(parameter);
    // The procedure may end the dialog while it initialises; then the loop is never entered, but
    // the destroy message is still delivered.
    if (!ended_) {
        DeliverSize();
        running_ = true;
        // The loop also ends when the reader closes from outside, or when the owner's window,
        // and the dialog's widget with it, goes first.
        widget_->exec();
        running_ = false;
    }
    DeliverDestroy();
    return result_;
}

void QtDialog::Open(intptr_t parameter)
{
    modeless_ = true;
    Initialise(parameter);
    DeliverSize();
    widget_->show();
    widget_->activateWindow();
}

void QtDialog::End(intptr_t result)
{
    result_ = result;
    ended_ = true;
    // Outside the modal loop only the result is stored; Run checks ended_ after initialising and
    // returns result_, not exec's own value.
    if (running_ && !widgetGone_) {
        widget_->done(QDialog::Accepted);
    }
}

void QtDialog::Show(int showCommand)
{
    if (widgetGone_) {
        return;
    }
    widget_->setVisible(showCommand != SW_HIDE);
}

void QtDialog::Destroy()
{
    // A modal dialog is not deleted here; it is ended with cancel, and Run delivers the destroy
    // message once the loop returns.
    if (!modeless_) {
        End(IDCANCEL_COMMAND);
        return;
    }
    DeliverDestroy();
    // A modeless dialog deletes itself, so nothing may use it after Destroy.
    delete this;
}

QWidget* StandardDialogParent(WindowHandle owner)
{
    // Standard dialogs take their parent from a Qt window or a Qt dialog, in that order, and get
    // no parent otherwise.
    if (QtWindow* window = AsQtWindow(owner)) {
        return window->widget();
    }
    if (QtDialog* dialog = AsQtDialog(owner)) {
        return dialog->widget();
    }
    return nullptr;
}

QtDialog* AsQtDialog(WindowHandle window)
{
    return dynamic_cast<QtDialog*>(window);
}
