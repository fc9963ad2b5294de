#pragma once
// A stand-in login manager on a test's private bus: owns org.freedesktop.login1 and says when
// the computer goes to sleep and wakes.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QString>
#include <string>

namespace vrx::test {

// QtDBus delivers through an application's event loop; a test without one makes it here.
inline void ensureCoreApplication() {
    static int argc = 1;
    static char name[] = "vrx-test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

class StandInLogind {
public:
    // `owner` false: a connection that only claims to be the login manager, owning no name.
    StandInLogind(const std::string& address, const QString& connectionName, bool owner = true)
        : m_bus(QDBusConnection::connectToBus(QString::fromStdString(address), connectionName)),
          m_name(connectionName) {
        if (owner) m_owner = m_bus.registerService(QStringLiteral("org.freedesktop.login1"));
    }
    ~StandInLogind() {
        m_bus = QDBusConnection(QString());
        QDBusConnection::disconnectFromBus(m_name);
    }
    StandInLogind(const StandInLogind&) = delete;
    StandInLogind& operator=(const StandInLogind&) = delete;

    bool ownsName() const { return m_owner; }

    // Sent before the call returns: a round trip to the bus follows the signal, and the bus
    // handles one connection's messages in order.
    void prepareForSleep(bool sleeping) {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                         QStringLiteral("org.freedesktop.login1.Manager"),
                                                         QStringLiteral("PrepareForSleep"));
        signal << sleeping;
        m_bus.send(signal);
        m_bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus"));
    }

private:
    QDBusConnection m_bus;
    QString m_name;
    bool m_owner = false;
};

} // namespace vrx::test
