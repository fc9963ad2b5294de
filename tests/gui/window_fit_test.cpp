// Every window against a small screen, a dark and a light desktop theme, and a larger window.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "core/log_fixture.h"
#include "core/shutdown_fixture.h"
#include "dialog_look.h"
#include "fakes/default_settings.h"
#include "fakes/fake_alarm_sound.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_dialogs.h"
#include "fakes/fake_file_access.h"
#include "fakes/fake_log_host.h"
#include "fakes/fake_pump_test_host.h"
#include "frm_adjust.h"
#include "frm_alarm.h"
#include "frm_auto.h"
#include "frm_characteristics.h"
#include "frm_delay.h"
#include "frm_down.h"
#include "frm_log.h"
#include "frm_main.h"
#include "frm_msgbox.h"
#include "frm_options.h"
#include "frm_xplayer.h"
#include "log_chart_widget.h"
#include "pump_chart.h"

namespace vrx::gui {
namespace {

// 1366 x 768 at 125 %, less a title bar and a panel; 1280 x 800 at 100 % is roomier on both counts.
constexpr int kScreenWidth = 1366 * 4 / 5, kScreenHeight = 768 * 4 / 5;
// Room kept for the title bar and panel: kScreenHeight is 768 * 4 / 5 = 614 in integer maths, so
// every height check below allows at most 566 pixels, while widths get the whole 1092.
constexpr int kDecorationHeight = 48;

// Answers the log viewer's error and save calls with nothing, so FrmxPlayer can be built here
// without a logging or saving back end.
class Host : public LogViewerHost {
public:
    void logError(const std::string&, int, const std::string&) override {}
    void saveSystemFile() override {}
};

// Everything the dialogs edit, for a full controller.
struct Models {
    // Members are initialised in declaration order: writer, log and pumpTest at the end are built
    // from s, state, clock and the fakes above them, so those must stay declared first.
    Settings s = test::defaults(2);
    test::FakeDialogs dialogs;
    test::FakeAlarmSound sound;
    test::FakeFileAccess disk;
    test::FakeClock clock;
    test::FakeLogHost logHost;
    Host viewerHost;
    ControllerState state;
    SafetyState safety;
    bool pumpTestRunning = false;
    test::FakePumpTestHost pumpHost;
    test::ShutdownRig shutdown;
    OptionsEditor options;
    AlarmSettings alarm;
    ShutdownSettings down;
    AutoEditor autoEditor{OutputKind::Fan, 1};
    PowerAdjust adjust{OutputKind::Pump, 1};
    LogWriter writer{s, state, LogWriterServices{clock, dialogs, logHost}};
    LogSettings log{s, writer, dialogs};
    PumpTest pumpTest{s, state, safety, pumpTestRunning, pumpHost};
    Models() {
        // The fake disk shows one log folder, under the same root that the log viewer windows are
        // given below.
        disk.folders = {"/vrx/Logs/"};
        LinkState link;
        // Each editor is loaded from s here, before everyDialog builds a window on it; options
        // gets one serial port entry to list.
        options.mOpenCFG(s, link, {{34, "34  (/dev/ttyUSB1)"}});
        alarm.mFirstSetup(s);
        down.mFrmDataSet(s);
        autoEditor.Form_Load(s, StatusArray{});
        adjust.Form_Load(s);
    }
};

using Window = std::pair<std::string, std::unique_ptr<QWidget>>;

// Builds the ten windows under test, each paired with the name used in failure messages; they are
// made from members of m, which each test declares before the returned vector, so m outlives it.
std::vector<Window> everyDialog(Models& m) {
    std::vector<Window> w;
    w.emplace_back("options", std::make_unique<FrmOptions>(nullptr, m.options, m.dialogs, false, nullptr));
    w.emplace_back("alarm", std::make_unique<FrmAlarm>(nullptr, m.alarm, false, m.dialogs, m.sound));
    w.emplace_back("shutdown", std::make_unique<FrmDown>(nullptr, m.down, false, m.dialogs));
    w.emplace_back("countdown", std::make_unique<FrmDelay>(nullptr, m.shutdown.countdown()));
    w.emplace_back("auto", std::make_unique<FrmAuto>(nullptr, m.autoEditor, false));
    w.emplace_back("adjust", std::make_unique<FrmAdjust>(nullptr, m.adjust, false));
    w.emplace_back("recording", std::make_unique<FrmLog>(nullptr, m.log, false));
    w.emplace_back("log viewer", std::make_unique<FrmxPlayer>(m.s, m.dialogs, m.viewerHost, "/vrx/"));
    w.emplace_back("pump test", std::make_unique<FrmCharacteristics>(nullptr, m.pumpTest, m.s));
    w.emplace_back("message box",
                   std::make_unique<FrmMsgbox>(
                       MessageBoxRequest{5400, 2400, 1, "ZADa2.1", "a line", "another", 1}, false));
    return w;
}

// Each dialog's smallest possible size must fit within 1092 by 566 pixels; the main window, whose
// size comes from the layout applied to it, is checked on height alone.
TEST(Windows, EveryDialogFitsASmallScreenAtOneAndAQuarter) {
    Models m;
    for (auto& [name, window] : everyDialog(m)) {
        // Shown first, so the window is polished and its layout activated before the size hints
        // are read.
        window->show();
        // The smallest the window can be: its fixed size, or the least its layout allows.
        const QSize size = window->minimumSize().expandedTo(window->minimumSizeHint());
        EXPECT_LE(size.width(), kScreenWidth) << name;
        EXPECT_LE(size.height(), kScreenHeight - kDecorationHeight) << name;
    }
    // The main window takes its size from the applied layout, so its actual height is checked
    // rather than a size hint.
    FrmMain main;
    main.applyLayout(computeFormLayout(2, 15));
    EXPECT_LE(main.height(), kScreenHeight - kDecorationHeight);
}

// The colour a text is drawn on: the nearest widget that paints its own ground, else the window's.
QColor groundOf(const QWidget* w) {
    // Climbs from w through its parents; a widget with no parent is a window, so for any non-null
    // w the loop returns on the way up.
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (p->autoFillBackground() || p->isWindow()) return p->palette().color(p->backgroundRole());
    // Reached only for a null w.
    return {};
}

// A dark theme built on a default palette: only the listed roles change, and every other role
// keeps its default colour.
QPalette darkPalette() {
    QPalette p;
    const QColor window(0x35, 0x35, 0x35), base(0x23, 0x23, 0x23), text(0xEE, 0xEE, 0xEE);
    for (const auto& [role, colour] : {std::pair{QPalette::Window, window},
                                       {QPalette::Button, window},
                                       {QPalette::Base, base},
                                       {QPalette::WindowText, text},
                                       {QPalette::ButtonText, text},
                                       {QPalette::Text, text}})
        p.setColor(role, colour);
    // Disabled texts get a mid grey; the readability test skips disabled widgets, so this grey is
    // never measured.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return p;
}

// Runs twice, under the dark palette and then under the desktop's own, checking every visible,
// enabled label, button or group box that shows text and has no style sheet against
// kReadableContrast.
TEST(Windows, EveryDialogsTextsAreReadableUnderADarkAndALightTheme) {
    // Kept so it can be restored at the end, and tests run later in this process see the desktop
    // palette again.
    const QPalette original = QApplication::palette();
    for (const bool dark : {true, false}) {
        QApplication::setPalette(dark ? darkPalette() : original);
        // Windows are built again after each palette change, so each theme's pass gets its own
        // fresh set.
        Models m;
        for (auto& [name, window] : everyDialog(m)) {
            window->show();
            for (QWidget* w : window->findChildren<QWidget*>()) {
                const auto* label = qobject_cast<QLabel*>(w);
                const auto* button = qobject_cast<QAbstractButton*>(w);
                const auto* box = qobject_cast<QGroupBox*>(w);
                const bool showsText = (label && !label->text().isEmpty()) ||
                                       (button && !button->text().isEmpty()) ||
                                       (box && !box->title().isEmpty());
                // Widgets with their own style sheet are skipped, because their colours need not
                // come from the palette measured here.
                if (!showsText || !w->isVisibleTo(window.get()) || !w->styleSheet().isEmpty()) continue;
                const QPalette::ColorGroup group = QPalette::Active;
                // Push buttons draw their text on the Button colour; labels, check boxes, radio
                // buttons and group boxes draw on whatever shows behind them, which groundOf
                // finds.
                const bool onButton = qobject_cast<const QPushButton*>(w) != nullptr;
                const QColor ink =
                    w->palette().color(group, onButton ? QPalette::ButtonText : w->foregroundRole());
                const QColor ground = onButton ? w->palette().color(group, QPalette::Button) : groundOf(w);
                // Greyed texts are the desktop's own, dimmer by design.
                if (!w->isEnabled()) continue;
                // The failure message names the theme, window, widget class and text; box->title()
                // is reached only when w is neither a label nor a button, and showsText then
                // proves box is non-null.
                EXPECT_GE(contrastRatio(ink, ground), kReadableContrast)
                    << (dark ? "dark " : "light ") << name << ": " << w->metaObject()->className() << " \""
                    << (label    ? label->text()
                        : button ? button->text()
                                 : box->title())
                           .toStdString()
                    << "\"";
            }
        }
    }
    QApplication::setPalette(original);
}

// Counts the pure white pixels in a grab of w, as a measure of how much chart surface is drawn.
int whitePixels(QWidget* w) {
    const QImage image = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == qRgb(255, 255, 255);
    return n;
}

TEST(Windows, ChartsGrowWithTheirWindowAndCapturesKeepTheirSize) {
    Models m;
    FrmxPlayer viewer(m.s, m.dialogs, m.viewerHost, "/vrx/");
    viewer.show();
    LogChartWidget* temps = viewer.chart(0);
    const QSize before = temps->size();
    const int whiteBefore = whitePixels(temps);
    // Grows the window by half on each side; processEvents lets the new size reach the layouts
    // before the chart is measured.
    viewer.resize(viewer.size() * 3 / 2);
    QApplication::processEvents();
    // The chart must grow by more than a quarter on each side, less than the window's half, since
    // fixed parts take their share; a chart 400 pixels wide must end above 500.
    EXPECT_GT(temps->width(), before.width() * 5 / 4);
    EXPECT_GT(temps->height(), before.height() * 5 / 4);
    EXPECT_GT(whitePixels(temps), whiteBefore * 3 / 2); // the surface is drawn larger, not just the pane
    // A drag moves the surface by what the pointer travelled over the drawn surface.
    const int top = viewer.viewer().top(LogChart::Temperatures);
    const double zoom = temps->zoom();
    // The resized chart is expected to draw at a zoom above 1.
    EXPECT_GT(zoom, 1.0);
    QTest::mousePress(temps, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseMove(temps, QPoint(100, 40));
    QTest::mouseRelease(temps, Qt::LeftButton, Qt::NoModifier, QPoint(100, 40));
    EXPECT_NEAR(viewer.viewer().top(LogChart::Temperatures) - top, -60 * 15 / zoom, 15);

    // The pump chart's pane grows the same way, but the picture it hands out stays at the chart's
    // size hint and keeps the same pixels.
    FrmCharacteristics pumps(nullptr, m.pumpTest, m.s);
    pumps.show();
    PumpChart* chart = pumps.chart();
    const QSize chartBefore = chart->size();
    // Copied before the resize, to compare with the picture taken after it.
    const QImage picture = chart->picture();
    pumps.resize(pumps.size() * 3 / 2);
    QApplication::processEvents();
    EXPECT_GT(chart->width(), chartBefore.width() * 5 / 4);
    EXPECT_GT(chart->height(), chartBefore.height() * 5 / 4);
    EXPECT_EQ(chart->picture().size(), chart->sizeHint());
    EXPECT_EQ(chart->picture(), picture);
}

// At twice the scale the rounded corners are drawn with soft edges, not a staircase of whole pixels.
TEST(Windows, MainWindowCornersAreSmoothAtTwiceTheScale) {
    FrmMain main;
    main.applyLayout(computeFormLayout(2, 15));
    // Twice the window's size at a device pixel ratio of 2: the painter keeps logical coordinates,
    // while each logical pixel covers four image pixels.
    QImage image(main.size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    // Starts transparent, so anything the window leaves unpainted outside its rounded corners
    // keeps alpha 0.
    image.fill(Qt::transparent);
    QPainter p(&image);
    // Passing DrawChildren alone leaves out DrawWindowBackground, so Qt fills no background of its
    // own into the corners.
    main.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    p.end();
    // The corner radius in image pixels; the scan below covers the corner-by-corner square at the
    // top left.
    const int corner = main.currentLayout().cornerPx * 2;
    int soft = 0;
    for (int y = 0; y < corner; ++y)
        for (int x = 0; x < corner; ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            // Only partly transparent pixels count, because the fully clear outside and the fully
            // opaque inside show no smoothing.
            soft += alpha > 0 && alpha < 255;
        }
    EXPECT_GT(soft, corner / 2); // about one soft pixel for each pixel of the arc's height
    // The outermost pixel lies outside the arc, and the pixel at (corner, corner) lies inside the
    // body; with a cornerPx of 8, the check reads pixel (16, 16) and expects it to be opaque.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(corner, corner)), 255);
}

} // namespace
} // namespace vrx::gui
