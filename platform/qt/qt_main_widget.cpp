#include "platform/qt/qt_main_widget.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/qt_key_map.h"
#include "platform/qt/qt_window.h"
#include "platform/window_messages.h"

QtMainWidget::QtMainWidget(QtWindow* owner) : owner_(owner)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

QtMainWidget::~QtMainWidget()
{
    delete owner_;
}

void QtMainWidget::paintEvent(QPaintEvent*)
{
    if (owner_->invalid()) {
        owner_->DeliverPaint();
    }
    QPainter painter(this);
    painter.drawImage(0, 0, backing);
}

void QtMainWidget::resizeEvent(QResizeEvent*)
{
    owner_->LayOutChildren();
    Rect client = owner_->ClientRect();
    owner_->Send(MSG_SIZE, 0, MakeLong(static_cast<uint16_t>(client.right), static_cast<uint16_t>(client.bottom)));
    owner_->Invalidate();
}

void QtMainWidget::keyPressEvent(QKeyEvent* event)
{
    unsigned key = VirtualKeyFromQtKey(event->key());
    if (key == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    owner_->Send(MSG_KEY_DOWN, key, 0);
}

void QtMainWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    QPoint at = event->position().toPoint();
    owner_->Send(MSG_LBUTTON_DOWN, 0, MakeLong(static_cast<uint16_t>(at.x()), static_cast<uint16_t>(at.y())));
}

void QtMainWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        owner_->Send(MSG_ACTIVATE, isActiveWindow() ? WA_ACTIVE : WA_INACTIVE, 0);
    }
    QWidget::changeEvent(event);
}

void QtMainWidget::closeEvent(QCloseEvent* event)
{
    // Closing the window ends the reader as its Exit command does.
    event->ignore();
    owner_->Destroy();
}
