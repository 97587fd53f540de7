#pragma once

#include <QMenuBar>
#include <QProxyStyle>

// The application's style: the platform's own, drawn and pictured the same, with two changes to
// what it costs.
// - While NewMenuBar makes a menu bar, the bar's overflow arrow gets no picture; it gets its
//   picture when the arrow is first shown. Made at once, the picture loads every image-format
//   plug-in (JPEG's library with them) to read two small files, before the first page and for an
//   arrow that a bar of two menus never shows.
// - Scroll bars are drawn in bands (DrawScrollBarInBands), a cheaper way to the same pixels.
class AppStyle : public QProxyStyle {
public:
    explicit AppStyle(QStyle* platformStyle);

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
};

// Wraps the application's style in an AppStyle; once, before the first widget.
void UseAppStyle();

// A menu bar whose overflow arrow is drawn as the style draws it, its picture made when it shows.
QMenuBar* NewMenuBar(QWidget* parent);
