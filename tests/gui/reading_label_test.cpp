#include "reading_label.h"

#include <QImage>
#include <gtest/gtest.h>

#include "bar_gauge.h"

namespace vrx::gui {
namespace {

QImage picture(QWidget& w) {
    QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    w.render(&image);
    return image;
}

QImage freshReading(const QString& text, const QFont& font) {
    ReadingLabel label;
    label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label.setFont(font);
    label.resize(80, 20);
    label.setText(text);
    return picture(label);
}

// The label keeps the laid-out text of recent values: going back to one, or changing the font,
// must never show a stale picture.
TEST(ReadingLabel, ShowsExactlyWhatAFreshLabelShows) {
    ReadingLabel label;
    label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label.resize(80, 20);
    const QFont font = label.font();
    for (const char* text : {"32 C", "33 C", "32 C", "1,740 RPM", "33 C"}) {
        label.setText(text);
        EXPECT_EQ(picture(label), freshReading(text, font)) << text;
    }
    QFont bigger = font;
    bigger.setPointSize(font.pointSize() + 6);
    label.setFont(bigger);
    EXPECT_EQ(picture(label), freshReading("33 C", bigger));
    EXPECT_NE(picture(label), freshReading("33 C", font));
}

// The fill is drawn to whole pixels, and a value that does not move its edge leaves the picture
// as it was; one that does, changes it.
TEST(BarGauge, RepaintsWhenTheFillEdgeMoves) {
    BarGauge bar;
    bar.resize(105, 12); // 100 pixels inside the frame
    bar.setMaximum(1000);
    bar.setValue(500);
    const QImage half = picture(bar);
    bar.setValue(504); // 50.4 pixels: the same edge
    EXPECT_EQ(picture(bar), half);
    bar.setValue(510);
    EXPECT_NE(picture(bar), half);
    bar.setValue(0);
    const QImage empty = picture(bar);
    bar.setValue(1200); // beyond the maximum: full, not past the frame
    const QImage full = picture(bar);
    bar.setValue(1000);
    EXPECT_EQ(picture(bar), full);
    EXPECT_NE(full, empty);
}

} // namespace
} // namespace vrx::gui
