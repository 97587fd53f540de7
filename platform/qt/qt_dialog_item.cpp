/*
 * Builds the Qt widget for each dialog item from its template's kind and style, and carries out
 * the window calls on that item. User actions on the widgets reach the item's Notify, which passes
 * them to the dialog's Command with the item's id as the sender. Device contexts for an item draw
 * into one image, which SizedImage fits to the widget's size and device pixel ratio. An
 * owner-drawn button asks the procedure to draw with MSG_DRAW_ITEM on every paint, then shows that
 * image. Places are kept from the left, and Place mirrors them when the parent lays out right to
 * left.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

#include "platform/bitmaps.h"
#include "platform/qt/qt_bitmap_image.h"
#include "platform/qt/qt_data_list.h"
#include "platform/qt/qt_device_context.h"
#include "platform/qt/qt_display_order_edit.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_text.h"
#include "platform/window_messages.h"

namespace {

// A list box that reports getting the focus.
class QtListBox : public QListWidget {
public:
    QtListBox(QtDialogItem* item, QWidget* parent) : QListWidget(parent), item_(item) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // With LBS_NOTIFY, Delete is reported as LBN_DELETE_KEY and is not passed on to
        // QListWidget.
        if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier &&
            (item_->style() & LBS_NOTIFY) != 0) {
            item_->Notify(LBN_DELETE_KEY);
            return;
        }
        QListWidget::keyPressEvent(event);
    }

    void focusInEvent(QFocusEvent* event) override
    {
        QListWidget::focusInEvent(event);
        // Reported whatever the list's style; SetFocus in qt_dialog_box.cpp sends the same code
        // itself when the focus does not arrive at once.
        item_->Notify(LBN_SETFOCUS);
    }

private:
    QtDialogItem* item_;
};

unsigned DrawState(const QAbstractButton* button)
{
    // A pressed button that has the focus gives ODS_SELECTED | ODS_FOCUS; an idle one without
    // focus gives 0.
    return (button->isDown() ? ODS_SELECTED : 0) | (button->hasFocus() ? ODS_FOCUS : 0);
}

// A button the dialog's procedure draws.
class QtOwnerDrawnButton : public QAbstractButton {
public:
    QtOwnerDrawnButton(QtDialogItem* item, QWidget* parent) : QAbstractButton(parent), item_(item) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The procedure draws afresh for each paint, and the image is then copied onto the widget
        // from its top-left corner.
        const QImage& drawn = item_->DrawOwnerDrawn(DrawState(this));
        QPainter painter(this);
        painter.drawImage(0, 0, drawn);
    }

private:
    QtDialogItem* item_;
};

// A static picture: the bitmap drawn for the device pixel ratio of the screen it is on at the
// moment, where a plain label would smooth the art's one picture up to it.
class QtBitmapStatic : public QLabel {
public:
    using QLabel::QLabel;

    void SetArt(const QImage& art)
    {
        // The pixmap is set as well so that the label's size hint comes from the art; the item's
        // constructor sizes a bitmap static by that hint.
        art_ = art;
        setPixmap(QPixmap::fromImage(art));
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // Without art, as when the bitmap failed to load, the label paints as a plain QLabel.
        if (art_.isNull()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        // The pixmap is made for the device pixel ratio at each paint and placed in the contents
        // rectangle by the label's alignment.
        style()->drawItemPixmap(&painter, contentsRect(), static_cast<int>(alignment()),
                                SharpPixmap(art_, devicePixelRatioF()));
    }

private:
    QImage art_;
};

// A multi-line edit that leaves Enter to its dialog, which takes it as OK, and Tab, Shift+Tab
// and Ctrl+Tab to the focus chain: a dialog's edit never takes a tab character, so the keyboard
// always gets out of it.
class QtDialogMultiLineEdit : public QPlainTextEdit {
public:
    QtDialogMultiLineEdit(bool wantsReturn, QWidget* parent) : QPlainTextEdit(parent), wantsReturn_(wantsReturn)
    {
        // QPlainTextEdit::keyPressEvent is never reached for Tab keys, since they are handled
        // below.
        setTabChangesFocus(true);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!wantsReturn_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
            // An ignored key event passes to the parent widget, so the dialog receives Enter.
            event->ignore();
            return;
        }
        if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
            // Backtab or Shift moves back; Tab and Ctrl+Tab move forward.
            bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier) != 0;
            focusNextPrevChild(!back);
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }

private:
    bool wantsReturn_;
};

// A multi-line edit of text in reading order: Enter starts a new line, Ctrl+Enter goes to the
// dialog, which takes it as OK.
class QtReadingOrderEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && (event->modifiers() & Qt::ControlModifier) != 0) {
            // Plain Enter falls through to QPlainTextEdit and starts a line. Tab is left to the
            // focus chain by setTabChangesFocus in CreateEdit.
            event->ignore();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }
};

// Buttons of every kind are reached by Tab as on the desktop, tab stop or not.
Qt::FocusPolicy FocusPolicyOf(DialogItemKind kind, unsigned style)
{
    bool button = kind == DialogItemKind::RADIO_BUTTON || kind == DialogItemKind::CHECK_BOX ||
                  kind == DialogItemKind::PUSH_BUTTON || kind == DialogItemKind::OWNER_DRAWN_BUTTON;
    // An edit or list without WS_TABSTOP gets ClickFocus: it takes the focus when clicked but Tab
    // passes it by. Static items never reach this, as the constructor gives them NoFocus.
    return button || (style & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::ClickFocus;
}

QListView* MakeListBox(QtDialogItem* item, unsigned style, QWidget* parent)
{
    if ((style & LBS_NODATA) != 0) {
        // A data list makes no notification connections here.
        return new QtDataList(item, parent);
    }
    auto* list = new QtListBox(item, parent);
    if ((style & LBS_NOTIFY) != 0) {
        // currentRowChanged also fires on changes made from code, which is why the calls in
        // qt_dialog_controls.cpp block the list's signals. The connections are tied to the list,
        // so they end with it.
        QObject::connect(list, &QListWidget::currentRowChanged, list, [item](int) { item->Notify(LBN_SELCHANGE); });
        QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                         [item](QListWidgetItem*) { item->Notify(LBN_DBLCLK); });
    }
    return list;
}

QWidget* CreateListBox(QtDialogItem* item, unsigned style, QWidget* parent)
{
    QListView* list = MakeListBox(item, style, parent);
    // The frame follows WS_BORDER, and the vertical scroll bar appears only with WS_VSCROLL; there
    // is never a horizontal one.
    list->setFrameShape((style & WS_BORDER) != 0 ? QFrame::Box : QFrame::NoFrame);
    list->setVerticalScrollBarPolicy((style & WS_VSCROLL) != 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Entries are single lines: the list need not measure each of a long list to scroll it.
    list->setUniformItemSizes(true);
    return list;
}

QWidget* CreateEdit(unsigned style, QWidget* parent)
{
    Qt::Alignment alignment = (style & ES_RIGHT) != 0 ? Qt::AlignRight : Qt::AlignLeft;
    if ((style & ES_MULTILINE) != 0) {
        QPlainTextEdit* edit = nullptr;
        if ((style & ES_READING_ORDER) != 0) {
            edit = new QtReadingOrderEdit(parent);
            // A reading-order edit lays out and sets text right to left, and leaves Tab to the
            // focus chain.
            edit->setLayoutDirection(Qt::RightToLeft);
            edit->setTabChangesFocus(true);
        } else {
            // Only ES_WANTRETURN lets Enter start a new line in an ordinary multi-line edit.
            edit = new QtDialogMultiLineEdit((style & ES_WANTRETURN) != 0, parent);
        }
        // The alignment goes into the document's default text option, so it holds for every
        // paragraph.
        QTextOption option = edit->document()->defaultTextOption();
        option.setAlignment(alignment);
        if ((style & ES_READING_ORDER) != 0) {
            option.setTextDirection(Qt::RightToLeft);
        }
        edit->document()->setDefaultTextOption(option);
        edit->setFrameShape((style & WS_BORDER) != 0 ? QFrame::Box : QFrame::NoFrame);
        edit->setVerticalScrollBarPolicy((style & WS_VSCROLL) != 0 ? Qt::ScrollBarAsNeeded
                                                                    : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return edit;
    }
    // A single-line edit uses only ES_RIGHT and WS_BORDER; its text is also centred vertically.
    auto* edit = new QLineEdit(parent);
    edit->setAlignment(alignment | Qt::AlignVCenter);
    edit->setFrame((style & WS_BORDER) != 0);
    return edit;
}

QWidget* CreateDisplayOrderEdit(unsigned style, QWidget* parent)
{
    Qt::Alignment alignment = (style & ES_RIGHT) != 0 ? Qt::AlignRight : Qt::AlignLeft;
    return new QtDisplayOrderEdit(alignment, (style & WS_BORDER) != 0, parent);
}

QWidget* CreateStaticText(const QString& text, unsigned style, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Plain text keeps text that looks like markup from being shown as rich text.
    label->setTextFormat(Qt::PlainText);
    if ((style & SS_CENTER) != 0) {
        // SS_CENTER centres horizontally at the top; other labels keep QLabel's default alignment.
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    return label;
}

QWidget* CreateBitmapStatic(int bitmapId, ModuleHandle module, QWidget* parent)
{
    auto* label = new QtBitmapStatic(parent);
    BitmapHandle bitmap = LoadBitmapResource(module, bitmapId);
    if (bitmap != nullptr) {
        label->SetArt(ImageFromBitmap(*bitmap));
        // The bitmap handle is freed once it has been turned into an image. A bitmap that fails to
        // load leaves an empty label.
        DeleteBitmap(bitmap);
    }
    return label;
}

QWidget* CreateItemWidget(QtDialogItem* item, const DialogItemTemplate& itemTemplate, ModuleHandle module,
                          QWidget* parent)
{
    // Translated once for the kinds that show text; lists and edits leave it unused.
    QString text = Translated(itemTemplate.text);
    switch (itemTemplate.kind) {
    case DialogItemKind::LIST_BOX: return CreateListBox(item, itemTemplate.style, parent);
    case DialogItemKind::EDIT: {
        QWidget* edit = CreateEdit(itemTemplate.style, parent);
        if (auto* line = qobject_cast<QLineEdit*>(edit)) {
            // textEdited fires only for the user's own edits, not for setText, so EN_CHANGE
            // reports only those. Multi-line edits get no EN_CHANGE connection here.
            QObject::connect(line, &QLineEdit::textEdited, line, [item](const QString&) { item->Notify(EN_CHANGE); });
        }
        return edit;
    }
    case DialogItemKind::DISPLAY_ORDER_EDIT: {
        auto* edit = static_cast<QtDisplayOrderEdit*>(CreateDisplayOrderEdit(itemTemplate.style, parent));
        // Up is reported as EN_UP_KEY, and any other key the edit passes here as EN_DOWN_KEY.
        edit->upOrDown = [item](int key) { item->Notify(key == Qt::Key_Up ? EN_UP_KEY : EN_DOWN_KEY); };
        return edit;
    }
    case DialogItemKind::RADIO_BUTTON: {
        auto* radio = new QRadioButton(text, parent);
        // clicked fires for the user's clicks but not for setChecked, so CheckDlgButton causes no
        // BN_CLICKED.
        QObject::connect(radio, &QAbstractButton::clicked, radio, [item] { item->Notify(BN_CLICKED); });
        return radio;
    }
    case DialogItemKind::CHECK_BOX: {
        auto* box = new QCheckBox(text, parent);
        QObject::connect(box, &QAbstractButton::clicked, box, [item] { item->Notify(BN_CLICKED); });
        return box;
    }
    case DialogItemKind::STATIC_TEXT: return CreateStaticText(text, itemTemplate.style, parent);
    case DialogItemKind::STATIC_BITMAP: return CreateBitmapStatic(itemTemplate.resourceId, module, parent);
    case DialogItemKind::OWNER_DRAWN_BUTTON: {
        auto* button = new QtOwnerDrawnButton(item, parent);
        button->setText(text);
        QObject::connect(button, &QAbstractButton::clicked, button, [item] { item->Notify(BN_CLICKED); });
        return button;
    }
    case DialogItemKind::PUSH_BUTTON: {
        auto* button = new QPushButton(text, parent);
        // Without auto-default, a focused push button does not become the dialog's default button,
        // so Enter reaches the dialog's own handling.
        button->setAutoDefault(false);
        QObject::connect(button, &QAbstractButton::clicked, button, [item] { item->Notify(BN_CLICKED); });
        return button;
    }
    }
    // A kind not listed still gets a plain, empty widget, so every item has a widget to place.
    return new QWidget(parent);
}

} // namespace

// id_, kind_ and style_ are set in the initialiser list before the widget is made, because the
// lambdas and QtListBox read them through this item later.
QtDialogItem::QtDialogItem(QtDialog* dialog, const DialogItemTemplate& itemTemplate, ModuleHandle module,
                           QWidget* parent)
    : dialog_(dialog), id_(itemTemplate.id), kind_(itemTemplate.kind), style_(itemTemplate.style)
{
    widget_ = CreateItemWidget(this, itemTemplate, module, parent);
    if ((itemTemplate.exStyle & WS_EX_LAYOUTRTL) != 0) {
        widget_->setLayoutDirection(Qt::RightToLeft);
    }
    if (!itemTemplate.accessibleName.empty()) {
        widget_->setAccessibleName(Translated(itemTemplate.accessibleName));
        if (!itemTemplate.text.empty()) {
            // The tooltip is added only when the item also has visible text of its own.
            widget_->setToolTip(Translated(itemTemplate.accessibleName));
        }
    }
    widget_->setFocusPolicy(kind_ == DialogItemKind::STATIC_TEXT || kind_ == DialogItemKind::STATIC_BITMAP
                                ? Qt::NoFocus
                                : FocusPolicyOf(kind_, style_));
    // The template's place, in dialog units, becomes pixels from the left through the dialog's
    // base units.
    place_ = dialog->MapDialogRect(itemTemplate.x, itemTemplate.y, itemTemplate.cx, itemTemplate.cy);
    if (kind_ == DialogItemKind::STATIC_BITMAP) {
        // A bitmap static takes the size of its bitmap.
        place_.setSize(widget_->sizeHint());
    }
    Place();
}

void QtDialogItem::Place()
{
    QWidget* parent = widget_->parentWidget();
    // For a right-to-left parent 200 pixels wide, a place at x 10 and width 50 lands at x 140.
    widget_->setGeometry(parent != nullptr ? QStyle::visualRect(parent->layoutDirection(), parent->rect(), place_) : place_);
}

QtDialogItem::~QtDialogItem()
{
    // A context left from BeginPaint without EndPaint is deleted here. The widget itself is left
    // to the widget tree.
    delete paintDc_;
}

QImage* QtDialogItem::SizedImage()
{
    // At least 1 by 1 pixel, so a widget of zero size still has an image to draw into.
    FitSurfaceImage(image_, QSize(std::max(widget_->width(), 1), std::max(widget_->height(), 1)),
                    widget_->devicePixelRatioF(), Qt::white);
    return &image_;
}

DeviceContextHandle QtDialogItem::GetDC()
{
    // Each call makes a new context on the same image; the caller hands it back through ReleaseDC.
    return CreateImageDeviceContext(SizedImage());
}

void QtDialogItem::ReleaseDC(DeviceContextHandle dc)
{
    delete dc;
    // Deletes the context, then schedules a repaint of the widget.
    widget_->update();
}

DeviceContextHandle QtDialogItem::BeginPaint()
{
    // Only one paint context exists at a time; one left open by an earlier BeginPaint is deleted
    // first.
    delete paintDc_;
    paintDc_ = CreateImageDeviceContext(SizedImage());
    return paintDc_;
}

void QtDialogItem::EndPaint()
{
    delete paintDc_;
    paintDc_ = nullptr;
    widget_->update();
}

Rect QtDialogItem::ClientRect() const
{
    // Always starts at 0,0 and is the size of the widget.
    return {0, 0, widget_->width(), widget_->height()};
}

Rect QtDialogItem::WindowRect() const
{
    // Read back from the left, whichever way the parent lays out.
    QWidget* parent = widget_->parentWidget();
    // The mirroring is its own inverse. A widget at x 140 and width 50 in a right-to-left parent
    // 200 wide reads back as left 10 and right 60.
    const QRect place = parent != nullptr ? QStyle::visualRect(parent->layoutDirection(), parent->rect(), widget_->geometry())
                                          : widget_->geometry();
    // Right and bottom are exclusive: one past the last pixel.
    return {place.left(), place.top(), place.right() + 1, place.bottom() + 1};
}

void QtDialogItem::Move(int x, int y, int width, int height, bool repaint)
{
    // Negative sizes are clamped to zero; x and y count from the left, and Place mirrors them when
    // needed.
    place_ = QRect(x, y, std::max(width, 0), std::max(height, 0));
    Place();
    if (repaint) {
        widget_->update();
    }
}

void QtDialogItem::Show(int showCommand)
{
    // Any command other than SW_HIDE shows the item.
    widget_->setVisible(showCommand != SW_HIDE);
}

bool QtDialogItem::IsVisible() const
{
    // isHidden reflects only the item's own hiding, so an item not hidden counts as visible even
    // while its dialog is hidden.
    return !widget_->isHidden();
}

void QtDialogItem::Update()
{
    // What an owner-drawn button shows comes from the procedure: ask for it now, even while the
    // window waits to be exposed.
    if (kind_ == DialogItemKind::OWNER_DRAWN_BUTTON) {
        DrawOwnerDrawn(DrawState(static_cast<QAbstractButton*>(widget_)));
    }
    // repaint paints at once, rather than waiting as update does.
    widget_->repaint();
}

void QtDialogItem::BringToForeground()
{
    widget_->raise();
}

void QtDialogItem::Destroy()
{
    // Items live as long as their dialog.
    widget_->hide();
}

void QtDialogItem::SetFont(FontHandle font, bool redraw)
{
    fontHandle_ = font;
    if (font != nullptr) {
        // The font is copied into the item, so DrawOwnerDrawn can select it later.
        fontCopy_ = *font;
        widget_->setFont(FontFromDescription(fontCopy_.logFont));
    } else {
        // A null font returns the item to the dialog font, and GetItemFont then gives null.
        widget_->setFont(dialog_->dialogFont());
    }
    if (redraw) {
        widget_->update();
    }
}

const QImage& QtDialogItem::DrawOwnerDrawn(unsigned state)
{
    QImage* image = SizedImage();
    DeviceContextHandle dc = CreateImageDeviceContext(image);
    if (fontHandle_ != nullptr) {
        dc->SelectFont(&fontCopy_);
    }
    // The whole button is always asked for, with a rectangle the size of the widget.
    DrawItem record{ODT_BUTTON, id_, ODA_DRAWENTIRE, state, this, dc, {0, 0, widget_->width(), widget_->height()}};
    // The id goes as the first parameter and the record's address as the second; the record and
    // its context last only for the length of this Send.
    dialog_->Send(MSG_DRAW_ITEM, static_cast<uintptr_t>(id_), reinterpret_cast<intptr_t>(&record));
    delete dc;
    // The reference stays valid until the image is next fitted to a new size.
    return image_;
}

void QtDialogItem::Notify(uint16_t code)
{
    // Goes to the dialog's Command with this item as the sender.
    dialog_->Command(id_, code, this);
}

QtDialogItem* AsQtDialogItem(WindowHandle window)
{
    // Null for any window that is not a dialog item.
    return dynamic_cast<QtDialogItem*>(window);
}
