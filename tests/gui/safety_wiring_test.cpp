// The safety commands as the program wires them: the buttons open the settings dialogs, F5
// switches to silent mode, and an alarm reaches the window and holds the outputs up.
#include "safety_wiring.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <filesystem>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

#include "program_rig.h"
#include "frm_alarm.h"
#include "frm_down.h"
#include "frm_main.h"
#include "link/control_frame.h"
#include "link/status_frame.h"

namespace vrx::gui {
namespace {

class SafetyWiringTest : public ::testing::Test, protected test::ProgramRig {
protected:
    BalloonTip balloons{tray};
    OutputsWiring outputs{program, balloons, window};
    SafetyWiring safety{program, balloons, window, dialogs, clock, /*dryRun=*/true};

    void SetUp() override {
        safety.attachTo(outputs);
        program.Main();
    }
    // Closes the modal dialog that the next call opens, reporting its type.
    template <class Dialog> void expectDialogThenEscape(bool& seen) {
        QTimer::singleShot(0, [&seen] {
            QWidget* w = QApplication::activeModalWidget();
            seen = qobject_cast<Dialog*>(w) != nullptr;
            if (w) QTest::keyClick(w, Qt::Key_Escape);
        });
    }
};

TEST_F(SafetyWiringTest, ButtonsOpenTheSettingsDialogs) {
    bool alarm = false, shutdown = false;
    expectDialogThenEscape<FrmAlarm>(alarm);
    window.commandButton(kAlarmButton)->click();
    expectDialogThenEscape<FrmDown>(shutdown);
    window.commandButton(kShutdownButton)->click();
    EXPECT_TRUE(alarm);
    EXPECT_TRUE(shutdown);
}

TEST_F(SafetyWiringTest, NoToTheShutdownLimitQuestionStoresAndSavesNothing) {
    const Settings before = program.settings();
    const ControlArray control = program.state().ControlBytes;
    std::remove(program.paths().SysFilePath.c_str());
    dialogs.nextAnswers.push_back(BoxAnswer::No);
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<FrmAlarm*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->slider(0)->setValue(90);
        d->button(0)->click(); // asks; No keeps the dialog open
        EXPECT_TRUE(d->isVisible());
        d->button(1)->click();
    });
    safety.openAlarmSettings();
    ASSERT_EQ(dialogs.standard.size(), 1u);
    EXPECT_EQ(dialogs.standard[0].buttons, BoxButtons::YesNo);
    EXPECT_EQ(program.settings().temp.TempAlarmLimit, before.temp.TempAlarmLimit);
    EXPECT_EQ(program.settings().temp.TempShutdownLimit, before.temp.TempShutdownLimit);
    EXPECT_EQ(program.state().ControlBytes, control);
    EXPECT_FALSE(std::filesystem::exists(program.paths().SysFilePath));
}

TEST_F(SafetyWiringTest, ASimulatedPowerOffSaysSoInABoxThatClosesItselfThenTheProgramEnds) {
    safety.setSimulatedPowerOff(true);
    Settings& s = program.settings();
    s.sys.ShutdownAction = 1; // the operating system's power-off
    s.pump.PumpShutdownOn[0] = 1;
    program.state().StatusText[st::PumpTach] = "0";
    safety.shutdown().TimerShutDown_Timer();
    ASSERT_TRUE(safety.shutdown().countdown().running());
    safety.shutdown().countdown().okClick(); // returns at once: nothing waits for a person

    QMessageBox* box = nullptr;
    for (auto* b : window.findChildren<QMessageBox*>())
        if (b->isVisible() && b->text() == "Simulated power-off: the computer would power off now.") box = b;
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(program.ended()) << "the box is read first";
    auto* closer = box->findChild<QTimer*>("closeTimer");
    ASSERT_NE(closer, nullptr);
    EXPECT_TRUE(closer->isActive());
    EXPECT_EQ(closer->interval(), 5000);
    closer->start(1); // as if the five seconds had passed
    EXPECT_TRUE(QTest::qWaitFor([this] { return program.ended(); }, 2000));
    QCoreApplication::processEvents(); // the quit the exit queued goes now, with no loop to end
}

TEST_F(SafetyWiringTest, AnOverheatedChannelForcesTheOutputsAndLocksTheMenus) {
    Settings& s = program.settings();
    s.temp.TempAlarmOn[0] = 1;
    s.fan.FanGroup = 1;
    s.fan.FanLevel.fill(5); // Level 3: 30 %
    program.state().ControlBytes[ct::FanPower] = 30;
    for (std::size_t c = 0; c < 10; ++c) program.state().StatusBytes[st::Temp + c] = 92;
    program.state().StatusBytes[st::Temp] = static_cast<std::int16_t>(program.state().ControlBytes[ct::TempAlarm]);
    program.TimerView_Timer();
    EXPECT_TRUE(safety.state().anyAlarm());
    EXPECT_EQ(program.state().ControlBytes[ct::FanPower], 100);
    EXPECT_EQ(program.state().ControlBytes[ct::PumpPower], 31);
    EXPECT_FALSE(window.commandButton(kFanMenuButton)->isEnabled());

    // F1 during the alarm lowers nothing.
    QTest::keyClick(window.windowHandle(), Qt::Key_F1);
    EXPECT_EQ(program.state().ControlBytes[ct::FanPower], 100);

    program.state().StatusBytes[st::Temp] = 92;
    program.TimerView_Timer();
    EXPECT_TRUE(window.commandButton(kFanMenuButton)->isEnabled());
    EXPECT_EQ(program.state().ControlBytes[ct::FanPower], 10) << "the fans return to the level F1 chose";
}

// The countdown ran out with nobody there: a save that fails on the way out waits for no one.
TEST_F(SafetyWiringTest, TheCountdownsExitWaitsForNobody) {
    std::filesystem::remove(program.paths().SysFilePath);
    std::filesystem::create_directory(program.paths().SysFilePath);
    safety.exitProgram();
    EXPECT_TRUE(program.ended());
    EXPECT_TRUE(dialogs.programEnding);
    EXPECT_TRUE(dialogs.standard.empty());
}

} // namespace
} // namespace vrx::gui
