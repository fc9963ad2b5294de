/*
 * Draws a horizontal bar filled in proportion to value over maximum. Each paint copies a cached
 * picture of the whole widget: the frame, the fill and, when an ArtUnderlay is set, the window art
 * beneath it. Pictures are kept per fill width in m_pictures and reused in round-robin order. A
 * change of size, position, style, colour, alarm, pixel ratio or art drops them. Value and maximum
 * changes repaint only when the fill's pixel width changes.
 */
#include "bar_gauge.h"

#include "art_underlay.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace vrx::gui {

BarGauge::BarGauge(QWidget* parent) : QWidget(parent) {
    // Without an underlay the corners outside the rounded frame show what lies behind; setUnderlay
    // switches to opaque painting.
    setAttribute(Qt::WA_TranslucentBackground);
}

namespace {
constexpr int kInset = 2; // between the frame and the fill, each side
}

void BarGauge::setValue(int value) {
    if (value == m_value) return;
    m_value = value;
    refill();
}

void BarGauge::setMaximum(int maximum) {
    // A zero or negative maximum is ignored, and the last valid one is kept.
    if (maximum == m_maximum || maximum <= 0) return;
    m_maximum = maximum;
    refill();
}

int BarGauge::fillWidth() const {
    // Out-of-range values are clamped to empty or full. For a value of 30 of 100 on a 45-pixel
    // widget, inner = 45 - 1 - 4 = 40, and the fill is round(40 × 0.3) = 12.
    const double fraction = std::clamp(static_cast<double>(m_value) / m_maximum, 0.0, 1.0);
    const int inner = std::max(0, width() - 1 - 2 * kInset);
    return static_cast<int>(std::lround(inner * fraction));
}

void BarGauge::refill() {
    // Value changes that round to the same pixel width cost no repaint.
    if (fillWidth() != m_drawnFill) update();
}

void BarGauge::restyle() {
    m_pictures = {};
    update();
}

void BarGauge::resizeEvent(QResizeEvent* event) {
    // -1 matches no width, so the next value change after a resize repaints.
    m_drawnFill = -1;
    m_pictures = {};
    QWidget::resizeEvent(event);
}

void BarGauge::moveEvent(QMoveEvent* event) {
    m_pictures = {}; // another piece of the art lies under it now
    QWidget::moveEvent(event);
}

void BarGauge::setDisplayStyle(int style) {
    if (style == m_style) return;
    m_style = style;
    restyle();
}

void BarGauge::setUnderlay(const ArtUnderlay* underlay) {
    m_underlay = underlay;
    setAttribute(Qt::WA_OpaquePaintEvent, underlay != nullptr);
    restyle();
}

void BarGauge::setColor(const QColor& color) {
    m_color = color;
    restyle();
}

void BarGauge::setAlarm(bool alarm) {
    if (alarm == m_alarm) return;
    m_alarm = alarm;
    restyle();
}

void BarGauge::paintEvent(QPaintEvent*) {
    // Records the width painted, for refill's comparison.
    m_drawnFill = fillWidth();
    QPainter p(this);
    // Over the art the picture is the whole of the bar: copied, not blended.
    if (m_underlay != nullptr) p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawPixmap(0, 0, picture(m_drawnFill));
}

const QPixmap& BarGauge::picture(int fill) {
    const qreal dpr = devicePixelRatioF();
    const qint64 artKey = m_underlay != nullptr ? m_underlay->artKey() : 0;
    // New art or a new pixel ratio makes every kept picture stale.
    if (dpr != m_dpr || artKey != m_artKey) {
        m_pictures = {};
        m_dpr = dpr;
        m_artKey = artKey;
    }
    for (const Picture& kept : m_pictures)
        if (kept.fill == fill && !kept.pixmap.isNull()) return kept.pixmap;
    // On a miss, the slots are overwritten in turn, oldest first.
    Picture& made = m_pictures[m_nextPicture];
    m_nextPicture = (m_nextPicture + 1) % m_pictures.size();
    made.fill = fill;
    made.pixmap = QPixmap(size() * dpr);
    made.pixmap.setDevicePixelRatio(dpr);
    // The transparent start keeps the corners outside the frame see-through when there is no
    // underlay.
    made.pixmap.fill(Qt::transparent);
    QPainter p(&made.pixmap);
    if (m_underlay != nullptr) m_underlay->paint(p, *this);
    drawBar(p, fill);
    return made.pixmap;
}

void BarGauge::drawBar(QPainter& p, int fill) const {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // For a 16-pixel-high widget, the frame is 15 high and the corner radius is 6.
    const qreal radius = frame.height() / 2.5;
    p.setPen(QColor(70, 80, 92));
    p.setBrush(QColor(18, 22, 27));
    p.drawRoundedRect(frame, radius, radius);

    if (fill <= 0) return;
    QRectF area = frame.adjusted(kInset, kInset, -kInset, -kInset);
    // The width is the computed fill, not the full inner width, so the fill begins at the left
    // inset.
    area.setWidth(fill);
    const QColor color = m_alarm ? QColor(225, 40, 40) : m_color;
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    g.setColorAt(0, color.lighter(135));
    g.setColorAt(1, color.darker(120));
    p.setPen(Qt::NoPen);
    // Style 2 is segmented; any other style draws one rounded fill.
    if (m_style == 2) {
        // Segmented: blocks of equal width with small gaps.
        const qreal block = std::max<qreal>(4, area.height());
        for (qreal x = area.left(); x < area.right(); x += block + 2)
            p.fillRect(QRectF(x, area.top(), std::min(block, area.right() - x), area.height()), g);
        return;
    }
    QPainterPath path;
    path.addRoundedRect(area, radius * 0.7, radius * 0.7);
    p.fillPath(path, g);
}

} // namespace vrx::gui
