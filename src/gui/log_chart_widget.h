#pragma once
// One chart of the log viewer: a grey pane showing part of a tall drawing surface, scrolled by
// dragging, with the cursor line. The surface is drawn by drawLogSurface, which the capture uses
// too, so the pictures show exactly what the screen shows.
#include <QImage>
#include <QWidget>
#include <functional>

#include "recording/log_viewer.h"

namespace vrx::gui {

inline constexpr int kSurfaceWidthTwips = 8085;
inline constexpr int kSurfaceHeightTwips = 7700;

// The surface of one chart in twips (the painter scaled to twips): white ground, grid and the
// lines of the ticked channels.
void drawLogSurface(QPainter& p, const LogViewer& viewer, LogChart chart);

// A capture picture: the whole surface with the time axis, the scale, the file's details and the
// legend laid out for the measured texts.
QImage renderCapture(const LogViewer& viewer, LogChart chart);

class LogChartWidget : public QWidget {
    Q_OBJECT
public:
    LogChartWidget(const LogViewer& viewer, LogChart chart, int twipsPerPixel, QWidget* parent = nullptr);

    LogChart chart() const { return m_chart; }
    // How much larger than at the screen's own size the surface is drawn (the window grew).
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }
    // Drags and double clicks, in twips from the pane's top.
    std::function<void(int yTwips)> onPress;
    std::function<void(int yTwips)> onDrag;
    std::function<void()> onRelease;
    std::function<void()> onDoubleClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int toTwips(qreal y) const;

    const LogViewer& m_viewer;
    LogChart m_chart;
    int m_tpp;
    double m_zoom = 1.0;
};

} // namespace vrx::gui
