/*
 * These tests check the FrmAlarm dialog against an AlarmSettings editor that mFirstSetup fills
 * from Settings, with scripted dialogs and a recording sound fake from Rig. Modal cases go through
 * run(). It queues the test's actions on a zero timer, so they run inside exec()'s event loop.
 * pickFromNextMenu does the same for a popup menu that a following action opens. The checks cover
 * what the dialog shows on one or two boards, slider grouping, choosing and clearing a sound file,
 * which ways of closing hand the edits back, the confirmation questions before shutdown limits
 * move, and keyboard focus order.
 */
#include "frm_alarm.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "fakes/fake_alarm_sound.h"
#include "fakes/fake_dialogs.h"
#include "fakes/default_settings.h"

namespace vrx::gui {
namespace {

using test::defaults;

// Builds an editor the way the program does, from the given settings or from the defaults.
AlarmSettings loaded(const Settings& s = defaults()) {
    AlarmSettings a;
    a.mFirstSetup(s);
    return a;
}

// Both fakes outlive any dialog made from them. FakeDialogs answers from nextAnswers and nextFiles
// and records each message box in standard. FakeAlarmSound records each play request in calls.
struct Rig {
    test::FakeDialogs dialogs;
    test::FakeAlarmSound sound;
};

// Runs the dialog modally and acts on it once its event loop is running.
int run(AlarmSettings& editor, Rig& rig, const std::function<void(FrmAlarm&)>& act) {
    // The third argument sets topmost: true gives WindowStaysOnTopHint and false leaves it off, as
    // the first test checks.
    FrmAlarm dialog(nullptr, editor, false, rig.dialogs, rig.sound);
    // The dialog is the timer's context, so the lambda runs once exec() has started its loop.
    // Capturing by reference holds because exec() does not return until act has closed the dialog.
    QTimer::singleShot(0, &dialog, [&dialog, &act] { act(dialog); });
    return dialog.exec();
}

// Picks `item` of the popup menu the next action opens.
void pickFromNextMenu(const QString& item) {
    // Fires on the next pass of the event loop, which comes after the following action has opened
    // its popup. With no active popup the assertion fails the test.
    QTimer::singleShot(0, [item] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        // Every action whose text matches is triggered, and then the menu is closed.
        for (QAction* a : menu->actions())
            if (a->text() == item) a->trigger();
        menu->close();
    });
}

TEST(FrmAlarm, FillsFromTheEditorAndHidesWhatASmallBoardLacks) {
    // defaults(2) is the two-board setup with all ten channels; defaults(1) shows only the first
    // five.
    Settings s = defaults(2);
    s.sys.AlarmMute = kTrue;
    s.temp.TempName[1] = "GPU";
    // With one channel's alarm off, that channel's box is unchecked and so is the all-channels
    // box.
    s.temp.TempAlarmOn[1] = 0;
    s.temp.TempAlarmLimit[1] = 61;
    s.temp.TempWavTitle[2] = "siren.wav";
    s.temp.TempWavFile[2] = "/s/siren.wav";
    s.pump.FlowUnit = 2;
    // The stored text "1500" is shown with a group separator as "1,500".
    s.pump.PumpAlarmLimit[0] = "1500";
    AlarmSettings full = loaded(s);
    Rig rig;
    FrmAlarm d(nullptr, full, true, rig.dialogs, rig.sound);
    EXPECT_EQ(d.windowTitle(), " Alarm");
    EXPECT_TRUE(d.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(d.optAlarm(0)->isChecked());
    EXPECT_EQ(d.optAlarm(0)->text(), "Silent (F5)");
    EXPECT_EQ(d.optAlarm(1)->text(), "Alarm (F6)");
    EXPECT_EQ(d.channelBox(1)->text(), "GPU");
    EXPECT_FALSE(d.channelBox(1)->isChecked());
    EXPECT_TRUE(d.channelBox(0)->isChecked());
    EXPECT_FALSE(d.allBox()->isChecked());
    EXPECT_EQ(d.slider(1)->value(), 61);
    EXPECT_EQ(d.slider(1)->maximum(), 99);
    EXPECT_EQ(d.slider(0)->pageStep(), 1);
    EXPECT_EQ(d.slider(1)->pageStep(), 5);
    EXPECT_EQ(d.valueLabel(1)->text(), "61   C");
    EXPECT_EQ(d.soundLabel(2)->text(), "siren.wav");
    EXPECT_EQ(d.soundLabel(2)->toolTip(), " /s/siren.wav ");
    EXPECT_FALSE(d.playButton(0)->isEnabled());
    EXPECT_EQ(d.limitEdit({LimitKind::Pump, 0})->text(), "1,500");
    EXPECT_EQ(d.unitLabel({LimitKind::Flow, 1})->text(), "GPM");
    EXPECT_EQ(d.unitLabel({LimitKind::Pump, 1})->text(), "RPM");
    EXPECT_EQ(d.button(0)->text(), " Save");
    EXPECT_EQ(d.button(1)->text(), " Close");
    // Every focusable widget except popup menus must carry an accessible name.
    for (QWidget* w : d.findChildren<QWidget*>()) {
        if (w->focusPolicy() == Qt::NoFocus || qobject_cast<QMenu*>(w)) continue;
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className();
    }

    AlarmSettings small = loaded(defaults(1));
    FrmAlarm e(nullptr, small, false, rig.dialogs, rig.sound);
    EXPECT_FALSE(e.windowFlags() & Qt::WindowStaysOnTopHint);
    // Visibility is only meaningful after show(). Unshown widgets all report false.
    d.show();
    e.show();
    EXPECT_TRUE(e.slider(4)->isVisible());
    EXPECT_FALSE(e.slider(5)->isVisible());
    EXPECT_FALSE(e.soundLabel(9)->isVisible());
    EXPECT_FALSE(e.limitEdit({LimitKind::Pump, 1})->isVisible());
    EXPECT_FALSE(e.deviceBox({LimitKind::Flow, 1})->isVisible());
    EXPECT_TRUE(d.limitEdit({LimitKind::Flow, 1})->isVisible());
    EXPECT_LT(e.height(), d.height());
}

// With grouping on, moving one slider moves every slider to the same value. Example: 59 C shows as
// 138 F, since 59 × 9 / 5 + 32 = 138.2.
TEST(FrmAlarm, SliderGroupMovesShowInEverySliderAndLabel) {
    Settings s = defaults(2);
    s.sys.SliderGroup = kGroupOn;
    s.temp.TempUnit = 2;
    AlarmSettings editor = loaded(s);
    Rig rig;
    FrmAlarm d(nullptr, editor, false, rig.dialogs, rig.sound);
    d.slider(3)->setValue(59); // +4 from 55
    EXPECT_EQ(d.slider(0)->value(), 59);
    EXPECT_EQ(d.slider(9)->value(), 59);
    EXPECT_EQ(d.valueLabel(9)->text(), "138   F");
    d.show();
    d.slider(0)->setFocus();
    // Down lowers the focused slider by one step, from 59 to 58, and the group follows.
    QTest::keyClick(d.slider(0), Qt::Key_Down);
    EXPECT_EQ(d.slider(5)->value(), 58);
}

// The group choice reaches the editor at once, even when the dialog is closed. The moved limit
// does not, so it stays at 55.
TEST(FrmAlarm, GroupMenuChoiceIsKeptEvenWhenTheDialogIsClosed) {
    AlarmSettings editor = loaded(); // Group Off by default
    Rig rig;
    const int result = run(editor, rig, [](FrmAlarm& d) {
        pickFromNextMenu("Group On");
        // Emitting the signal opens the context menu without any mouse event.
        emit d.slider(2)->customContextMenuRequested(QPoint(5, 5));
        d.slider(2)->setValue(60);
        EXPECT_EQ(d.slider(7)->value(), 60);
        d.button(1)->click();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(editor.sliderGroup(), kGroupOn);
    EXPECT_EQ(editor.limit(7), 55);
}

TEST(FrmAlarm, SoundFileChosenPlayedAndCleared) {
    Settings s = defaults();
    AlarmSettings editor = loaded(s);
    Rig rig;
    // One file answer is queued for the file dialog, and the sound fake accepts that path as
    // playable.
    rig.dialogs.nextFiles = {"/home/u/bell.wav"};
    rig.sound.playableFiles = {"/home/u/bell.wav"};
    FrmAlarm d(nullptr, editor, false, rig.dialogs, rig.sound);
    d.fileButton(4)->click();
    EXPECT_EQ(d.soundLabel(4)->text(), "bell.wav");
    EXPECT_EQ(d.soundLabel(4)->toolTip(), " /home/u/bell.wav ");
    ASSERT_TRUE(d.playButton(4)->isEnabled());
    d.playButton(4)->click();
    EXPECT_EQ(rig.sound.calls, std::vector<std::string>{"once:/home/u/bell.wav"});

    // Clear empties the label and disables Play again.
    pickFromNextMenu("Clear");
    emit d.soundLabel(4)->customContextMenuRequested(QPoint(2, 2));
    EXPECT_EQ(d.soundLabel(4)->text(), "");
    EXPECT_FALSE(d.playButton(4)->isEnabled());
}

TEST(FrmAlarm, SaveHandsTheFieldsBackEscCloseAndTheCloseBoxDiscard) {
    struct Case {
        const char* what;
        std::function<void(FrmAlarm&)> finish;
        int result;
        bool silent;
        int limit;
        std::string pump;
    };
    // Only Save accepts and writes back the Silent choice, the limit and the typed pump text
    // "1800". Every other way out leaves the defaults: 55 and "2,000".
    const Case cases[] = {
        {"Save", [](FrmAlarm& d) { d.button(0)->click(); }, QDialog::Accepted, true, 70, "1800"},
        {"Esc", [](FrmAlarm& d) { QTest::keyClick(&d, Qt::Key_Escape); }, QDialog::Rejected, false, 55,
         "2,000"},
        {"Close", [](FrmAlarm& d) { d.button(1)->click(); }, QDialog::Rejected, false, 55, "2,000"},
        {"close box", [](FrmAlarm& d) { d.close(); }, QDialog::Rejected, false, 55, "2,000"},
    };
    for (const auto& c : cases) {
        AlarmSettings editor = loaded();
        Rig rig;
        // Each case gets a fresh Rig, so this answer is only used by the case that saves.
        rig.dialogs.nextAnswers.push_back(BoxAnswer::Yes); // 70 C moves channel 7's shutdown limit
        const int result = run(editor, rig, [&c](FrmAlarm& d) {
            d.optAlarm(0)->click();
            d.slider(6)->setValue(70);
            QLineEdit* pump = d.limitEdit({LimitKind::Pump, 0});
            pump->selectAll();
            // selectAll first, so the typed digits replace the old text instead of joining it.
            QTest::keyClicks(pump, "1800");
            c.finish(d);
        });
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(editor.silent(), c.silent) << c.what;
        EXPECT_EQ(editor.limit(6), c.limit) << c.what;
        EXPECT_EQ(editor.limits().pump[0].text, c.pump) << c.what;
    }
}

// A flow limit that is not a number is refused on Save with one box titled "Alarm". The dialog
// stays open with focus on the field, and the next valid entry saves without a box.
TEST(FrmAlarm, ARefusedBoxKeepsTheDialogOpenWithTheFocusOnIt) {
    AlarmSettings editor = loaded();
    Rig rig;
    bool stayedOpen = false;
    const int result = run(editor, rig, [&stayedOpen](FrmAlarm& d) {
        // The dialog must be the active window for hasFocus to hold.
        QApplication::setActiveWindow(&d);
        QLineEdit* flow = d.limitEdit({LimitKind::Flow, 1});
        flow->selectAll();
        QTest::keyClicks(flow, "lots");
        d.button(0)->click();
        stayedOpen = d.isVisible();
        EXPECT_TRUE(flow->hasFocus());
        QTest::keyClicks(flow, "3.5");
        d.button(0)->click();
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(result, QDialog::Accepted);
    ASSERT_EQ(rig.dialogs.standard.size(), 1u);
    EXPECT_EQ(rig.dialogs.standard[0].title, "Alarm");
    EXPECT_EQ(editor.limits().flow[1].text, "3.5");
}

TEST(FrmAlarm, SaveAsksBeforeShutdownLimitsMoveAndNoSavesNothing) {
    Settings s = defaults(2);
    s.temp.TempName[2] = "CPU";
    AlarmSettings editor = loaded(s);
    Rig rig;
    // Answers are used in order: No to the first Save, Yes to the second.
    rig.dialogs.nextAnswers = {BoxAnswer::No, BoxAnswer::Yes};
    bool openAfterNo = false;
    const int result = run(editor, rig, [&](FrmAlarm& d) {
        // 60 C is above channel 2's shutdown limit of 58 C, so Save must ask first.
        d.slider(2)->setValue(60); // above the shutdown limit of 58 C
        d.optAlarm(0)->click();
        d.button(0)->click();
        openAfterNo = d.isVisible();
        // Nothing reached the caller's editor.
        EXPECT_EQ(editor.limit(2), 55);
        EXPECT_FALSE(editor.silent());
        d.button(0)->click();
    });
    EXPECT_TRUE(openAfterNo);
    EXPECT_EQ(result, QDialog::Accepted);
    ASSERT_EQ(rig.dialogs.standard.size(), 2u);
    EXPECT_EQ(rig.dialogs.standard[0].buttons, BoxButtons::YesNo);
    EXPECT_NE(rig.dialogs.standard[0].text.find("CPU: alarm 60 C, shutdown 58 C"), std::string::npos);
    EXPECT_EQ(editor.limit(2), 60);

    // Limits that move no shutdown limit are saved without a question.
    AlarmSettings quiet = loaded(s);
    Rig rig2;
    EXPECT_EQ(run(quiet, rig2, [](FrmAlarm& d) {
                  // 58 C equals the shutdown limit without going over it, so no question is asked.
                  d.slider(2)->setValue(58);
                  d.button(0)->click();
              }),
              QDialog::Accepted);
    EXPECT_TRUE(rig2.dialogs.standard.empty());
}

// Return moves focus: from slider 0 to slider 1, from the second-last slider to the last, then
// through the pump edits, the flow edits and Save. The second board adds one of each edit. last is
// 4 on one board and 9 on two.
TEST(FrmAlarm, EnterWalksSlidersBoxesThenSave) {
    for (const int board : {1, 2}) {
        AlarmSettings editor = loaded(defaults(board));
        Rig rig;
        FrmAlarm d(nullptr, editor, false, rig.dialogs, rig.sound);
        d.show();
        QApplication::setActiveWindow(&d);
        const int last = board * 5 - 1;
        std::vector<QWidget*> expected = {d.slider(1), d.slider(last), d.limitEdit({LimitKind::Pump, 0})};
        if (board == 2) expected.push_back(d.limitEdit({LimitKind::Pump, 1}));
        expected.push_back(d.limitEdit({LimitKind::Flow, 0}));
        if (board == 2) expected.push_back(d.limitEdit({LimitKind::Flow, 1}));
        expected.push_back(d.button(0));
        QWidget* from[] = {d.slider(0), d.slider(last - 1)};
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // The first two steps start from the sliders in from; each later step starts from the
            // widget the step before expected.
            QWidget* w = i < 2 ? from[i] : expected[i - 1];
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Return);
            EXPECT_TRUE(expected[i]->hasFocus()) << "board " << board << " step " << i;
        }
        EXPECT_TRUE(d.isVisible()); // Enter on a field never saves
        // Right and Left move focus between Save and Close.
        QTest::keyClick(d.button(0), Qt::Key_Right);
        EXPECT_TRUE(d.button(1)->hasFocus());
        QTest::keyClick(d.button(1), Qt::Key_Left);
        EXPECT_TRUE(d.button(0)->hasFocus());
    }
}

// With VRX_SCREENSHOT_DIR set, writes the picture of the dialog used in the documentation.
TEST(FrmAlarm, Screenshot) {
    const QByteArray dir = qgetenv("VRX_SCREENSHOT_DIR");
    // Skipped unless the environment names a folder for the image.
    if (dir.isEmpty()) GTEST_SKIP() << "VRX_SCREENSHOT_DIR not set";
    Settings s = defaults(2);
    s.temp.TempName[0] = "CPU";
    s.temp.TempName[1] = "GPU";
    s.temp.TempAlarmLimit[0] = 62;
    s.temp.TempAlarmLimit[1] = 75;
    s.temp.TempAlarmOn[7] = 0;
    s.temp.TempWavTitle[0] = "cpu-hot.wav";
    s.temp.TempWavFile[0] = "/home/user/sounds/cpu-hot.wav";
    s.pump.PumpAlarmOn[0] = 1;
    s.pump.FlowAlarmOn[0] = 1;
    AlarmSettings editor = loaded(s);
    Rig rig;
    FrmAlarm d(nullptr, editor, false, rig.dialogs, rig.sound);
    d.show();
    // grab() renders the shown dialog to a pixmap, which is saved as a PNG in that folder.
    EXPECT_TRUE(d.grab().save(QString::fromUtf8(dir) + "/frm-alarm.png"));
}

} // namespace
} // namespace vrx::gui
