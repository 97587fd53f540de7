#include "platform/qt/qt_main_widget.h"

#include <QCloseEvent>

#include "platform/qt/qt_window.h"

QtMainWidget::QtMainWidget(QtWindow* owner) : owner_(owner) {}

QtMainWidget::~QtMainWidget()
{
    delete owner_;
}

void QtMainWidget::resizeEvent(QResizeEvent*)
{
    owner_->LayOutFrame();
    owner_->DeliverSize();
    owner_->Invalidate();
}

void QtMainWidget::closeEvent(QCloseEvent* event)
{
    // Closing the window ends the reader as its Exit command does.
    event->ignore();
    owner_->Destroy();
}
