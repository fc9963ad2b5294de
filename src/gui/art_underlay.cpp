#include "art_underlay.h"

#include <QPainter>
#include <QWidget>

namespace vrx::gui {

ArtUnderlay::ArtUnderlay(const QPixmap& art, QWidget& window)
    : QObject(&window), m_art(art), m_window(window) {}

void ArtUnderlay::paint(QPainter& painter, const QWidget& widget) const {
    if (m_art.isNull()) return;
    const QPainter::CompositionMode mode = painter.compositionMode();
    // A straight copy: the widget is opaque, so there is nothing under it to blend with.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(widget.rect(), m_art, QRect(widget.mapTo(&m_window, QPoint(0, 0)), widget.size()));
    painter.setCompositionMode(mode);
}

} // namespace vrx::gui
