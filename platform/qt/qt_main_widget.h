#pragma once

#include <QWidget>

class QtWindow;

// The widget of a QtWindow: paints the backing image and turns Qt's events into messages.
class QtMainWidget : public QWidget {
public:
    explicit QtMainWidget(QtWindow* owner);
    ~QtMainWidget() override;

    QtWindow* owner() const { return owner_; }

    QImage backing;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QtWindow* owner_;
};
