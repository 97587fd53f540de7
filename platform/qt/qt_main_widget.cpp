#include "platform/qt/qt_main_widget.h"

#include <QCloseEvent>

#include "platform/qt/qt_window.h"
#include "platform/window_messages.h"

QtMainWidget::QtMainWidget(QtWindow* owner) : owner_(owner) {}

QtMainWidget::~QtMainWidget()
{
    delete owner_;
}

void QtMainWidget::resizeEvent(QResizeEvent*)
{
    owner_->LayOutChildren();
    Rect client = owner_->ClientRect();
    owner_->Send(MSG_SIZE, 0, MakeLong(static_cast<uint16_t>(client.right), static_cast<uint16_t>(client.bottom)));
    owner_->Invalidate();
}

void QtMainWidget::closeEvent(QCloseEvent* event)
{
    // Closing the window ends the reader as its Exit command does.
    event->ignore();
    owner_->Destroy();
}
