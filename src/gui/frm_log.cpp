/*
 * Builds the recording settings dialog: a file row, one frame of channel check boxes for each
 * LogGroup, the continuous and interval choices, and a Record, Stop and Close row. Each widget
 * writes to LogSettings as soon as the user changes it, while fill() loads the model into the
 * widgets with the channel boxes' signals blocked. showControls() applies the model's LogControls
 * enable flags and is called after every action. A one-second timer started by a successful Record
 * calls the model's TimCheck_Timer and refreshes the path and controls, and stops once the model
 * reports no check is needed. An event filter lets Left and Right walk the button row, skipping
 * disabled buttons.
 */
#include "frm_log.h"

#include "dialog_look.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vrx::gui {

namespace {
// Indexes into m_buttons in row order, the order the arrow keys walk.
constexpr int kRecord = 0, kStop = 1, kClose = 2;
constexpr int kCheckMs = 1000;
// Boxes fill a grid five to a row: channel index 7 goes to row 7 / 5 = 1, column 7 % 5 = 2.
constexpr int kBoxesPerRow = 5;

const char* frameTitle(LogGroup group) {
    switch (group) {
    case LogGroup::Temp:
        return "Temperature";
    case LogGroup::Fan:
        return "Fan";
    case LogGroup::Pump:
        return "Pump";
    case LogGroup::Flow:
        break;
    }
    // Flow leaves the switch and returns here, so every path returns a title; the trailing space
    // is trimmed where the title goes into an accessible name.
    return "Flowmeter ";
}

QString channelCaption(LogGroup group, int index) {
    const int n = index + 1;
    switch (group) {
    case LogGroup::Temp:
        return QStringLiteral("CH.%1").arg(n);
    case LogGroup::Fan:
        return QStringLiteral("Fan%1").arg(n);
    case LogGroup::Pump:
        return QStringLiteral("Pump%1").arg(n);
    case LogGroup::Flow:
        break;
    }
    return QStringLiteral("Flow%1").arg(n);
}
} // namespace

FrmLog::FrmLog(QWidget* parent, LogSettings& model, bool alwaysOnTop) : QDialog(parent), m_model(model) {
    setWindowTitle(QStringLiteral(" Log"));
    prepareModalDialog(*this, alwaysOnTop);
    // The model is set up before any widget reads it in fill().
    m_model.mFirstSetup();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->addLayout(buildFileRow());
    for (const LogGroup group : kLogGroups) layout->addWidget(buildFrame(group));
    layout->addWidget(buildChoices());
    layout->addLayout(buildButtons());
    // The layout shrinks the dialog to the boxes a small board shows.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_check = new QTimer(this);
    m_check->setInterval(kCheckMs);
    connect(m_check, &QTimer::timeout, this, [this] {
        m_model.TimCheck_Timer();
        showPath();
        showControls();
    });
    // fill() runs after the timer exists, because showControls() at its end may stop m_check.
    fill();
    // The focus starts on Record when the model allows recording, and on Stop otherwise.
    button(m_model.controls().record ? kRecord : kStop)->setFocus();
}

QLayout* FrmLog::buildFileRow() {
    auto* row = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("Log File Name"), this);
    m_path = new QLineEdit(this);
    // The path box is read-only; the path changes only through the folder button and the model.
    m_path->setReadOnly(true);
    m_path->setMinimumWidth(320);
    m_path->setAccessibleName(QStringLiteral("Log File Name"));
    title->setBuddy(m_path);
    m_folder = new QToolButton(this);
    m_folder->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    m_folder->setAccessibleName(QStringLiteral("Choose log file"));
    m_folder->setToolTip(QStringLiteral("Log File Name"));
    connect(m_folder, &QToolButton::clicked, this, [this] {
        // The path box is updated only when a file was picked.
        if (m_model.mPickLogFile()) showPath();
    });
    row->addWidget(title);
    row->addWidget(m_path, 1);
    row->addWidget(m_folder);
    return row;
}

QGroupBox* FrmLog::buildFrame(LogGroup group) {
    const auto g = static_cast<std::size_t>(group);
    auto* frame = new QGroupBox(QString::fromLatin1(frameTitle(group)), this);
    auto* grid = new QGridLayout(frame);
    for (int i = 0; i < logGroupSize(group); ++i) {
        auto* box = new QCheckBox(channelCaption(group, i), frame);
        box->setAccessibleName(QString::fromLatin1(frameTitle(group)).trimmed() + QLatin1Char(' ') +
                               channelCaption(group, i));
        // group and i are captured by value, so each box writes its own channel.
        connect(box, &QCheckBox::toggled, this, [this, group, i](bool on) { m_model.setChannel(group, i, on); });
        grid->addWidget(box, i / kBoxesPerRow, i % kBoxesPerRow);
        // The vector's position equals the channel index, which channelBox() depends on.
        m_channels[g].push_back(box);
    }
    m_frames[g] = frame;
    return frame;
}

QWidget* FrmLog::buildChoices() {
    auto* frame = new QGroupBox(this);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(new QLabel(QStringLiteral("Active Recording"), frame), 0, 0, 1, 2);
    auto* continuousLabel = new QLabel(QStringLiteral("Continuous Recording"), frame);
    m_continuous = new QCheckBox(QStringLiteral("Yes"), frame);
    m_continuous->setAccessibleName(QStringLiteral("Continuous Recording"));
    continuousLabel->setBuddy(m_continuous);
    connect(m_continuous, &QCheckBox::toggled, this, [this](bool on) { m_model.setContinuous(on); });
    auto* intervalLabel = new QLabel(QStringLiteral("Interval"), frame);
    m_period = new QComboBox(frame);
    m_period->addItems({QStringLiteral("1 min"), QStringLiteral("10 min"), QStringLiteral("30 min"),
                        QStringLiteral("1 hour")});
    m_period->setAccessibleName(QStringLiteral("Interval"));
    intervalLabel->setBuddy(m_period);
    // activated fires only on a user's choice, so setCurrentIndex() in fill() does not write the
    // period back.
    connect(m_period, &QComboBox::activated, this, [this](int index) { m_model.setPeriodIndex(index); });
    grid->addWidget(continuousLabel, 1, 0);
    grid->addWidget(m_continuous, 1, 1);
    grid->addWidget(intervalLabel, 2, 0);
    grid->addWidget(m_period, 2, 1);
    return frame;
}

QLayout* FrmLog::buildButtons() {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (const int index : {kRecord, kStop, kClose}) {
        const char* text = index == kRecord ? " Record" : index == kStop ? " Stop" : " Close";
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        b->setAccessibleName(QString::fromLatin1(text).trimmed());
        b->setAutoDefault(false);
        b->setMinimumWidth(80);
        b->installEventFilter(this);
        row->addWidget(b);
        m_buttons[static_cast<std::size_t>(index)] = b;
    }
    connect(button(kRecord), &QPushButton::clicked, this, [this] {
        // The check timer starts only when the model reports that recording began.
        if (m_model.record()) m_check->start();
        showPath();
        showControls();
    });
    connect(button(kStop), &QPushButton::clicked, this, [this] {
        m_model.stop();
        m_check->stop();
        showPath();
        showControls();
    });
    // Close only rejects the dialog; nothing on this path stops a running recording.
    connect(button(kClose), &QPushButton::clicked, this, &QDialog::reject);
    return row;
}

QCheckBox* FrmLog::channelBox(LogGroup group, int index) const {
    // Both at() calls throw on an index outside the built boxes instead of reading past them.
    return m_channels.at(static_cast<std::size_t>(group)).at(static_cast<std::size_t>(index));
}

void FrmLog::fill() {
    showPath();
    m_period->setCurrentIndex(m_model.periodIndex());
    m_continuous->setChecked(m_model.continuous());
    for (const LogGroup group : kLogGroups) {
        for (int i = 0; i < logGroupSize(group); ++i) {
            QCheckBox* box = channelBox(group, i);
            // Filling must not write back: a hidden box keeps its stored value.
            const QSignalBlocker quiet(box);
            box->setChecked(m_model.channel(group, i));
            // A box the board does not have is hidden but keeps its checked state from the model.
            box->setVisible(m_model.channelShown(group, i));
        }
    }
    showControls();
}

void FrmLog::showPath() {
    m_path->setText(QString::fromStdString(m_model.TxtPath()));
}

void FrmLog::showControls() {
    const LogControls& c = m_model.controls();
    button(kRecord)->setEnabled(c.record);
    button(kStop)->setEnabled(c.stop);
    // All channel frames are enabled or disabled together by one model flag.
    for (QGroupBox* frame : m_frames) frame->setEnabled(c.channels);
    m_period->setEnabled(c.periodList);
    m_folder->setEnabled(c.folderButton);
    // The timer is only stopped here, never started, once the model no longer needs the check.
    if (!m_model.checkTimer()) m_check->stop();
}

bool FrmLog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right) return QDialog::eventFilter(watched, event);
    const int step = key == Qt::Key_Left ? -1 : 1;
    // From the watched button the loop steps left or right past disabled buttons: Left from Close
    // with Stop disabled lands on Record. At the row's end the focus stays put but the key is
    // still used up.
    for (int index = 0; index < 3; ++index) {
        if (watched != button(index)) continue;
        for (int to = index + step; to >= 0 && to < 3; to += step) {
            if (!button(to)->isEnabled()) continue;
            button(to)->setFocus(Qt::TabFocusReason);
            break;
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace vrx::gui
