#pragma once
// A widget whose children are placed at a base size and scaled, the same in both directions, with
// the window around it: larger as it grows, and down to four fifths on a small screen.
#include <QWidget>
#include <functional>

namespace vrx::gui {

class ScaledArea : public QWidget {
    Q_OBJECT
public:
    ScaledArea(QSize base, QWidget* parent = nullptr);

    // How much larger than the base size the children are to be drawn (1 at the base size).
    double scale() const;
    // Called after every change of size, to place the children again.
    std::function<void()> onResize;

    QSize sizeHint() const override { return m_base; }
    QSize minimumSizeHint() const override { return m_base * kSmallest; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr double kSmallest = 0.8;
    QSize m_base;
};

} // namespace vrx::gui
