/*
 * Builds the desktop-notification chain: a bus connection, a notifier on it, and alert rules
 * reading program and safety state. The alerts are handed to the program until destruction
 * detaches them and closes any private connection.
 */
#include "alerts_wiring.h"

namespace vrx {

namespace {
QString connectionNameFor(const std::string& busAddress) {
    if (busAddress.empty()) return {};
    static int count = 0;
    return QStringLiteral("vrx-notifications-%1").arg(++count);
}

QDBusConnection busFor(const std::string& busAddress, const QString& name) {
    if (busAddress.empty()) return QDBusConnection::sessionBus();
    return QDBusConnection::connectToBus(QString::fromStdString(busAddress), name);
}
} // namespace

// m_connectionName must stay declared before m_notifier, because busFor reads it while the
// notifier is being initialised.
AlertsWiring::AlertsWiring(MainProgram& program, SafetyWiring& safety, const std::string& busAddress)
    : m_program(program), m_connectionName(connectionNameFor(busAddress)), m_notifier(busFor(busAddress, m_connectionName)),
      m_alerts(program.settings(), program.state(), safety.state(), safety.shutdown().countdown(), m_notifier) {
    program.attachDesktopAlerts(&m_alerts);
}

AlertsWiring::~AlertsWiring() {
    m_program.attachDesktopAlerts(nullptr);
    if (!m_connectionName.isEmpty()) QDBusConnection::disconnectFromBus(m_connectionName);
}

} // namespace vrx
