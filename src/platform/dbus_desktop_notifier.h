#pragma once
// Desktop notifications through the freedesktop notification service on the session bus
// (org.freedesktop.Notifications). Every call is asynchronous: with no service, or one that does
// not answer, the timers that raise notifications never wait.
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <map>
#include <optional>

#include "iface/desktop_notifier.h"

namespace vrx {

class DBusDesktopNotifier : public QObject, public DesktopNotifier {
public:
    // A service that has not answered within this time is taken as gone.
    static constexpr int kCallTimeoutMs = 5000;

    explicit DBusDesktopNotifier(const QDBusConnection& bus = QDBusConnection::sessionBus(),
                                 QObject* parent = nullptr);

    void show(int key, const Notice& notice) override;
    void close(int key) override;

    // The service's id of the notification shown under the key, 0 for none (for tests).
    uint shownId(int key) const;

private:
    // One key's notification. The service gives its id in the answer to Notify, and a replacement
    // needs that id: what is asked meanwhile waits for the answer, the latest request only.
    struct Slot {
        uint id = 0;
        bool waiting = false;
        std::optional<Notice> queued;
        bool closeQueued = false;
    };
    void notify(int key, const Notice& notice);
    void answered(int key, std::optional<uint> id);
    void closeId(uint id);
    QString bodyText(const std::string& body) const;

    QDBusConnection m_bus;
    std::map<int, Slot> m_slots;
    bool m_markup = true; // until the service says otherwise: most render body markup
};

} // namespace vrx
