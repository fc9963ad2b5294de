#pragma once
// Wires desktop notifications into the program: the rules of what is notified follow each alarm
// check, and reach the desktop through the notification service on the session bus.
#include <QDBusConnection>
#include <QString>
#include <string>

#include "app/main_program.h"
#include "dbus_desktop_notifier.h"
#include "safety_wiring.h"
#include "shell/desktop_alerts.h"

namespace vrx {

class AlertsWiring {
public:
    // busAddress: a D-Bus address to use instead of the session bus ("" for the session bus).
    AlertsWiring(MainProgram& program, SafetyWiring& safety, const std::string& busAddress = {});
    ~AlertsWiring();
    AlertsWiring(const AlertsWiring&) = delete;
    AlertsWiring& operator=(const AlertsWiring&) = delete;

    DesktopAlerts& alerts() { return m_alerts; }
    DBusDesktopNotifier& notifier() { return m_notifier; }

private:
    MainProgram& m_program;
    QString m_connectionName; // a private connection of ours, closed with us; "" for the session bus
    DBusDesktopNotifier m_notifier;
    DesktopAlerts m_alerts;
};

} // namespace vrx
