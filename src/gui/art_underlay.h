#pragma once
// Readings that change every second sit on the window's static art. Drawn opaque, with their
// piece of the art painted under them first, they repaint alone; transparent, each change would
// also repaint the window behind them and every sibling it touches.
#include <QObject>
#include <QPixmap>

class QPainter;
class QWidget;

namespace vrx::gui {

class ArtUnderlay : public QObject {
public:
    // `art` is the window's picture at the window's coordinates; it may be redrawn later.
    ArtUnderlay(const QPixmap& art, QWidget& window);
    // Paints the widget's piece of the art with the widget's own painter, before anything else:
    // a widget using it is opaque (Qt::WA_OpaquePaintEvent).
    void paint(QPainter& painter, const QWidget& widget) const;
    // Changes whenever the art is drawn anew, so a picture made over it can tell it is stale.
    qint64 artKey() const { return m_art.cacheKey(); }

private:
    const QPixmap& m_art;
    QWidget& m_window;
};

} // namespace vrx::gui
