// Where the grid sits in the window and the zoom at which it fills the window.
#pragma once

#include <QPoint>
#include <QSize>

// The largest zoom, in eighths so that a cell stays whole pixels, at which a grid of this size
// (at 100 %) fits into room; no less than a quarter and no more than four times.
double FitZoom(QSize room, QSize grid);

// The top-left corner of a grid of this size (as shown) in a view: centred on each axis where
// the view is larger, never nearer the edge than margin.
QPoint CentredOrigin(QSize view, QSize grid, QPoint margin);
