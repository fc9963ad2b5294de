/*
 * Builds the pump characteristics dialog, with a chart and progress bar on the left and one or two
 * result frames above a Start, Capture and Close row on the right, all reading one PumpTest. The
 * constructor opens the test and fills every widget once. refresh() copies the test's chart texts,
 * the stored curve colours and the enable states into the widgets again, so it is the one call
 * that brings the window up to date after the test moves on. Capture and swatch clicks go to the
 * onCapture and onPickColor callbacks only when they are set. done() hands the window position
 * back to the test once per showing, because showEvent re-arms the m_closed flag.
 */
#include "frm_characteristics.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "dialog_look.h"
#include "live_graph_widget.h"
#include "pump_chart.h"
#include "twips.h"

namespace vrx::gui {
namespace {

// Turns the loops' int counters into std::array subscripts; every caller passes a non-negative
// index.
std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

} // namespace

FrmCharacteristics::FrmCharacteristics(QWidget* parent, PumpTest& test, const Settings& settings)
    : QDialog(parent), m_test(test), m_settings(settings) {
    setWindowTitle(" Pump Characteristics");
    setModal(true);

    // The chart draws from the test's chart data and the settings; refresh() only asks it to
    // repaint.
    m_chart = new PumpChart(test.chart(), settings, this);
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 100);
    m_progress->setAccessibleName("Test progress");

    // The result frames stand beside the chart, so the window stays short enough for a small
    // screen at 125 %.
    auto* frames = new QVBoxLayout;
    // Both frames are always built; refresh() hides the second one unless the test has two pairs.
    for (int k = 0; k < 2; ++k)
        frames->addWidget(makeFrame(k));
    frames->addStretch(1);

    auto* buttons = new QHBoxLayout;
    const char* captions[] = {" Start", " Capture", " Close"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(captions[i], this);
        b->setAccessibleName(QString(captions[i]).trimmed());
        // With auto-default off, a button that takes the focus does not become the dialog's
        // default button.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        // The order 0 Start, 1 Capture, 2 Close is the order the Left and Right arrows walk in
        // keyPressEvent.
        m_buttons[at(i)] = b;
    }
    connect(m_buttons[0], &QPushButton::clicked, this, [this] { start(); });
    connect(m_buttons[1], &QPushButton::clicked, this, [this] {
        if (onCapture) onCapture();
    });
    // Close goes through reject(), which ends in done(), so the position is handed back on this
    // path too.
    connect(m_buttons[2], &QPushButton::clicked, this, [this] { reject(); });

    auto* left = new QVBoxLayout;
    left->addWidget(m_chart, 1);
    left->addWidget(m_progress);
    // The button row sits in the right-hand column under the frames, not under the chart.
    frames->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(frames);

    // The test is opened before the first refresh(), so the labels and enable states come from the
    // opened test.
    m_test.open();
    refresh();
}

// Pair 0 takes pump and flow labels 0 and 1, tubing and flow meter label 0, and swatches 0 and 2;
// pair 1 takes labels 2 and 3, label 1, and swatches 1 and 3.
QGroupBox* FrmCharacteristics::makeFrame(int pair) {
    auto* box = new QGroupBox(pair == 0 ? "Main" : "Secondary", this);
    auto* grid = new QGridLayout(box);
    auto label = [box](const QString& name) {
        auto* l = new QLabel(box);
        l->setAccessibleName(name);
        // The minimum width comes from a sample reading, so a label does not resize the frame each
        // time its text changes.
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance("22.5 LPM / 5.94 GPM "));
        return l;
    };
    const QString n = QString::number(pair + 1);
    m_labPump[at(2 * pair)] = label("Pump " + n + " high");
    m_labPump[at(2 * pair + 1)] = label("Pump " + n + " low");
    m_labFlow[at(2 * pair)] = label("Flow " + n + " high");
    m_labFlow[at(2 * pair + 1)] = label("Flow " + n + " low");
    m_labTub[at(pair)] = label("Tubing " + n);
    m_labCapFlow[at(pair)] = label("Flow meter " + n);
    // Swatches 0 and 1 are the pump curves and 2 and 3 the flow meter curves, the split refresh()
    // relies on when it picks PumpColor or FlowColor.
    m_swatches[at(pair)] = makeSwatch(pair, "Pump " + n + " curve colour");
    m_swatches[at(pair + 2)] = makeSwatch(pair + 2, "Flow meter " + n + " curve colour");
    grid->addWidget(new QLabel("Pump", box), 0, 0);
    grid->addWidget(m_swatches[at(pair)], 1, 0, Qt::AlignLeft);
    grid->addWidget(m_swatches[at(pair + 2)], 3, 0, Qt::AlignLeft);
    grid->addWidget(new QLabel("High :", box), 0, 1);
    grid->addWidget(m_labPump[at(2 * pair)], 0, 2);
    grid->addWidget(new QLabel("Low :", box), 1, 1);
    grid->addWidget(m_labPump[at(2 * pair + 1)], 1, 2);
    grid->addWidget(m_labCapFlow[at(pair)], 2, 0, 1, 3);
    grid->addWidget(new QLabel("Tubing(I.D.) :", box), 3, 1);
    grid->addWidget(m_labTub[at(pair)], 3, 2);
    grid->addWidget(new QLabel("High :", box), 4, 1);
    grid->addWidget(m_labFlow[at(2 * pair)], 4, 2);
    grid->addWidget(new QLabel("Low :", box), 5, 1);
    grid->addWidget(m_labFlow[at(2 * pair + 1)], 5, 2);
    m_frames[at(pair)] = box;
    return box;
}

QPushButton* FrmCharacteristics::makeSwatch(int k, const QString& name) {
    auto* b = new QPushButton(this);
    b->setAccessibleName(name);
    b->setToolTip(name);
    b->setAutoDefault(false);
    b->setFixedSize(28, 14);
    // k is captured by value, so each swatch reports its own curve index to onPickColor.
    connect(b, &QPushButton::clicked, this, [this, k] {
        if (onPickColor) onPickColor(k);
    });
    return b;
}

void FrmCharacteristics::refresh() {
    const PumpTestChart& c = m_test.chart();
    // QProgressBar ignores a value outside its range, so a step above 100 is clamped to show a
    // full bar.
    m_progress->setValue(std::min(m_test.TestStep(), 100));
    for (int i = 0; i < 4; ++i) {
        m_labPump[at(i)]->setText(QString::fromStdString(c.LabPump[at(i)]));
        m_labFlow[at(i)]->setText(QString::fromStdString(c.LabFlow[at(i)]));
    }
    for (int k = 0; k < 2; ++k) {
        m_labTub[at(k)]->setText(QString::fromStdString(c.LabTub[at(k)]));
        m_labCapFlow[at(k)]->setText(QString::fromStdString(c.LabCapFlow[at(k)]));
    }
    m_frames[1]->setVisible(m_test.pairs() == 2);
    const auto& pump = m_settings.pump;
    for (int k = 0; k < 4; ++k) {
        // Colours are stored as BGR integers and go through fromBgr before they become a style
        // sheet colour name.
        const Int32 bgr = k < 2 ? pump.PumpColor[at(k)] : pump.FlowColor[at(k - 2)];
        m_swatches[at(k)]->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;")
                                             .arg(fromBgr(bgr).name()));
        // Swatches are disabled while the test runs, so no curve colour changes in mid-test.
        m_swatches[at(k)]->setEnabled(!m_test.running());
    }
    m_buttons[0]->setEnabled(m_test.startEnabled());
    // Capture needs the test's own permission and an idle test.
    m_buttons[1]->setEnabled(m_test.captureEnabled() && !m_test.running());
    setCursor(m_test.running() ? Qt::WaitCursor : Qt::ArrowCursor);
    m_chart->update();
}

void FrmCharacteristics::start() {
    m_test.mStartTest();
    refresh();
}

void FrmCharacteristics::showEvent(QShowEvent* event) {
    // Re-arming the flag here lets the next close of this window hand the position back again.
    m_closed = false;
    placeWindow();
    QDialog::showEvent(event);
}

void FrmCharacteristics::placeWindow() {
    const int tpp = screenTwipsPerPixel();
    // The stored position is in twips; both values zero means none was stored, and the window is
    // centred on the primary screen instead.
    const Int32 left = m_settings.sys.WindowPos[4], top = m_settings.sys.WindowPos[5];
    if (left != 0 || top != 0) {
        move(twipsToPixels(left, tpp), twipsToPixels(top, tpp));
        return;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // For example, a 1920 pixel wide screen at x 0 and an 800 pixel wide dialog give x = (1920
        // - 800) / 2 = 560.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void FrmCharacteristics::keyPressEvent(QKeyEvent* event) {
    // The arrows move the focus only while one of the three buttons has it; otherwise the key goes
    // to the usual dialog handling.
    if ((event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) &&
        walkButtonRow(m_buttons, event->key() == Qt::Key_Right))
        return;
    QDialog::keyPressEvent(event);
}

void FrmCharacteristics::done(int result) {
    // Every way out (Close, Escape, the close box) hands the outputs back once.
    if (!m_closed) {
        m_closed = true;
        const int tpp = screenTwipsPerPixel();
        // Pixels become twips by multiplying: x 100 at 15 twips per pixel is stored as 1500.
        m_test.close(pos().x() * tpp, pos().y() * tpp);
    }
    QDialog::done(result);
}

} // namespace vrx::gui
