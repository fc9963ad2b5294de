#pragma once
#include <QString>
#include <functional>

class QMessageBox;
class QWidget;

namespace vrx::gui {

// An information box that closes itself after `ms` milliseconds, or earlier on its OK. It is
// opened without an event loop of its own, so the caller and every timer go on at once; `closed`
// runs once when the box goes, however it goes.
QMessageBox* showTimedNotice(QWidget* parent, const QString& title, const QString& text, int ms,
                             std::function<void()> closed);

} // namespace vrx::gui
