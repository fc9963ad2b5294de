/*
 * Builds a message box that deletes itself when closed, with a single-shot timer as its child that
 * finishes it as if OK were pressed.
 */
#include "timed_notice.h"

#include <QMessageBox>
#include <QTimer>

namespace vrx::gui {

QMessageBox* showTimedNotice(QWidget* parent, const QString& title, const QString& text, int ms,
                             std::function<void()> closed) {
    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    auto* timer = new QTimer(box);
    timer->setObjectName(QStringLiteral("closeTimer"));
    timer->setSingleShot(true);
    timer->setInterval(ms);
    // The timer is a child of the box, so it is deleted with the box and cannot fire after the box
    // is gone.
    QObject::connect(timer, &QTimer::timeout, box, [box] { box->done(QMessageBox::Ok); });
    // finished is emitted for OK and for the timer alike, which is why closed is hooked here
    // rather than to either one.
    QObject::connect(box, &QDialog::finished, box, [closed = std::move(closed)](int) {
        if (closed) closed();
    });
    box->open();
    timer->start();
    return box;
}

} // namespace vrx::gui
