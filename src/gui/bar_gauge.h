#pragma once
#include <QColor>
#include <QWidget>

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

private:
    // Width of the filled part in whole pixels. Readings jitter by a unit or two every second;
    // the bar repaints only when that moves its edge, not on every new value.
    int fillWidth() const;
    void refill();

    const ArtUnderlay* m_underlay = nullptr;
    int m_value = 0;
    int m_drawnFill = -1;
    int m_maximum = 100;
    int m_style = 1;
    bool m_alarm = false;
    QColor m_color{64, 170, 230};
};

} // namespace vrx::gui
