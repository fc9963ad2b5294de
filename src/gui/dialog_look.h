#pragma once
// What every dialog of the program shares: modal over its parent, topmost when the user keeps the
// program on top, and the settings dialogs' light background.
#include <QColor>
#include <QDialog>
#include <span>

class QPushButton;

namespace vrx::gui {

// The contrast two colours need for small text to be read (the usual 4.5 : 1).
inline constexpr double kReadableContrast = 4.5;
// Contrast of two colours, 1 (equal) .. 21 (black on white), from their relative luminance.
double contrastRatio(const QColor& a, const QColor& b);

void prepareModalDialog(QDialog& dialog, bool alwaysOnTop);
// The pale background of the settings dialogs, also under their buttons, with the desktop's text
// colours; none under a dark desktop theme, whose light texts it would wash out.
void paintSettingsBackground(QWidget& widget);
// Left and Right arrows along a row of buttons: the focus moves to the nearest enabled neighbour.
// True when a button of the row had the focus (the key is then used up).
bool walkButtonRow(std::span<QPushButton* const> row, bool forward);

} // namespace vrx::gui
