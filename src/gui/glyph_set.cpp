#include "glyph_set.h"

#include <QCoreApplication>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <map>
#include <tuple>

namespace vrx::gui {
namespace {

// Latin letters, digits and signs stand alone; a string with anything else (combining marks,
// scripts that join, surrogate pairs) goes through the text shaper as usual.
bool drawnByCharacter(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x300; });
}

} // namespace

std::shared_ptr<GlyphSet> GlyphSet::shared(const QFont& font, const QColor& color, qreal dpr) {
    using Key = std::tuple<QString, QRgb, qreal>;
    static std::map<Key, std::shared_ptr<GlyphSet>> sets;
    // Pictures must go with the application, not after it, when statics are destroyed.
    static const bool clearedAtExit =
        QCoreApplication::instance() != nullptr &&
        QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [] { sets.clear(); });
    (void)clearedAtExit;
    const Key key{font.key(), color.rgba(), dpr};
    auto it = sets.find(key);
    if (it == sets.end()) {
        // A window uses a handful; a runaway number of fonts or colours starts the sets afresh
        // (labels keep the sets they hold).
        if (sets.size() >= 32) sets.clear();
        it = sets.emplace(key, std::make_shared<GlyphSet>(font, color, dpr)).first;
    }
    return it->second;
}

GlyphSet::GlyphSet(const QFont& font, const QColor& color, qreal dpr)
    : m_font(font), m_color(color), m_dpr(dpr), m_metrics(font), m_height(qCeil(m_metrics.height())),
      m_ascent(m_metrics.ascent()), m_pad(qCeil(m_metrics.height() / 4)) {}

bool GlyphSet::drawsLike(const QFont& font, const QColor& color, qreal dpr) const {
    return dpr == m_dpr && color == m_color && font == m_font;
}

const GlyphSet::Glyph& GlyphSet::glyph(QChar c) {
    auto it = m_glyphs.find(c.unicode());
    if (it != m_glyphs.end()) return *it;
    Glyph g;
    g.advance = m_metrics.horizontalAdvance(c);
    const QSize size(qCeil(g.advance) + 2 * m_pad, m_height);
    g.picture = QPixmap(size * m_dpr);
    g.picture.setDevicePixelRatio(m_dpr);
    g.picture.fill(Qt::transparent);
    {
        QPainter p(&g.picture);
        p.setFont(m_font);
        p.setPen(m_color);
        p.drawText(QPointF(m_pad, m_ascent), QString(c));
    }
    return *m_glyphs.insert(c.unicode(), g);
}

QSize GlyphSet::size(const QString& text) {
    if (!drawnByCharacter(text))
        return QSize(qCeil(m_metrics.horizontalAdvance(text)), m_height);
    qreal width = 0;
    for (QChar c : text)
        width += glyph(c).advance;
    return QSize(qCeil(width), m_height);
}

void GlyphSet::draw(QPainter& painter, const QPoint& topLeft, const QString& text) {
    if (!drawnByCharacter(text)) {
        painter.setFont(m_font);
        painter.setPen(m_color);
        painter.drawText(QPointF(topLeft.x(), topLeft.y() + m_ascent), text);
        return;
    }
    qreal x = topLeft.x();
    for (QChar c : text) {
        const Glyph& g = glyph(c);
        painter.drawPixmap(qRound(x) - m_pad, topLeft.y(), g.picture);
        x += g.advance;
    }
}

} // namespace vrx::gui
