/*
 * Tests FrmxPlayer, the log viewer window. It covers loading a recording through the file dialog,
 * the read-outs and four charts the load fills, enlarging and dragging charts, capturing pictures,
 * exporting CSV, control names and key navigation. Rig wires the window to a fake disk, fake
 * dialogs and a Host that records the procedure name of each logged error. open queues a path as
 * the next file-dialog answer and clicks the load button, so that path is what the window loads.
 * The test recording has sixty lines in the log writer's format, built by test::logFile.
 */
#include "frm_xplayer.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include "core/log_fixture.h"
#include "fakes/fake_dialogs.h"
#include "fakes/fake_file_access.h"
#include "live_graph_widget.h"
#include "log_chart_widget.h"
#include "recording/line_colour.h"
#include "recording/log_csv.h"
#include "twips.h"

namespace vrx::gui {
namespace {

// Keeps only the procedure name of each logged error; saving the system file does nothing here.
class Host : public LogViewerHost {
public:
    std::vector<std::string> errors;
    void logError(const std::string& procedure, int, const std::string&) override { errors.push_back(procedure); }
    void saveSystemFile() override {}
};

// A one-minute recording from the writer: channel 1 climbs, channel 2 and fan 1 hold steady.
std::string recorded(const Settings& s) {
    // Channel 1 reads 20 + n % 30, so it climbs from 20 to 49 and starts over, which is why its
    // maximum is 49. Fan 1's "1,500" sits at index 10, where labLogs(10) reads it.
    std::vector<StatusTextArray> lines;
    for (int n = 0; n < 60; ++n)
        lines.push_back(test::readings({std::to_string(20 + n % 30), "35", "", "", "", "", "", "", "", "", "1,500",
                                        "", "", "", "", "", "2,400", "", "3.50", ""}));
    return test::logFile(s, 60, lines);
}

int pixelsOf(const QImage& image, const QColor& colour) {
    // Counts pixels whose colour matches exactly. QColor::rgb always reports an opaque alpha, so
    // only the colour channels decide.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y).rgb() == colour.rgb();
    return n;
}

struct Rig {
    test::FakeFileAccess disk;
    test::FakeDialogs dialogs;
    Host host;
    Settings settings = test::logSettings();
    FrmxPlayer window{settings, dialogs, host, "/vrx/"};
    Rig() {
        disk.folders = {"/logs/", "/vrx/"};
        disk.files["/logs/run.log"] = recorded(settings);
        disk.files["/logs/bad.log"] = "not a recording\r\n";
        // A distinct colour per channel, so a chart's pixels tell which channel drew them.
        settings.temp.TempColor[0] = 0x0000FF;
        settings.temp.TempColor[1] = 0x00FF00;
    }
    void open(const std::string& path) {
        dialogs.nextFiles.push_back(path);
        QTest::mouseClick(window.button(2), Qt::LeftButton);
    }
};

TEST(FrmxPlayer, ALoadedRecordingFillsTheWindowAndAFailedLoadKeepsIt) {
    Rig r;
    r.window.show();
    EXPECT_EQ(r.window.windowTitle(), " Log Viewer");
    // The capture button stays disabled until a recording is loaded.
    EXPECT_FALSE(r.window.button(3)->isEnabled()); // nothing to capture yet
    EXPECT_FALSE(r.window.chkDat(0)->isEnabled());
    EXPECT_EQ(r.window.chkDat(18)->text(), "Flow Meter.1");
    r.open("/logs/run.log");
    ASSERT_NE(r.window.viewer().recording(), nullptr);
    // The same read-outs are checked before and after a failed load; only the file name label is
    // expected to differ.
    const auto check = [&](const char* when) {
        EXPECT_EQ(r.window.labFileName()->text(), when == std::string("after") ? ".log" : "run.log") << when;
        EXPECT_EQ(r.window.labInterval()->text(), "1 min") << when;
        EXPECT_EQ(r.window.labTime(0)->text(), "06/14/11 14:30:05") << when;
        EXPECT_EQ(r.window.labLogs(1)->text(), "35") << when;
        EXPECT_EQ(r.window.labLogs(10)->text(), "1,500 RPM") << when;
        EXPECT_EQ(r.window.labMax(0)->text(), "49") << when;
        EXPECT_EQ(r.window.slider()->maximum(), 60) << when;
        EXPECT_TRUE(r.window.chkDat(0)->isChecked()) << when;
        EXPECT_TRUE(r.window.button(3)->isEnabled()) << when;
    };
    check("before");
    const QImage before = r.window.chart(0)->grab().toImage();
    EXPECT_GT(pixelsOf(before, fromBgr(0x0000FF)), 0);
    r.open("/logs/bad.log");
    check("after");
    EXPECT_EQ(r.window.chart(0)->grab().toImage(), before);
    EXPECT_EQ(r.host.errors, std::vector<std::string>{"FrmxPlayer.mResetData"});

    // The slider moves the read-outs; unticking a channel takes its line off the chart.
    r.window.slider()->setValue(10);
    // Slider position 10 shows 29, the tenth line, where n = 9.
    EXPECT_EQ(r.window.labLogs(0)->text(), "29");
    EXPECT_EQ(r.window.labPoint()->text(), "00:00:10 [14:30:14]");
    // The click lands 5 pixels in from the left edge, on the tick box itself.
    QTest::mouseClick(r.window.chkDat(0), Qt::LeftButton, {}, QPoint(5, r.window.chkDat(0)->height() / 2));
    EXPECT_FALSE(r.window.viewer().shown(0));
    EXPECT_FALSE(r.window.cmdColor(0)->isEnabled());
    // With channel 1 unticked, none of the chart's pixels has its colour.
    EXPECT_EQ(pixelsOf(r.window.chart(0)->grab().toImage(), fromBgr(0x0000FF)), 0);
}

TEST(FrmxPlayer, DoubleClickEnlargesAChartAndDraggingScrollsIt) {
    Rig r;
    r.window.show();
    // The test's screen is smaller than the window, which opened shrunk to it: at its own size
    // the charts are drawn one to one.
    r.window.resize(r.window.sizeHint());
    r.open("/logs/run.log");
    LogChartWidget* fans = r.window.chart(1);
    const QRect slot = fans->geometry();
    QTest::mouseDClick(fans, Qt::LeftButton);
    EXPECT_FALSE(r.window.chart(0)->isVisible());
    // The enlarged chart is more than four times its usual height and sits right under its
    // caption.
    EXPECT_GT(fans->height(), slot.height() * 4);
    EXPECT_EQ(r.window.labCaption(1)->geometry().bottom() + 1, fans->geometry().top());
    QTest::mouseDClick(fans, Qt::LeftButton);
    EXPECT_EQ(fans->geometry(), slot);
    EXPECT_TRUE(r.window.chart(0)->isVisible());
    const int top = r.window.viewer().top(LogChart::Fans);
    QTest::mousePress(fans, Qt::LeftButton, {}, QPoint(50, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(50, 40), fans->mapToGlobal(QPointF(50, 40)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(fans, &move);
    QTest::mouseRelease(fans, Qt::LeftButton, {}, QPoint(50, 40));
    // Dragging down 30 pixels moves the chart's top by 30 pixels' worth of twips.
    EXPECT_EQ(r.window.viewer().top(LogChart::Fans), top + 30 * screenTwipsPerPixel());
}

TEST(FrmxPlayer, ChartsOpenOnTheirReadingsWithATimeAxisInReadableColours) {
    Rig r;
    r.settings.fan.FanColor[0] = 0xFFFF00; // the palette's cyan, for fan 1 at 1,500 rpm
    r.window.show();
    r.open("/logs/run.log");
    const QImage fans = r.window.chart(1)->grab().toImage();
    // The line is drawn in the readable-on-white form of the colour, never in the raw colour.
    EXPECT_GT(pixelsOf(fans, fromBgr(readableOnWhite(0xFFFF00))), 100);
    EXPECT_EQ(pixelsOf(fans, fromBgr(0xFFFF00)), 0);
    // The time labels' grey text along the pane's bottom, between the two scales.
    int text = 0;
    // Counts grey pixels darker than 0x90 in the bottom 14 rows, between x = 100 and 480, where
    // the time labels are drawn.
    for (int y = fans.height() - 14; y < fans.height(); ++y)
        for (int x = 100; x < 480; ++x) {
            const QColor c = fans.pixelColor(x, y);
            text += c.red() == c.green() && c.green() == c.blue() && c.red() < 0x90;
        }
    EXPECT_GT(text, 20);
}

TEST(FrmxPlayer, ACaptureNamedPngSavesPngPictures) {
    Rig r;
    r.open("/logs/run.log");
    r.dialogs.nextSaveFiles = {"/vrx/run.png"};
    QTest::mouseClick(r.window.button(3), Qt::LeftButton);
    for (const char* name : {"/vrx/run_Temp.png", "/vrx/run_Fan.png", "/vrx/run_Pump.png", "/vrx/run_Flow.png"}) {
        const std::string& bytes = r.disk.files[name];
        // The bytes start with the PNG signature, and each picture is 549 by 620.
        EXPECT_TRUE(bytes.starts_with("\x89PNG")) << name;
        QImage picture;
        ASSERT_TRUE(picture.loadFromData(QByteArray::fromStdString(bytes), "PNG")) << name;
        EXPECT_EQ(picture.size(), QSize(549, 620)) << name;
    }
    // Choosing a .png name writes no BMP alongside the pictures.
    EXPECT_EQ(r.disk.files.count("/vrx/run_Temp.BMP"), 0u);
}

TEST(FrmxPlayer, CaptureWritesFourPicturesAndExportWritesTheCsv) {
    Rig r;
    r.open("/logs/run.log");
    // An existing pump file makes the capture ask before replacing it; the queued Yes answers.
    r.disk.files["/vrx/run_Pump.BMP"] = "old";
    r.dialogs.nextSaveFiles = {"/vrx/run.bmp", "/logs/run.csv"};
    r.dialogs.nextAnswers = {BoxAnswer::Yes};
    QTest::mouseClick(r.window.button(3), Qt::LeftButton);
    // Two messages are expected: the replace question, then a message titled " Log Viewer".
    ASSERT_EQ(r.dialogs.standard.size(), 2u);
    EXPECT_EQ(r.dialogs.standard[0].text, "/vrx/run_Pump.BMP already exists.\nDo you want to replace it?");
    EXPECT_EQ(r.dialogs.standard[1].title, " Log Viewer");
    for (const char* name : {"/vrx/run_Temp.BMP", "/vrx/run_Fan.BMP", "/vrx/run_Pump.BMP", "/vrx/run_Flow.BMP"}) {
        const std::string& bytes = r.disk.files[name];
        QImage picture;
        ASSERT_TRUE(picture.loadFromData(QByteArray::fromStdString(bytes), "BMP")) << name;
        EXPECT_EQ(picture.size(), QSize(549, 620)) << name;
    }
    // The picture holds the whole surface: channel 1's line and its legend box.
    QImage temp;
    temp.loadFromData(QByteArray::fromStdString(r.disk.files["/vrx/run_Temp.BMP"]), "BMP");
    EXPECT_GT(pixelsOf(temp, fromBgr(0x0000FF)), 100);

    QTest::mouseClick(r.window.button(5), Qt::LeftButton);
    // The export offers a name taken from the loaded file, and writes exactly what recordingCsv
    // makes of the recording.
    EXPECT_EQ(r.dialogs.saveRequests.back().name, "run.csv");
    EXPECT_EQ(r.disk.files["/logs/run.csv"], recordingCsv(*r.window.viewer().recording()));
}

TEST(FrmxPlayer, EveryControlIsNamed) {
    Rig r;
    r.open("/logs/run.log");
    for (QWidget* w : r.window.findChildren<QWidget*>()) {
        // Buttons, sliders and charts must each have an accessible name.
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QSlider*>(w) || qobject_cast<LogChartWidget*>(w)) {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className();
        }
    }
    if (const QByteArray dir = qgetenv("VRX_SCREENSHOT_DIR"); !dir.isEmpty()) {
        r.window.show();
        r.window.slider()->setValue(25);
        r.window.grab().save(QString::fromUtf8(dir) + "/log-viewer.png");
    }
}

} // namespace
} // namespace vrx::gui

namespace vrx::gui {
namespace {

TEST(FrmxPlayer, ArrowsWalkTheButtonsPastDisabledOnesAndEscapeCloses) {
    Rig r;
    r.window.show();
    QApplication::setActiveWindow(&r.window);
    r.window.button(2)->setFocus();
    // Capture is disabled before a load, so Right skips from the load button to button 4.
    QTest::keyClick(r.window.button(2), Qt::Key_Right); // Capture is off before a load
    EXPECT_TRUE(r.window.button(4)->hasFocus());
    QTest::keyClick(r.window.button(4), Qt::Key_Left);
    EXPECT_TRUE(r.window.button(2)->hasFocus());
    QTest::keyClick(r.window.button(2), Qt::Key_Escape);
    EXPECT_FALSE(r.window.isVisible());
    // Escape closes the window, after which at least one of the third and fourth saved window
    // values is non-zero.
    EXPECT_NE(r.settings.sys.WindowPos[2] | r.settings.sys.WindowPos[3], 0);
}

} // namespace
} // namespace vrx::gui
