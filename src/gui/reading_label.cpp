/*
 * Draws one line of text from a shared set of character pictures and gives screen readers a
 * static-text view whose name comes from spokenName(). The constructor installs an accessibility
 * factory once; that factory builds a ReadingAccessible only for objects whose class name is
 * vrx::gui::ReadingLabel. setText repaints and raises NameChanged only on a real change.
 * paintEvent paints the underlay first, then fetches a new glyph set only when the font, colour or
 * pixel ratio no longer match the one it holds.
 */
#include "reading_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QStyle>

#include "art_underlay.h"
#include "glyph_set.h"

namespace vrx::gui {

namespace {

// Read like a label: static text whose name is what it shows, or its spoken name.
class ReadingAccessible : public QAccessibleWidget {
public:
    explicit ReadingAccessible(ReadingLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        // The cast holds because the factory creates this interface only for ReadingLabel widgets.
        if (t == QAccessible::Name) return static_cast<const ReadingLabel*>(widget())->spokenName();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* readingAccessible(const QString& className, QObject* object) {
    // Returning null for any other class leaves the object to Qt's other factories and its default
    // interfaces.
    if (className == QLatin1String("vrx::gui::ReadingLabel") && object != nullptr && object->isWidgetType())
        return new ReadingAccessible(static_cast<ReadingLabel*>(object));
    return nullptr;
}

} // namespace

ReadingLabel::ReadingLabel(QWidget* parent) : QWidget(parent) {
    // A function-local static is initialised once, so only the first label built installs the
    // factory, however many follow.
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
    // With an underlay the label fills its whole rectangle itself, so Qt can skip painting what
    // lies behind it.
    setAttribute(Qt::WA_OpaquePaintEvent, underlay != nullptr);
    update();
}

void ReadingLabel::setSpokenName(std::function<QString()> spokenName) { m_spokenName = std::move(spokenName); }

QString ReadingLabel::spokenName() const { return m_spokenName ? m_spokenName() : m_text; }

void ReadingLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (m_underlay != nullptr) m_underlay->paint(p, *this);
    if (m_text.isEmpty()) return;
    // The font, the colour (alarm looks, disabled) and the screen's pixel ratio choose the set.
    const QColor color = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole());
    const qreal dpr = devicePixelRatioF();
    // The set is requested only on the first paint or after one of the three inputs changes;
    // otherwise the held set is reused.
    if (!m_glyphs || !m_glyphs->drawsLike(font(), color, dpr)) m_glyphs = GlyphSet::shared(font(), color, dpr);
    const QRect box = QStyle::alignedRect(layoutDirection(), m_alignment, m_glyphs->size(m_text), rect());
    m_glyphs->draw(p, box.topLeft(), m_text);
}

} // namespace vrx::gui
