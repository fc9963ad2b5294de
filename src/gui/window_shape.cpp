/*
 * Builds the window mask as the union of two crossed rectangles and four corner ellipses. It
 * paints the rounded ground with an antialiased path after clearing the whole area to transparent.
 */
#include "window_shape.h"

#include <QPainterPath>
#include <algorithm>

namespace vrx::gui {

namespace {

QRegion roundedRegion(QRect r, int corner) {
    const int w = r.width(), h = r.height();
    // For a 100x80 rectangle with corner 16, one band spans x 8 to 92 at full height and the other
    // y 8 to 72 at full width; ellipses 16 across fill the four corners.
    QRegion shape = QRegion(r.x() + corner / 2, r.y(), w - corner, h)
                        .united(QRegion(r.x(), r.y() + corner / 2, w, h - corner));
    for (const QPoint& c :
         {QPoint(0, 0), QPoint(w - corner, 0), QPoint(0, h - corner), QPoint(w - corner, h - corner)})
        shape = shape.united(QRegion(r.x() + c.x(), r.y() + c.y(), corner, corner, QRegion::Ellipse));
    return shape.intersected(r);
}

} // namespace

QRegion roundedWindowMask(QSize size, int corner) {
    // Rounder by a little than the painted shape, so the painted edge's soft pixels lie inside.
    return roundedRegion(QRect(QPoint(0, 0), size), std::max(0, corner - 4));
}

void paintRoundedWindow(QPainter& p, QSize size, int corner, const QBrush& ground) {
    p.save();
    // Source mode writes the transparent pixels outright; under SourceOver a transparent fill
    // would leave the old contents in the corners.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRect(QPoint(0, 0), size), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    QPainterPath path;
    // The radius is half of corner, so corner is the arc's diameter, as it is for the mask's
    // ellipses.
    path.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), corner / 2.0, corner / 2.0);
    p.drawPath(path);
    p.restore();
}

} // namespace vrx::gui
