#pragma once
// Follows the login manager's PrepareForSleep(bool) signal on the system bus: true as the computer
// goes to sleep, false once it has woken. Widget-free, so a program without windows can use it.
#include <QDBusConnection>
#include <QObject>
#include <QString>

namespace vrx {

class SleepWatch : public QObject {
    Q_OBJECT
public:
    explicit SleepWatch(const QDBusConnection& bus = QDBusConnection::systemBus(), QObject* parent = nullptr);

    // Why the signal cannot be followed (no system bus, for instance); empty while watching.
    const QString& unavailableReason() const { return m_unavailable; }

signals:
    void goingToSleep();
    void resumed();

private slots:
    void prepareForSleep(bool sleeping);

private:
    QString m_unavailable;
};

} // namespace vrx
