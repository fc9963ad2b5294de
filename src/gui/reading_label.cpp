#include "reading_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>
#include <QStyle>

#include "art_underlay.h"

namespace vrx::gui {

namespace {

// Read like a label: static text whose name is what it shows, or its spoken name.
class ReadingAccessible : public QAccessibleWidget {
public:
    explicit ReadingAccessible(ReadingLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<const ReadingLabel*>(widget())->spokenName();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* readingAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("vrx::gui::ReadingLabel") && object != nullptr && object->isWidgetType())
        return new ReadingAccessible(static_cast<ReadingLabel*>(object));
    return nullptr;
}

} // namespace

ReadingLabel::ReadingLabel(QWidget* parent) : QWidget(parent) {
    static const bool factoryInstalled = (QAccessible::installFactory(readingAccessible), true);
    (void)factoryInstalled;
}

void ReadingLabel::setText(const QString& text) {
    if (text == m_text) return;
    m_text = text;
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void ReadingLabel::setAlignment(Qt::Alignment alignment) {
    if (alignment == m_alignment) return;
    m_alignment = alignment;
    update();
}

void ReadingLabel::setUnderlay(const ArtUnderlay* underlay) {
    m_underlay = underlay;
    setAttribute(Qt::WA_OpaquePaintEvent, underlay != nullptr);
    update();
}

void ReadingLabel::setSpokenName(std::function<QString()> spokenName) { m_spokenName = std::move(spokenName); }

QString ReadingLabel::spokenName() const { return m_spokenName ? m_spokenName() : m_text; }

const QStaticText& ReadingLabel::laidOut(const QString& text) {
    for (const Entry& e : m_recent)
        if (e.text == text) return e.layout;
    Entry& e = m_recent[m_next];
    m_next = (m_next + 1) % m_recent.size();
    e.text = text;
    e.layout = QStaticText(text);
    e.layout.setTextFormat(Qt::PlainText);
    e.layout.prepare(QTransform(), font());
    return e.layout;
}

void ReadingLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (m_underlay != nullptr) m_underlay->paint(p, *this);
    if (m_text.isEmpty()) return;
    const QStaticText& layout = laidOut(m_text);
    const QRect box = QStyle::alignedRect(layoutDirection(), m_alignment, layout.size().toSize(), rect());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    p.drawStaticText(box.topLeft(), layout);
}

void ReadingLabel::changeEvent(QEvent* event) {
    // Layouts are tied to the font they were made with.
    if (event->type() == QEvent::FontChange) m_recent = {};
    QWidget::changeEvent(event);
}

} // namespace vrx::gui
