/*
 * Follows login1's PrepareForSleep signal on the given bus and turns its argument into
 * goingToSleep() or resumed(). When the bus is not connected or the subscription fails, the reason
 * is kept in m_unavailable and neither signal is ever emitted.
 */
#include "sleep_watch.h"

#include <QDBusError>

namespace vrx {

SleepWatch::SleepWatch(const QDBusConnection& bus, QObject* parent) : QObject(parent) {
    QDBusConnection connection(bus);
    if (!connection.isConnected()) {
        const QDBusError error = connection.lastError();
        m_unavailable = QStringLiteral("no system bus") +
                        (error.isValid() ? QStringLiteral(" (") + error.message() + QStringLiteral(")") : QString());
        return;
    }
    // Only the login manager itself may say the computer slept.
    if (!connection.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
                            this, SLOT(prepareForSleep(bool))))
        m_unavailable = QStringLiteral("the sleep signal cannot be followed (") + connection.lastError().message() +
                        QStringLiteral(")");
}

void SleepWatch::prepareForSleep(bool sleeping) {
    // login1 sends true before suspending and false after waking.
    if (sleeping)
        emit goingToSleep();
    else
        emit resumed();
}

} // namespace vrx
