/*
 * Draws the log viewer's charts in twips through one routine, drawLogSurface, which both the
 * on-screen pane and the capture picture call. The capture paints the whole surface into an image
 * at a fixed 15 twips per pixel, then adds the time axis, the viewer's texts and the legend boxes,
 * laid out with the painter's own font metrics. LogChartWidget scales by its zoom over its twips
 * per pixel and shifts the surface by the viewer's top offset. It then adds the scale labels, the
 * cursor band and a backed time axis, and its mouse handlers pass pixel heights, turned into
 * twips, to whichever callbacks are set.
 */
#include "log_chart_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <vector>

#include "live_graph_widget.h"

namespace vrx::gui {
namespace {

constexpr int kCaptureTwipsPerPixel = 15;
constexpr int kCursorWidthTwips = 15;
const QColor kGridColor(0xC0, 0xC0, 0xC0);
const QColor kTextColor(0x40, 0x40, 0x40);
const QColor kCursorColor(0x80, 0x80, 0xFF); // &HFF8080 as BGR

void setTextFont(QPainter& p, int twipsPerPixel) {
    QFont font("Arial");
    font.setPointSizeF(8.0 * twipsPerPixel); // 8 points once the painter's scale applies
    p.setFont(font);
    p.setPen(kTextColor);
}

// Texts are placed by their top-left corner; backed ones get white behind them, so lines they
// lie over do not cross them.
void drawTexts(QPainter& p, const std::vector<PlacedText>& texts, bool backed = false) {
    const QFontMetrics fm = p.fontMetrics();
    for (const PlacedText& t : texts) {
        const QString text = QString::fromStdString(t.text);
        if (backed) p.fillRect(QRect(t.x, t.y, fm.horizontalAdvance(text), fm.height()), Qt::white);
        // Adding the ascent turns the top-left position into the baseline that drawText expects.
        p.drawText(QPoint(t.x, t.y + fm.ascent()), text);
    }
}

// The capture's measure: the painter's font, whose units are twips once its scale applies.
TextMeasure measureOf(const QPainter& p) {
    const QFontMetrics fm = p.fontMetrics();
    // The lambda holds its own copy of the metrics, so it keeps measuring with the font set at
    // this moment; the height is taken once.
    return {[fm](const std::string& s) { return fm.horizontalAdvance(QString::fromStdString(s)); }, fm.height()};
}

void drawGrid(QPainter& p, const LogViewer& viewer, LogChart chart) {
    // Width 0 is a cosmetic pen: one device pixel wide whatever the twips scale.
    p.setPen(QPen(kGridColor, 0));
    const std::vector<int> ys = horizontalGrid(chart);
    for (int y : ys)
        p.drawLine(kChartLeft, y, kChartLeft + kChartWidth + 20, y);
    for (int x : verticalGrid(viewer.GridStep()))
        p.drawLine(x, ys.front(), x, ys.back());
}

void drawChannels(QPainter& p, const LogViewer& viewer, LogChart chart) {
    const Recording* r = viewer.recording();
    if (!r) return;
    const ChannelRange range = chartChannels(chart);
    const int step = viewer.CursorStep();
    std::vector<QLine> segments;
    // One buffer, sized for a full log, is cleared and refilled for each channel.
    segments.reserve(static_cast<std::size_t>(r->LogLineLimit));
    for (int channel = range.first; channel < range.first + range.count; ++channel) {
        // Chart channels count from 1, the viewer's flags from 0.
        if (!viewer.shown(channel - 1)) continue;
        segments.clear();
        // A line after a missing one starts from the missing value's place, below the surface.
        int y = chartY(chart, r->value(channel, 1));
        for (int n = 1; n < r->LogLineLimit; ++n) {
            const double next = r->value(channel, n + 1);
            const int nextY = chartY(chart, next);
            // For values 40, missing, 42, the first segment is skipped but y still moves, so the
            // next one rises from the missing value's place to 42.
            if (next != kNoValue) segments.emplace_back(lineX(n, step), y, lineX(n + 1, step), nextY);
            y = nextY;
        }
        p.setPen(QPen(fromBgr(viewer.lineColor(channel - 1)), 0));
        p.drawLines(segments.data(), static_cast<int>(segments.size()));
    }
}

} // namespace

void drawLogSurface(QPainter& p, const LogViewer& viewer, LogChart chart) {
    p.fillRect(QRect(0, 0, kSurfaceWidthTwips, kSurfaceHeightTwips), Qt::white);
    drawGrid(p, viewer, chart);
    drawChannels(p, viewer, chart);
}

QImage renderCapture(const LogViewer& viewer, LogChart chart) {
    QImage image(kCaptureWidthTwips / kCaptureTwipsPerPixel, kCaptureHeightTwips / kCaptureTwipsPerPixel,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(1.0 / kCaptureTwipsPerPixel, 1.0 / kCaptureTwipsPerPixel);
    drawLogSurface(p, viewer, chart);
    // The font is set before measureOf, so the widths that lay out texts and legend match what is
    // drawn.
    setTextFont(p, kCaptureTwipsPerPixel);
    drawTexts(p, timeAxisTexts(viewer.lineLimit()));
    const TextMeasure measure = measureOf(p);
    drawTexts(p, viewer.captureTexts(chart, measure));
    for (const LegendBox& b : viewer.captureLegend(chart, measure)) {
        const QRect box(b.x, b.y, b.width, b.height);
        if (b.filled)
            p.fillRect(box, fromBgr(b.color));
        else {
            p.setPen(QPen(fromBgr(b.color), 0));
            p.setBrush(Qt::NoBrush);
            p.drawRect(box);
        }
    }
    return image;
}

LogChartWidget::LogChartWidget(const LogViewer& viewer, LogChart chart, int twipsPerPixel, QWidget* parent)
    : QWidget(parent), m_viewer(viewer), m_chart(chart), m_tpp(twipsPerPixel > 0 ? twipsPerPixel : 15) {
    // Indexed by the LogChart value, so this order must follow the enum's.
    static const char* names[] = {"Temperature chart", "Fan chart", "Pump chart", "Flow meter chart"};
    setAccessibleName(names[static_cast<int>(chart)]);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LogChartWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The chart's own width is grey under the surface; what lies right of it only carries the
    // right-hand scale, on the window's colour.
    const int chartWidth = static_cast<int>(kSurfaceWidthTwips * m_zoom / m_tpp);
    p.fillRect(QRect(0, 0, chartWidth, height()), QColor(0xC0, 0xC0, 0xC0));
    p.fillRect(QRect(chartWidth, 0, width() - chartWidth, height()), palette().color(QPalette::Window));
    p.scale(m_zoom / m_tpp, m_zoom / m_tpp);
    const int top = m_viewer.top(m_chart);
    // Translated after scaling, so top is in twips.
    p.translate(0, top);
    drawLogSurface(p, m_viewer, m_chart);
    setTextFont(p, m_tpp);
    // The screen's scale follows the unit buttons; the chart itself never changes.
    const ViewUnits u = m_viewer.units();
    drawTexts(p, scaleLabels(m_chart, u.temp, u.flowLpm));
    const int x = cursorX(m_viewer.position(), m_viewer.lineLimit());
    // 15 twips is one pixel at zoom 1 and 15 twips per pixel; the band spans the surface's full
    // height.
    p.fillRect(QRect(x, 0, kCursorWidthTwips, kSurfaceHeightTwips), kCursorColor);
    const int axisY = timeAxisY(top, toTwips(height()), p.fontMetrics().height());
    drawTexts(p, timeAxisTexts(m_viewer.lineLimit(), axisY), true);
}

void LogChartWidget::setZoom(double zoom) {
    // A zero or negative zoom is ignored, as toTwips divides by it; an unchanged zoom skips the
    // repaint.
    if (zoom == m_zoom || zoom <= 0) return;
    m_zoom = zoom;
    update();
}

int LogChartWidget::toTwips(qreal y) const {
    // Pixels to twips, truncated: y 100 at 15 twips per pixel and zoom 1.5 gives 1000. The scroll
    // offset is not added.
    return static_cast<int>(y * m_tpp / m_zoom);
}

void LogChartWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && onPress) onPress(toTwips(event->position().y()));
}

void LogChartWidget::mouseMoveEvent(QMouseEvent* event) {
    // A move event carries no single button, so the held buttons are tested.
    if ((event->buttons() & Qt::LeftButton) && onDrag) onDrag(toTwips(event->position().y()));
}

void LogChartWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && onRelease) onRelease();
}

void LogChartWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && onDoubleClick) onDoubleClick();
}

} // namespace vrx::gui
