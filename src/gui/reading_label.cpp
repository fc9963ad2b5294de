#include "reading_label.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

namespace vrx::gui {

ReadingLabel::ReadingLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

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
    if (text().isEmpty()) return;
    const QStaticText& layout = laidOut(text());
    const QRect box = QStyle::alignedRect(layoutDirection(), alignment(), layout.size().toSize(), contentsRect());
    QPainter p(this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    p.drawStaticText(box.topLeft(), layout);
}

void ReadingLabel::changeEvent(QEvent* event) {
    // Layouts are tied to the font they were made with.
    if (event->type() == QEvent::FontChange) m_recent = {};
    QLabel::changeEvent(event);
}

} // namespace vrx::gui
