#pragma once

#include <QPainter>
#include <QStyle>
#include <QStyleOptionComplex>
#include <QWidget>

// Qt's raster engine splits a fill of 96 rows or more into parts for its thread pool and waits for
// them; for a scroll bar's narrow fills, the hand-offs cost more than the filling (about 1 ms in
// the reader's first frame). Drawn in bands of fewer rows, each band whole into a picture of its
// own, the fills stay on the painting thread.
//
// Draws a scroll bar as the style draws it, in bands, and the bands' pictures over the painter.
// False, with nothing drawn, for a bar no taller than a band, and where the bands could differ from
// the bar drawn straight: a painter that scales or does not draw over, a style that leaves a pixel
// of the bar uncovered.
bool DrawScrollBarInBands(const QStyle* style, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget);

