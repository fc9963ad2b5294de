/*
 * Sends each notice as an asynchronous Notify call and keeps, for each caller key, the id the
 * service returns, so the next Notify under that key replaces the shown notification. While a
 * Notify is unanswered, show() and close() only record the latest request in the key's Slot;
 * answered() then stores the id and either closes it or sends the queued notice. The constructor
 * asks the service once for its capabilities, to learn whether bodies are read as markup. Nothing
 * waits for an answer, and nothing is sent without a connected bus.
 */
#include "dbus_desktop_notifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace vrx {

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

QDBusMessage call(const QString& method) { return QDBusMessage::createMethodCall(kService, kPath, kInterface, method); }
} // namespace

DBusDesktopNotifier::DBusDesktopNotifier(const QDBusConnection& bus, QObject* parent) : QObject(parent), m_bus(bus) {
    if (!m_bus.isConnected()) return;
    // On an error or timeout m_markup stays true, so bodies go on being escaped.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call(QStringLiteral("GetCapabilities")), kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<QStringList> reply = *w;
        if (reply.isValid()) m_markup = reply.value().contains(QStringLiteral("body-markup"));
        w->deleteLater();
    });
}

uint DBusDesktopNotifier::shownId(int key) const {
    const auto it = m_slots.find(key);
    // find() does not create a slot, unlike show() and close(), so asking about an unknown key
    // leaves the map unchanged.
    return it == m_slots.end() ? 0 : it->second.id;
}

QString DBusDesktopNotifier::bodyText(const std::string& body) const {
    const QString text = QString::fromStdString(body);
    // A channel named "A&B" must not be read as markup.
    return m_markup ? text.toHtmlEscaped() : text;
}

void DBusDesktopNotifier::show(int key, const Notice& notice) {
    if (!m_bus.isConnected()) return;
    Slot& slot = m_slots[key];
    if (slot.waiting) {
        slot.queued = notice;
        // A newer show cancels a close asked for meanwhile, and close() does the reverse, so at
        // most one of the two is pending.
        slot.closeQueued = false;
        return;
    }
    notify(key, notice);
}

void DBusDesktopNotifier::close(int key) {
    // operator[] creates an empty slot for an unknown key; its id of 0 makes closeId() send
    // nothing.
    Slot& slot = m_slots[key];
    if (slot.waiting) {
        slot.queued.reset();
        slot.closeQueued = true;
        return;
    }
    closeId(slot.id);
    slot.id = 0;
}

void DBusDesktopNotifier::notify(int key, const Notice& notice) {
    Slot& slot = m_slots[key];
    const bool critical = notice.urgency == NoticeUrgency::Critical;
    QVariantMap hints;
    // The specification types the urgency hint as a byte, hence the uchar.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(static_cast<uchar>(notice.urgency)));
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("vrx"));
    QDBusMessage message = call(QStringLiteral("Notify"));
    // An id of 0 asks for a new notification; a nonzero id asks the service to replace that one in
    // place.
    message << QStringLiteral("vrx") << slot.id
            << (critical ? QStringLiteral("dialog-warning") : QStringLiteral("dialog-information"))
            << QString::fromStdString(notice.summary) << bodyText(notice.body) << QStringList() << hints
            // A critical notice stays until it is replaced, closed or dismissed; others as the
            // desktop times them.
            << (critical ? 0 : -1);
    slot.waiting = true;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, key](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<uint> reply = *w;
        // After an error or timeout the previous id is kept, so a queued notice still replaces the
        // notification last shown.
        answered(key, reply.isValid() ? std::optional<uint>(reply.value()) : std::nullopt);
        w->deleteLater();
    });
}

void DBusDesktopNotifier::answered(int key, std::optional<uint> id) {
    Slot& slot = m_slots[key];
    slot.waiting = false;
    if (id) slot.id = *id;
    // A pending close wins; the queued notice is then always empty, since close() cleared it.
    if (slot.closeQueued) {
        slot.closeQueued = false;
        closeId(slot.id);
        slot.id = 0;
    } else if (slot.queued) {
        const Notice next = *slot.queued;
        slot.queued.reset();
        notify(key, next);
    }
}

void DBusDesktopNotifier::closeId(uint id) {
    if (id == 0 || !m_bus.isConnected()) return;
    QDBusMessage message = call(QStringLiteral("CloseNotification"));
    message << id;
    // Nothing waits for the answer; the call is dropped when it fails.
    m_bus.asyncCall(message, kCallTimeoutMs);
}

} // namespace vrx
