#include "reading_label.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <gtest/gtest.h>

#include "art_underlay.h"
#include "bar_gauge.h"

namespace vrx::gui {
namespace {

QImage picture(QWidget& w) {
    QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    w.render(&image);
    return image;
}

void setTextColor(QWidget& w, const QColor& color) {
    QPalette palette = w.palette();
    palette.setColor(QPalette::WindowText, color);
    w.setPalette(palette);
}

QImage freshReading(const QString& text, const QFont& font, const QColor& color = Qt::white) {
    ReadingLabel label;
    label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label.setFont(font);
    setTextColor(label, color);
    label.resize(80, 20);
    label.setText(text);
    return picture(label);
}

// The label draws from pictures of characters shared by font and colour: a new value, a value
// seen before, another font or an alarm colour must never show a stale picture.
TEST(ReadingLabel, ShowsExactlyWhatAFreshLabelShows) {
    ReadingLabel label;
    label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextColor(label, Qt::white);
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
    setTextColor(label, QColor(255, 72, 72));
    EXPECT_EQ(picture(label), freshReading("33 C", bigger, QColor(255, 72, 72)));
    EXPECT_NE(picture(label), freshReading("33 C", bigger));
    label.setText(QString::fromUtf8("12 \u00b0F"));
    EXPECT_EQ(picture(label), freshReading(QString::fromUtf8("12 \u00b0F"), bigger, QColor(255, 72, 72)));
    label.clear();
    EXPECT_EQ(picture(label), freshReading("", bigger));
}

// Characters come out where the text shaper puts them: the same ink, shifted by at most a pixel.
TEST(ReadingLabel, CharactersLineUpLikeLaidOutText) {
    ReadingLabel label;
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Window, Qt::black);
    label.setPalette(palette);
    label.resize(120, 24);
    label.setText("1,740 RPM");
    QImage shaped(label.size(), QImage::Format_ARGB32_Premultiplied);
    shaped.fill(Qt::black);
    {
        QPainter p(&shaped);
        p.setFont(label.font());
        p.setPen(Qt::white);
        const QFontMetrics metrics(label.font());
        p.drawText(QPoint(0, (label.height() - metrics.height()) / 2 + metrics.ascent()), "1,740 RPM");
    }
    auto inkColumns = [](const QImage& image) {
        int first = image.width(), last = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (qGray(image.pixel(x, y)) > 128) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        return std::pair{first, last};
    };
    const auto [first, last] = inkColumns(picture(label));
    const auto [shapedFirst, shapedLast] = inkColumns(shaped);
    ASSERT_GE(last, 0);
    EXPECT_LE(std::abs(first - shapedFirst), 1);
    EXPECT_LE(std::abs(last - shapedLast), 1);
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
    bar.setAlarm(true);
    EXPECT_NE(picture(bar), full);
    bar.setAlarm(false);
    EXPECT_EQ(picture(bar), full);
}

// A bar keeps pictures of itself with the art under it: moved, or over art drawn anew, it must
// show what lies under it now.
TEST(BarGauge, ShowsTheArtUnderItWhereverItIs) {
    QPixmap art(200, 40);
    auto paintArt = [&art](const QColor& from, const QColor& to) {
        QPainter p(&art);
        QLinearGradient g(0, 0, 200, 0);
        g.setColorAt(0, from);
        g.setColorAt(1, to);
        p.fillRect(art.rect(), g);
    };
    paintArt(Qt::blue, Qt::yellow);
    QWidget window;
    window.resize(art.size());
    ArtUnderlay underlay(art, window);
    auto barAt = [&](int x) {
        auto* bar = new BarGauge(&window);
        bar->setUnderlay(&underlay);
        bar->setGeometry(x, 10, 80, 14);
        bar->setValue(50);
        return bar;
    };
    BarGauge* bar = barAt(0);
    const QImage left = picture(*bar);
    bar->move(110, 10);
    EXPECT_NE(picture(*bar), left);
    EXPECT_EQ(picture(*bar), picture(*barAt(110)));
    paintArt(Qt::green, Qt::red);
    EXPECT_EQ(picture(*bar), picture(*barAt(110)));
}

} // namespace
} // namespace vrx::gui
