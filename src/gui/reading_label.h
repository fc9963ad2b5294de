#pragma once
#include <QWidget>
#include <functional>
#include <memory>

namespace vrx::gui {

class ArtUnderlay;
class GlyphSet;

// A reading on the main window: one line of text that changes every second. It is drawn from
// pictures of its characters shared by all readings of its font and colour, so a new value is
// never laid out, and it costs no more than a repaint of its own rectangle.
class ReadingLabel : public QWidget {
    Q_OBJECT
public:
    explicit ReadingLabel(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    // A new value: repaints, and tells a listening screen reader, only when it differs.
    void setText(const QString& text);
    void clear() { setText(QString()); }
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);

    // Drawn opaque over the window's art (null: transparent).
    void setUnderlay(const ArtUnderlay* underlay);
    // What a screen reader says for the reading (its channel and value); without it, the text.
    void setSpokenName(std::function<QString()> spokenName);
    QString spokenName() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:

    QString m_text;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    const ArtUnderlay* m_underlay = nullptr;
    std::function<QString()> m_spokenName;
    std::shared_ptr<GlyphSet> m_glyphs;
};

} // namespace vrx::gui
