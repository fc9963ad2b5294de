#include "dialog_look.h"

#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace vrx::gui {

namespace {

double relativeLuminance(const QColor& c) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void prepareModalDialog(QDialog& dialog, bool alwaysOnTop) {
    dialog.setModal(true);
    if (alwaysOnTop) dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

void paintSettingsBackground(QWidget& widget) {
    // The pale ground suits a light desktop only: where the desktop's own texts would be hard to
    // read on it (a dark theme), the dialog keeps the desktop's colours.
    const QColor background(0xF7, 0xF7, 0xEF);
    const QPalette desktop = QApplication::palette(&widget);
    for (const QPalette::ColorRole text : {QPalette::WindowText, QPalette::ButtonText})
        if (contrastRatio(desktop.color(QPalette::Active, text), background) < kReadableContrast) return;
    QPalette pal = widget.palette();
    // Each ground goes with its text, so the pair stays together whatever the style resolves later.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Window, background);
        pal.setColor(group, QPalette::Button, background);
        pal.setColor(group, QPalette::WindowText, desktop.color(group, QPalette::WindowText));
        pal.setColor(group, QPalette::ButtonText, desktop.color(group, QPalette::ButtonText));
    }
    widget.setPalette(pal);
    widget.setAutoFillBackground(true);
}

bool walkButtonRow(std::span<QPushButton* const> row, bool forward) {
    const int count = static_cast<int>(row.size());
    for (int i = 0; i < count; ++i) {
        if (!row[static_cast<std::size_t>(i)]->hasFocus()) continue;
        for (int j = forward ? i + 1 : i - 1; j >= 0 && j < count; j += forward ? 1 : -1) {
            QPushButton* next = row[static_cast<std::size_t>(j)];
            if (!next->isEnabled()) continue;
            next->setFocus();
            break;
        }
        return true;
    }
    return false;
}

} // namespace vrx::gui
