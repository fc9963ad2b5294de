#pragma once
#include <QLabel>
#include <QStaticText>
#include <array>

namespace vrx::gui {

// A reading on the main window. Its text changes every second but mostly between a few values
// (a temperature moving by a degree and back), so the laid-out text of the last few values is
// kept and drawn again instead of shaping the string at each repaint. Text, palette, font and
// accessibility are a plain label's.
class ReadingLabel : public QLabel {
    Q_OBJECT
public:
    explicit ReadingLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const QStaticText& laidOut(const QString& text);

    struct Entry {
        QString text;
        QStaticText layout;
    };
    std::array<Entry, 6> m_recent{};
    std::size_t m_next = 0; // the entry replaced next
};

} // namespace vrx::gui
