#pragma once
// Readings change every second but use a dozen characters. Laying out a new string is the
// costliest part of repainting one; drawing it from pictures of its characters, made once per
// font and colour, costs a few small pixmap copies and never reaches the text shaper.
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <memory>

class QPainter;

namespace vrx::gui {

class GlyphSet {
public:
    // The set shared by every reading drawn in this font, colour and device pixel ratio.
    static std::shared_ptr<GlyphSet> shared(const QFont& font, const QColor& color, qreal dpr);

    GlyphSet(const QFont& font, const QColor& color, qreal dpr);
    bool drawsLike(const QFont& font, const QColor& color, qreal dpr) const;

    // The box the text takes: the sum of its characters' advances by the line's height.
    QSize size(const QString& text);
    void draw(QPainter& painter, const QPoint& topLeft, const QString& text);

private:
    struct Glyph {
        QPixmap picture; // the character at (m_pad, ascent), with room for overhangs either side
        qreal advance = 0;
    };
    const Glyph& glyph(QChar c);

    QFont m_font;
    QColor m_color;
    qreal m_dpr;
    QFontMetricsF m_metrics;
    // Asked of the font engine once: each question costs a lookup there.
    int m_height;
    qreal m_ascent;
    int m_pad;
    QHash<char16_t, Glyph> m_glyphs;
};

} // namespace vrx::gui
