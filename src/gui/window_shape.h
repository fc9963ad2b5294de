#pragma once
// The main window's rounded shape. Where the desktop composes windows the corners are painted
// with smooth (antialiased) edges on a transparent ground, at any scale; the mask, one pixel
// outside the painted shape, cuts the corners where it does not.
#include <QPainter>
#include <QRegion>

namespace vrx::gui {

// The window's mask: a rectangle of `size` with rounded corners a little inside those painted
// for a corner `corner` pixels across.
QRegion roundedWindowMask(QSize size, int corner);

// Fills the rounded shape with `ground` (the window's art), antialiased, leaving the corners clear.
void paintRoundedWindow(QPainter& p, QSize size, int corner, const QBrush& ground);

} // namespace vrx::gui
