#pragma once
#include <QStaticText>
#include <QWidget>
#include <array>
#include <functional>

namespace vrx::gui {

class ArtUnderlay;

// A reading on the main window: one line of text that changes every second, mostly between a
// few values (a temperature moving by a degree and back). It keeps the laid-out text of the last
// few values and draws that again instead of shaping the string at each repaint, and a new value
// costs no more than a repaint of its own rectangle.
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
    void changeEvent(QEvent* event) override;

private:
    const QStaticText& laidOut(const QString& text);

    QString m_text;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    const ArtUnderlay* m_underlay = nullptr;
    std::function<QString()> m_spokenName;
    struct Entry {
        QString text;
        QStaticText layout;
    };
    std::array<Entry, 6> m_recent{};
    std::size_t m_next = 0; // the entry replaced next
};

} // namespace vrx::gui
