/*
 * Gives the uniform scale of the current size against the base size, and calls onResize after each
 * resize so the owner can place the children by scale().
 */
#include "scaled_area.h"

#include <algorithm>

namespace vrx::gui {

ScaledArea::ScaledArea(QSize base, QWidget* parent) : QWidget(parent), m_base(base) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

double ScaledArea::scale() const {
    if (m_base.isEmpty()) return 1.0;
    const double wide = static_cast<double>(width()) / m_base.width();
    const double high = static_cast<double>(height()) / m_base.height();
    // For example, a base of 400x300 at 600x300 gives min(1.5, 1.0) = 1.0; at 300x200 it gives
    // min(0.75, 0.67), which is raised to 0.8.
    return std::max(kSmallest, std::min(wide, high));
}

void ScaledArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (onResize) onResize();
}

} // namespace vrx::gui
