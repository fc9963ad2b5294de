/*
 * Draws the pump characteristics chart in twips, either scaled into the widget or at its own size
 * as an image. draw sets one transform, a white ground, antialiasing and a font, then runs the
 * grid, title, axis, curve and optional results steps in that order at fixed twip positions.
 * Curves map test levels to x and speeds and flows to y through xLevel, yRpm and yFlow, all offset
 * by kOrigin. Chart data and settings are held by reference and read on each paint.
 */
#include "pump_chart.h"

#include <QPainter>
#include <algorithm>

#include "live_graph_widget.h"
#include "measure/flow.h"
#include "text/format.h"

namespace vrx::gui {
namespace {

// 6750 by 6500 twips is 450 by 433 pixels at 15 twips per pixel.
constexpr int kWidthTwips = 6750, kHeightTwips = 6500;
constexpr int kTwipsPerPixel = 15;
constexpr double kOrigin = 900; // every chart coordinate is shifted by this much

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// Level 0 sits at 900 twips and each level adds 300, so level 15 is at 5400.
double xLevel(int level) {
    return kOrigin + 300.0 * level;
}
// 0 RPM lands on the grid's bottom at 4500; 600 RPM is 396 twips higher, at 4104.
double yRpm(double rpm) {
    return kOrigin + 3600 - 0.66 * rpm;
}
// 0 LPM lands at 4500 and 22.5 LPM at 900, the grid's top.
double yFlow(double lpm) {
    return kOrigin + 3600 - 160 * lpm;
}

void text(QPainter& p, double x, double y, const QString& s) {
    // Text is placed by its top-left corner, as on the original picture.
    p.drawText(QPointF(x, y + p.fontMetrics().ascent()), s);
}

} // namespace

PumpChart::PumpChart(const PumpTestChart& chart, const Settings& settings, QWidget* parent)
    : QWidget(parent), m_chart(chart), m_settings(settings) {
    setAccessibleName("Pump characteristics chart");
    // Never smaller than the picture; a larger window draws it larger, the same in both directions.
    setMinimumSize(sizeHint());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize PumpChart::sizeHint() const {
    return {kWidthTwips / kTwipsPerPixel, kHeightTwips / kTwipsPerPixel};
}

QImage PumpChart::picture() const {
    QImage image(sizeHint(), QImage::Format_RGB32);
    QPainter p(&image);
    draw(p, image.rect());
    return image;
}

void PumpChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    draw(p, rect());
}

void PumpChart::draw(QPainter& p, const QRect& area) const {
    p.fillRect(area, Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    const QSize base = sizeHint();
    // The smaller ratio keeps the proportions: a 900 by 1000 area gives zoom 2 and leaves 134
    // pixels spare below, as only the width is centred.
    const double zoom = std::min(static_cast<double>(area.width()) / base.width(),
                                 static_cast<double>(area.height()) / base.height());
    p.translate((area.width() - base.width() * zoom) / 2, 0);
    p.scale(zoom / kTwipsPerPixel, zoom / kTwipsPerPixel);
    QFont font = p.font();
    font.setPointSizeF(8.0 * kTwipsPerPixel); // 8 points once the painter's scale applies
    p.setFont(font);
    drawGrid(p);
    drawTitle(p);
    drawAxisTexts(p);
    drawCurves(p);
    if (m_chart.resultsInPicture) drawResults(p);
}

void PumpChart::drawGrid(QPainter& p) const {
    p.setPen(QPen(QColor(0xE0, 0xE0, 0xE0), 0));
    // 17 verticals 300 twips apart, from 900 to 5700, and 19 horizontals 200 apart, from 900 to
    // 4500.
    for (int i = 0; i <= 16; ++i)
        p.drawLine(QPointF(900 + 300 * i, 901), QPointF(900 + 300 * i, 4500));
    for (int k = 0; k <= 18; ++k)
        p.drawLine(QPointF(901, 900 + 200 * k), QPointF(5700, 900 + 200 * k));
}

void PumpChart::drawTitle(QPainter& p) const {
    // Saved and restored so the bold title font and its pen do not carry into the axis texts.
    p.save();
    QFont title = p.font();
    title.setFamily("Arial");
    title.setBold(true);
    title.setPointSizeF(11.0 * kTwipsPerPixel);
    p.setFont(title);
    p.setPen(QColor(0x40, 0x40, 0x40));
    text(p, 2200, 200, "Pump Characteristics");
    p.restore();
}

void PumpChart::drawAxisTexts(QPainter& p) const {
    p.setPen(QColor(0x80, 0x80, 0x80));
    text(p, 900, 600, QString("Pump (RPM)") + QString(53, ' ') + "Flowmeter (LPM/GPM)");
    for (int i = 0; i <= 8; ++i) {
        // Nine rows from 22.5 down to 2.5 LPM, the last with two decimals, each beside its RPM
        // label at the same height.
        const double lpm = 22.5 - 2.5 * i;
        text(p, i == 8 ? 580 : 450, 800 + 400 * i, QString::fromStdString(formatWhole(5400 - 600 * i)));
        text(p, 5780, 800 + 400 * i,
             QString::fromStdString(formatFixed(lpm, i < 8 ? 1 : 2) + "/" +
                                    formatFixed(lpm / kLitresPerGallon, 2)));
    }
    for (int n = 0; n <= 15; ++n) {
        const QString label = n == 15 ? QString("15(Level)") : QString::number(n);
        // Two-digit level numbers start 50 twips left of the one-digit spacing: level 10 at 3850
        // rather than 3880.
        text(p, n < 10 ? 900 + 298 * n : 850 + 300 * n, 4500, label);
    }
}

void PumpChart::drawCurves(QPainter& p) const {
    const int pairs = testPairs(m_settings.sys.BoardType);
    // Curves run from the top level down to drawnFrom, stopping at level 1; a drawnFrom above
    // kTestLevels draws none.
    for (int level = kTestLevels; level >= m_chart.drawnFrom && level >= 1; --level) {
        // At the top level next equals level, so its two values join in a vertical stroke;
        // otherwise each stroke joins a level to the one above.
        const int next = level == kTestLevels ? level : level + 1;
        for (int k = 0; k < pairs; ++k) {
            const auto& rpm = m_chart.TestRpm[at(k)];
            const auto& flow = m_chart.TestFlow[at(k)];
            p.setPen(QPen(fromBgr(m_settings.pump.PumpColor[at(k)]), 30));
            p.drawLine(QPointF(xLevel(level), yRpm(rpm[at(level)])),
                       QPointF(xLevel(next), yRpm(rpm[at(level + 1)])));
            p.setPen(QPen(fromBgr(m_settings.pump.FlowColor[at(k)]), 30));
            p.drawLine(QPointF(xLevel(level), yFlow(flow[at(level)])),
                       QPointF(xLevel(next), yFlow(flow[at(level + 1)])));
        }
    }
    if (m_chart.drawnFrom > kTestLevels) return;
    p.setPen(fromBgr(m_settings.pump.PumpColor[0]));
    // 4300 is yRpm's base less 200, so P1 sits 200 twips above the curve's top-level value; F1
    // likewise.
    text(p, 5220, 4300 - 0.66 * m_chart.TestRpm[0][kTestLevels], "P1");
    p.setPen(fromBgr(m_settings.pump.FlowColor[0]));
    text(p, 5460, 4300 - 160 * m_chart.TestFlow[0][kTestLevels], "F1");
    // P2 and F2 appear only once the curves reach level 1 on a board with two pairs, beside the
    // level-1 values.
    if (m_chart.drawnFrom != 1 || pairs != 2) return;
    p.setPen(fromBgr(m_settings.pump.PumpColor[1]));
    text(p, 950, 4300 - 0.66 * m_chart.TestRpm[1][1], "P2");
    p.setPen(fromBgr(m_settings.pump.FlowColor[1]));
    text(p, 1190, 4300 - 160 * m_chart.TestFlow[1][1], "F2");
}

void PumpChart::drawResults(QPainter& p) const {
    p.setPen(QColor(0x80, 0x80, 0x80));
    const int pairs = testPairs(m_settings.sys.BoardType);
    for (int k = 0; k < pairs; ++k) {
        const int dx = 3000 * k;
        QFont bold = p.font();
        bold.setBold(true);
        p.save();
        p.setFont(bold);
        text(p, 600 + dx, 4800, k == 0 ? "[Main]" : "[Secondary]");
        p.restore();
        const QString gap(k == 0 ? 5 : 14, ' ');
        auto lab = [](const std::string& s) { return QString::fromStdString(s); };
        // LabPump and LabFlow hold high then low for each pair, at 2k and 2k+1.
        text(p, 700 + dx, 5100, "Pump     High  :" + gap + lab(m_chart.LabPump[at(2 * k)]));
        text(p, 1300 + dx, 5300, "Low  :" + gap + lab(m_chart.LabPump[at(2 * k + 1)]));
        text(p, 700 + dx, 5600, "Flowmeter");
        text(p, 1100 + dx, 5800, "Tubing(I.D.) :" + QString(5, ' ') + lab(m_chart.LabTub[at(k)]));
        text(p, 1100 + dx, 6000, "High  :   " + lab(m_chart.LabFlow[at(2 * k)]));
        text(p, 1100 + dx, 6200, "Low  :    " + lab(m_chart.LabFlow[at(2 * k + 1)]));
    }
}

} // namespace vrx::gui
