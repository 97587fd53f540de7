#pragma once

#include <QMenuBar>
#include <QProxyStyle>

// The application's style: the platform's own, except while NewMenuBar makes a menu bar, whose
// overflow arrow then gets its picture when the arrow is first shown. Made at once, the picture
// loads every image-format plug-in (JPEG's library with them) to read two small files, before the
// first page and for an arrow that a bar of two menus never shows.
class MenuBarStyle : public QProxyStyle {
public:
    explicit MenuBarStyle(QStyle* platformStyle);

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override;
};

// Wraps the application's style in a MenuBarStyle; once, before the first widget.
void UseMenuBarStyle();

// A menu bar whose overflow arrow is drawn as the style draws it, its picture made when it shows.
QMenuBar* NewMenuBar(QWidget* parent);
