#pragma once

#include <QWidget>

class QtWindow;

// The top-level widget of a QtWindow: holds its client area and bars, lays them out when it is
// resized and turns closing into the window's destruction.
class QtMainWidget : public QWidget {
public:
    explicit QtMainWidget(QtWindow* owner);
    ~QtMainWidget() override;

    QtWindow* owner() const { return owner_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QtWindow* owner_;
};
