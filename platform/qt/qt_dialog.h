#pragma once

#include <QDialog>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>

#include <memory>
#include <vector>

#include "platform/dialog.h"
#include "platform/qt/qt_top_level.h"
#include "platform/window.h"

class QPushButton;
class QtDialog;

// One item of a dialog: a child widget of the dialog's client area. Device contexts of the item
// draw into an image of the item's size, which an owner-drawn button shows.
class QtDialogItem : public PlatformWindow {
public:
    // Makes the item's widget for its kind in `parent`, placed by the dialog's base units.
    QtDialogItem(QtDialog* dialog, const DialogItemTemplate& itemTemplate, ModuleHandle module, QWidget* parent);
    ~QtDialogItem() override;

    DeviceContextHandle GetDC() override;
    void ReleaseDC(DeviceContextHandle dc) override;
    DeviceContextHandle BeginPaint() override;
    void EndPaint() override;
    Rect ClientRect() const override;
    Rect WindowRect() const override;
    void Move(int x, int y, int width, int height, bool repaint) override;
    void Show(int showCommand) override;
    bool IsVisible() const override;
    void Update() override;
    void BringToForeground() override;
    void Destroy() override;

    int id() const { return id_; }
    DialogItemKind kind() const { return kind_; }
    unsigned style() const { return style_; }
    QWidget* widget() const { return widget_; }
    QtDialog* dialog() const { return dialog_; }
    FontHandle font() const { return fontHandle_; }
    void SetFont(FontHandle font, bool redraw);

    // Owner-drawn buttons: asks the procedure to draw into the image, which the widget shows.
    const QImage& DrawOwnerDrawn(unsigned state);
    // Reports a notification to the dialog's procedure as MSG_COMMAND.
    void Notify(uint16_t code);
    // Puts the widget where its place from the left lands in its parent: mirrored when the
    // parent lays out right to left, so that a dialog reads from the right.
    void Place();

private:
    QImage* SizedImage();

    QtDialog* dialog_;
    int id_;
    DialogItemKind kind_;
    unsigned style_;
    QWidget* widget_; // owned by the dialog's widget tree
    QImage image_;
    FontHandle fontHandle_ = nullptr;
    PlatformFont fontCopy_{};
    DeviceContextHandle paintDc_ = nullptr;
    QRect place_; // as the template and the procedure see it, from the left
};

// A dialog from a template: a QDialog whose client area (below the caption strip that carries
// the OK button where one is asked for) holds the items.
class QtDialog : public QtTopLevel {
public:
    QtDialog(const DialogTemplate& dialogTemplate, ModuleHandle module, WindowHandle owner,
             DialogProcedure procedure);
    ~QtDialog() override;

    void Show(int showCommand) override;
    // A modal dialog ends through its loop; destroying it counts as Cancel. A modeless one goes
    // at once, its procedure hearing MSG_DESTROY.
    void Destroy() override;

    // Initialises, shows and runs the dialog until EndDialog; returns its result.
    intptr_t Run(intptr_t parameter);
    // Initialises and shows the dialog, which then lives beside its owner until destroyed.
    void Open(intptr_t parameter);
    bool modeless() const { return modeless_; }
    bool ended() const { return ended_; }
    void End(intptr_t result);

    QtDialogItem* Item(int id) const;
    WindowHandle owner() const { return owner_; }
    // The dialog's window, for windows it owns; null once it is gone.
    QWidget* widget() const { return widgetGone_ ? nullptr : widget_; }
    const QFont& dialogFont() const { return font_; }
    void ShowCaptionOk();
    // Places the caption strip and the client area in the dialog's widget.
    void LayOutFrame() override;
    void Command(int id, uint16_t code, WindowHandle from);
    // The dialog's widget is going (its owner's window went first): items and widgets are no
    // longer there to be asked.
    void WidgetGone();
    // Pixels for dialog units of this dialog.
    QRect MapDialogRect(int x, int y, int cx, int cy) const;

protected:
    bool FrameGone() const override { return widgetGone_; }
    // A procedure that draws its client area does so at the new size from then on.
    void SizeChanging() override;

private:
    // Delivers MSG_INIT_DIALOG and gives the focus as the procedure asks.
    void Initialise(intptr_t parameter);

    QDialog* widget_;
    QPushButton* okButton_;
    WindowHandle owner_;
    QFont font_;
    QSize baseUnits_;
    std::vector<std::unique_ptr<QtDialogItem>> items_;
    intptr_t result_ = 0;
    bool ended_ = false;
    bool running_ = false;
    bool widgetGone_ = false;
    bool modeless_ = false;
};

// The QtDialog or dialog item behind a handle; null for other windows.
QtDialog* AsQtDialog(WindowHandle window);
QtDialogItem* AsQtDialogItem(WindowHandle window);

// The widget a standard dialog (message box, save dialog) stands over: the owner's window or
// dialog; null for none.
QWidget* StandardDialogParent(WindowHandle owner);

// The dialog font for a template's font name and size: the named family when the system has
// it, else the application's default family, at that point size.
QFont DialogFont(std::u16string_view name, int pointSize);
// Dialog base units of a font: x is the average width of the 52 Latin letters, rounded, and
// y the font's line height, as the system computes them.
QSize DialogBaseUnits(const QFont& font);
