#include "qt_tray.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <optional>

namespace vrx::gui {

namespace {

struct DropColours {
    QColor light, dark, outline;
};
constexpr int kIconSize = 64;

// A drop of coolant, the program's picture, in the given colours.
QPixmap dropPixmap(const DropColours& c) {
    QPixmap pix(kIconSize, kIconSize);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(26, 22), 40);
    g.setColorAt(0, c.light);
    g.setColorAt(1, c.dark);
    p.setBrush(g);
    p.setPen(QPen(c.outline, 2));
    QPainterPath drop;
    drop.moveTo(32, 4);
    drop.cubicTo(44, 22, 54, 32, 54, 42);
    drop.arcTo(QRectF(10, 20, 44, 42), 0, -180);
    drop.cubicTo(10, 32, 20, 22, 32, 4);
    p.drawPath(drop);
    return pix;
}

QPixmap stateDrop(TrayState state) {
    switch (state) {
    case TrayState::Alarm: {
        QPixmap pix = dropPixmap({QColor(255, 120, 100), QColor(190, 0, 0), QColor(90, 0, 0)});
        // An exclamation mark, so the state does not rest on colour alone.
        QPainter p(&pix);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(28, 22, 8, 22), 3, 3);
        p.drawEllipse(QRectF(28, 47, 8, 8));
        return pix;
    }
    case TrayState::NoController: return dropPixmap({QColor(215, 215, 215), QColor(125, 125, 125), QColor(80, 80, 80)});
    case TrayState::Normal: break;
    }
    return programIcon().pixmap(kIconSize, kIconSize);
}

// A red dot ringed in white at the lower right corner while recording.
void addRecordingMark(QPixmap& pix) {
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(QColor(220, 0, 0));
    p.drawEllipse(QRectF(kIconSize - 25, kIconSize - 25, 22, 22));
}

} // namespace

QIcon programIcon() {
    const QPixmap pix = dropPixmap({QColor(120, 200, 255), QColor(20, 80, 150), QColor(10, 40, 80)});
    // Installed, the icon theme holds the program's icon in every size; the drawn one serves a
    // program run from its build folder.
    return QIcon::fromTheme("vrx", QIcon(pix));
}

QIcon trayLookIcon(const TrayLook& look) {
    if (look.state == TrayState::Normal && !look.recording) return programIcon();
    QPixmap pix = stateDrop(look.state);
    if (look.recording) addRecordingMark(pix);
    return QIcon(pix);
}

namespace {

std::optional<TrayClick> clickOf(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::Trigger: return TrayClick::Single;
    case QSystemTrayIcon::DoubleClick: return TrayClick::Double;
    case QSystemTrayIcon::Context: return TrayClick::Right;
    case QSystemTrayIcon::MiddleClick: return TrayClick::Middle;
    default: return std::nullopt;
    }
}

} // namespace

QtTray::QtTray(QObject* parent) : QObject(parent) {
    m_icon.setIcon(programIcon());
    m_menu.setTitle("TopMenu");
    // Items are named for screen readers by their captions (without the mnemonic marker).
    m_menu.setAccessibleName("Notification area menu");
    for (int i = 0; i < tray_item::Count; ++i) {
        QAction* action = m_menu.addAction(QString());
        connect(action, &QAction::triggered, this, [this, i] { emit menuItemChosen(i); });
        m_actions[static_cast<std::size_t>(i)] = action;
    }
    m_icon.setContextMenu(&m_menu);
    connect(&m_menu, &QMenu::aboutToShow, this, &QtTray::menuAboutToShow);
    connect(&m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        const auto click = clickOf(reason);
        if (!click) return;
        if (*click == TrayClick::Single || *click == TrayClick::Double) emit doubleClicked();
        emit clicked(*click);
    });
}

void QtTray::setMenuItems(const std::array<TrayMenuItem, tray_item::Count>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TrayMenuItem& item = items[i];
        QAction* action = m_actions[i];
        action->setSeparator(item.separator());
        if (item.separator()) continue;
        const QString caption = QString::fromStdString(item.caption);
        if (action->text() != caption) action->setText(caption);
        action->setCheckable(item.checkable);
        action->setChecked(item.checked);
        action->setEnabled(item.enabled);
    }
}

void QtTray::setLook(const TrayLook& look) {
    if (m_look == look) return;
    m_look = look;
    m_icon.setIcon(trayLookIcon(look));
}

void QtTray::add() { m_icon.show(); }
void QtTray::remove() { m_icon.hide(); }

bool QtTray::available() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

void QtTray::showBalloon(const std::string& text, const std::string& title, BalloonIcon icon, int displayMs) {
    m_icon.showMessage(QString::fromStdString(title), QString::fromStdString(text),
                       icon == BalloonIcon::Warning ? QSystemTrayIcon::Warning : QSystemTrayIcon::Information,
                       displayMs);
}

void QtTray::hideBalloon() {
    // There is no call to take a message down early; the display time given with it ends it.
}

void QtTray::setToolTip(const std::string& text) {
    // Tool tips break lines at LF; a CR would show as a stray mark on some desktops.
    m_icon.setToolTip(QString::fromStdString(text).remove(QLatin1Char('\r')));
}

} // namespace vrx::gui
