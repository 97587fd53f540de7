#include "platform/qt/qt_app_style.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QStyleFactory>
#include <QToolButton>

#include "platform/qt/qt_scroll_bar_bands.h"

namespace {

// Qt's name for a menu bar's overflow arrow.
constexpr const char* OVERFLOW_BUTTON_NAME = "qt_menubar_ext_button";

// True while NewMenuBar makes a bar: its arrow's picture is left empty then.
bool makingMenuBar = false;

// Gives the arrow the picture its bar would have given it, as the arrow first shows.
constexpr int TOOL_FOCUS_INSET = 2;

class PictureOnShow : public QObject {
public:
    PictureOnShow(QToolButton* arrow, QMenuBar* bar) : QObject(arrow), bar_(bar) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* arrow = static_cast<QToolButton*>(watched);
            arrow->setIcon(arrow->style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, bar_));
            arrow->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QMenuBar* bar_;
};

} // namespace

AppStyle::AppStyle(QStyle* platformStyle) : QProxyStyle(platformStyle) {}

QIcon AppStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const
{
    if (makingMenuBar && which == SP_ToolBarHorizontalExtensionButton) {
        return {};
    }
    return QProxyStyle::standardIcon(which, option, widget);
}

void AppStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                  const QWidget* widget) const
{
    if (control != CC_ScrollBar || !DrawScrollBarInBands(baseStyle(), option, painter, widget)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    // A flat tool button with the keyboard focus shows it: the base style draws no focus there.
    if (control == CC_ToolButton && (option->state & State_HasFocus) != 0 &&
        (option->state & State_KeyboardFocusChange) != 0) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*option);
        focus.rect = option->rect.adjusted(TOOL_FOCUS_INSET, TOOL_FOCUS_INSET, -TOOL_FOCUS_INSET, -TOOL_FOCUS_INSET);
        focus.backgroundColor = option->palette.color(QPalette::Button);
        QProxyStyle::drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

void UseAppStyle()
{
    if (dynamic_cast<AppStyle*>(QApplication::style()) != nullptr) {
        return;
    }
    // A fresh instance of the style Qt chose (by platform, -style or QT_STYLE_OVERRIDE): the
    // proxy owns its base, and the application deletes the style it replaces.
    if (QStyle* platformStyle = QStyleFactory::create(QApplication::style()->name())) {
        QApplication::setStyle(new AppStyle(platformStyle));
    }
}

QMenuBar* NewMenuBar(QWidget* parent)
{
    makingMenuBar = true;
    auto* bar = new QMenuBar(parent);
    makingMenuBar = false;
    auto* arrow = bar->findChild<QToolButton*>(QString::fromLatin1(OVERFLOW_BUTTON_NAME), Qt::FindDirectChildrenOnly);
    if (arrow != nullptr && arrow->icon().isNull()) {
        arrow->installEventFilter(new PictureOnShow(arrow, bar));
    }
    return bar;
}
