#pragma once
#include <QColor>
#include <QPixmap>
#include <QWidget>
#include <array>

namespace vrx::gui {

class ArtUnderlay;

// A horizontal bar gauge: a value out of a maximum, in one of two display styles.
class BarGauge : public QWidget {
    Q_OBJECT
public:
    explicit BarGauge(QWidget* parent = nullptr);
    void setValue(int value);
    int value() const { return m_value; }
    void setMaximum(int maximum);
    int maximum() const { return m_maximum; }
    // 1 = solid fill, 2 = segmented fill.
    void setDisplayStyle(int style);
    int displayStyle() const { return m_style; }
    void setColor(const QColor& color);
    // An alarm fills the bar in red, whatever its colour.
    void setAlarm(bool alarm);
    bool alarm() const { return m_alarm; }
    // Drawn opaque over the window's art (null: transparent).
    void setUnderlay(const ArtUnderlay* underlay);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // Width of the filled part in whole pixels. Readings jitter by a unit or two every second;
    // the bar repaints only when that moves its edge, not on every new value.
    int fillWidth() const;
    void refill();
    // A changed look, place or size: the kept pictures no longer show the bar.
    void restyle();
    // The whole bar, art under it included, at a fill width: kept for the last few widths, which
    // an edge jittering by a pixel keeps returning to, so most repaints are one copy.
    const QPixmap& picture(int fill);
    void drawBar(QPainter& p, int fill) const;

    struct Picture {
        int fill = -1;
        QPixmap pixmap;
    };
    std::array<Picture, 4> m_pictures{};
    std::size_t m_nextPicture = 0;
    qint64 m_artKey = 0;
    qreal m_dpr = 0;
    const ArtUnderlay* m_underlay = nullptr;
    int m_value = 0;
    int m_drawnFill = -1;
    int m_maximum = 100;
    int m_style = 1;
    bool m_alarm = false;
    QColor m_color{64, 170, 230};
};

} // namespace vrx::gui
