/*
 * Runs the two real log windows with their controls, settings, log clock and recorder. The first
 * tests emit replies or click controls directly; the later ones connect a window to a simulated
 * scanner and let its polling bring the receptions in. Results are read where a user would find
 * them: in the labels, the grid, the CSV log, the recordings, the grid file and the settings file.
 * The fixture swaps the sound input and the screen size for its own and puts them back afterwards.
 * Much of this runs on real time, so the tests wait for a condition with a limit.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QtEndian>
#include <cmath>

#include "core_ui/widget_helpers.h"
#include "listfiles_ui/program_session.h"
#include "platform/settings_backend.h"
#include "platform_audio/audio_capture.h"
#include "platform_serial/serial_control.h"
#include "redraw_log.h"
#include "shell/shell_state.h"
#include "shell/windows.h"
#include "support/scanner_sim.h"
#include "support/test_env.h"
#include "support/test_sessions.h"
#include "vc/link/link_controller.h"
#include "vc/link/reply_handling.h"
#include "vc/link/sds_display.h"
#include "vc/link_ui/display_lines.h"
#include "vc/link_ui/key_panel.h"
#include "vc/log/log_commands.h"
#include "vc/log/vc_log_session.h"
#include "vc/log/vc_window_log.h"
#include "vc/log_ui/frm_sds100.h"
#include "vc/log_ui/frm_vc536.h"
#include "vc/log_ui/install_vc_log.h"
#include "vc/log_ui/log_grid_model.h"
#include "vc/log_ui/sds_display_view.h"
#include "vc/log_ui/vc_analyse_page.h"
#include "vc/log_ui/vc_log_page.h"
#include "vc/log_ui/vc_recorder_page.h"
#include "vc_window_fixture.h"
#include "vocabulary/service_types.h"

namespace {

using enum LogColumn;

// A sound input that hands over a 1 kHz tone for as long as it captured.
class ToneSource : public CaptureSource {
  public:
    bool listed = true;  // false: the desktop has no sound input
    bool input_available() const override { return listed; }
    bool open() override {
        running_ = false;
        return true;
    }
    bool set_format(const CaptureFormat&) override { return true; }
    bool start() override {
        // The clock measures real time, so the length of a recording follows how long the capture
        // ran.
        clock_.start();
        running_ = true;
        return true;
    }
    bool stop() override {
        // A stop without a running capture reports false and leaves the samples of the last one
        // alone. The samples are made here, at the stop, so samples() gives nothing new while a
        // capture runs.
        if (!running_) return false;
        running_ = false;
        samples_ = tone(int(clock_.elapsed()));
        return true;
    }
    QByteArray samples() const override { return samples_; }

  private:
    static QByteArray tone(int ms) {
        // 16 bytes per millisecond are 8 samples of two bytes, which is 8000 samples a second. A
        // capture of 250 ms gives 4000 bytes; one shorter than 10 ms is made up to 160 bytes, so
        // it is not empty.
        QByteArray out(qMax(ms, 10) * 16, '\0');
        for (int i = 0; i < out.size() / 2; ++i) {
            const auto v = qint16(8000 * std::sin(2 * M_PI * 1000 * i / 8000.0));
            // Samples in a WAV file are little-endian, whatever the byte order of the machine.
            qToLittleEndian(v, out.data() + 2 * i);
        }
        return out;
    }
    QElapsedTimer clock_;
    bool running_ = false;
    QByteArray samples_;
};

class VcLogWindowTest : public VcWindowFixture {
  protected:
    void SetUp() override {
        VcWindowFixture::SetUp();
        for (const char* f : {"data", "work", "rec"}) QDir().mkpath(tmp_path(f));
        // The folders are set before a test builds its window, which takes them from these
        // sessions when it loads and closes.
        list_settings().data_folder = tmp_path("data");
        shell().work_folder = tmp_path("work");
        shell().recordings_folder = tmp_path("rec");
        set_capture_source(&source);
        // A fresh session leaves no recorder owner and no hooks from an earlier test.
        sessions->vc_log = VcLogSession{};
        // screen_twips() hands out a reference to a replaceable function that all windows share.
        // The former one is kept here and put back in TearDown, so that the size set below, 1920 x
        // 1440 pixels, does not reach other tests.
        kept_screen = VcWindow::screen_twips();
        VcWindow::screen_twips() = [] { return QSize(28800, 21600); };
    }
    void TearDown() override {
        VcWindow::screen_twips() = kept_screen;
        set_capture_source(nullptr);
        list_settings().data_folder.clear();
        shell().work_folder.clear();
        shell().recordings_folder.clear();
        VcWindowFixture::TearDown();
    }

    QString raw_value(const QString& section, const QString& name) const {
        // Reads the settings file itself and not the settings helpers, so a test sees the stored
        // form: the trailing "x" is part of the value. QSettings separates groups with "/", hence
        // the change of the backslashes, and the key is asked for in lower case.
        QSettings raw(tmp_path("settings/settings.ini"), QSettings::IniFormat);
        const QString key = settings_key_path(section).replace('\\', '/') + "/" + name;
        return raw.value(key.toLower()).toString();
    }

    QStringList wav_files() const {
        QStringList out;
        // Searches the subfolders too, since recordings go into "audio" and, with the folder
        // option on, into a folder per system and department. The iterator promises no order, so a
        // test with several recordings has to pick its file by path and not by position.
        QDirIterator it(tmp_path("rec"), {"*.wav"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) out << it.next();
        return out;
    }

    ToneSource source;
    std::function<QSize()> kept_screen;
};

// A tick of the log clock with nothing to log or record must leave the window as it is drawn.
TEST_F(VcLogWindowTest, AnIdleTickOfTheLogClockRedrawsNothing) {
    // The flash time belongs to the whole application, so it is kept and put back at the end of
    // the test.
    const int flash = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);  // no blinking caret in the boxes
    const auto idle = [](VcWindow& w) {
        w.show();
        // The first paints and layouts, and the port restore half a second after the load.
        QTest::qWait(900);
        // The log starts to listen after the first paints are over; from here on a single paint or
        // layout request inside the window fails the test and is reported by widget name.
        RedrawLog log(&w);
        QTest::qWait(400);
        EXPECT_TRUE(log.widgets.isEmpty()) << log.names().toStdString();
    };
    {
        frm_sds100 w(window_sessions());
        idle(w);
    }
    {
        frm_vc536 w(window_sessions());
        idle(w);
    }
    QApplication::setCursorFlashTime(flash);
}

// The log clock rests while nothing is logged or recorded. The timers count down all the
// same: the time it rested reaches them before the next reply changes anything.
TEST_F(VcLogWindowTest, TheLogClockRestsWhileNothingIsLoggedOrRecorded) {
    const auto check = [](VcWindow& w) {
        const HitLogger& logger = w.window_log().logger;
        EXPECT_FALSE(w.log_clock_running());
        // A report of silence starts the busy delay but not the clock, since there is nothing to
        // log or record. The delay still has to end on time, which the wait of 300 ms, longer than
        // its 250 ms, puts to the test.
        Q_EMIT w.reply_handling().activity_reported(false);
        EXPECT_TRUE(logger.busydelay.running());
        EXPECT_FALSE(w.log_clock_running());
        QTest::qWait(300);
        // The state change first hands over the time that passed during the rest. That ends the
        // busy delay, and the next timer in the chain, delaylog, is running afterwards.
        Q_EMIT w.reply_handling().state_changed(poll_step::kStatus);
        EXPECT_FALSE(logger.busydelay.running());
        EXPECT_TRUE(logger.delaylog.running());

        // A reception runs it until the busy delay has ended the reception.
        w.state().busy = true;
        Q_EMIT w.reply_handling().activity_reported(true);
        EXPECT_TRUE(w.log_clock_running());
        Q_EMIT w.reply_handling().activity_reported(false);
        // Nothing is emitted while this waits: the running clock alone has to bring the busy delay
        // to its end, clear busy and then stop itself.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w.log_clock_running(); }, 2000));
        EXPECT_FALSE(w.state().busy);

        // So does the recorder, until it is switched off: its watch stops with it.
        w.Command12_Click();
        EXPECT_TRUE(w.log_clock_running());
        w.Command12_Click();
        EXPECT_FALSE(w.window_log().recorder.Timer4a.running());
        EXPECT_FALSE(w.log_clock_running());
    };
    {
        frm_sds100 w(window_sessions());
        SCOPED_TRACE("SDS");
        check(w);
    }
    {
        frm_vc536 w(window_sessions());
        SCOPED_TRACE("BCD");
        check(w);
    }
}

// The time a resting log clock let pass reaches the logger before a reply changes the state:
// a busy delay that ran out meanwhile ends the reception before it, and the reception the
// reply reports stands.
TEST_F(VcLogWindowTest, AReceptionAfterTheClockRestedOutlivesTheBusyDelayThatRanOut) {
    const auto check = [](VcWindow& w, int activity_step) {
        // Leaves a busy delay counting down while the clock rests, so that it is overdue when the
        // next reply comes.
        Q_EMIT w.reply_handling().activity_reported(false);
        ASSERT_FALSE(w.log_clock_running());
        QTest::qWait(300);  // past the busy delay's 250 ms
        // A whole reply goes in at the link, so it takes the same path as one from a scanner. If
        // the 300 ms were counted after the reply instead of before it, the overdue delay would
        // end the new reception at once and busy would be false.
        Q_EMIT w.link().reply_received(activity_step, "GLG,0460.8750,NFM,,,,,,,0,,,");
        EXPECT_TRUE(w.state().busy);
        EXPECT_TRUE(w.log_clock_running());
    };
    {
        frm_sds100 w(window_sessions());
        SCOPED_TRACE("SDS");
        check(w, poll_step::kSdsActivity);
    }
    {
        frm_vc536 w(window_sessions());
        SCOPED_TRACE("BCD");
        check(w, poll_step::kBcdActivity);
    }
}

// A window that notes the logger's frequency field whenever it draws a reply.
class DrawingNotesTheLogger : public frm_vc536 {
  public:
    using frm_vc536::frm_vc536;
    QStringList frequencies_at_draw;

  protected:
    void draw_state(int poll_step) override {
        // The field is noted before the base class draws, so the list shows what the logger knew
        // at the moment the drawing began.
        frequencies_at_draw << window_log().inputs.ldat.frequency;
        frm_vc536::draw_state(poll_step);
    }
};

// The logger has a reply's fields before the window draws the reply.
TEST_F(VcLogWindowTest, TheLoggerHasAReplysFieldsBeforeTheWindowDrawsIt) {
    DrawingNotesTheLogger w(window_sessions());
    // Drops what was noted while the window was built, so that the list has one entry for each
    // reply below.
    w.frequencies_at_draw.clear();
    Q_EMIT w.link().reply_received(poll_step::kBcdActivity, "GLG,0460.8750,NFM,,,,,,,0,,,");
    Q_EMIT w.link().reply_received(poll_step::kBcdActivity, "GLG,0155.2200,NFM,,,,,,,0,,,");
    // Two different frequencies show the order. If the drawing came first, each entry would lag a
    // reply behind and "460.8750" would stand in second place. The leading zero of the reply is
    // gone by then.
    EXPECT_EQ(w.frequencies_at_draw, (QStringList{"460.8750", "155.2200"}));
}

// On a desktop without a sound input, Start Recorder shows one message and its button goes on
// reading "Start Recorder", in both windows.
TEST_F(VcLogWindowTest, StartRecorderWithoutASoundInputSaysSoOnceAndStaysOff) {
    source.listed = false;
    for (const VcModel model : {VcModel::Sds, VcModel::Bcd}) {
        SCOPED_TRACE(model == VcModel::Sds ? "SDS" : "BCDx36HP");
        // The prompts collect messages over the whole test, so they are emptied before each
        // window; otherwise the second window would be blamed for the first one's message.
        prompts.clear();
        const std::unique_ptr<VcWindow> w = open_window(model);
        w->show();
        w->recorder_page->Command12->click();
        EXPECT_EQ(prompts.messages(),
                  QStringList{"No recording audio device available, recording disabled"});
        EXPECT_EQ(w->recorder_page->Command12->text(), "Start Recorder");
        EXPECT_FALSE(w->window_log().recorder.on());
        EXPECT_TRUE(w->recorder_page->pic_recena->isHidden());
        // Gives the timers time to run, so a message repeated by a later tick would be counted
        // here.
        QTest::qWait(300);
        EXPECT_EQ(prompts.messages().size(), 1);
        EXPECT_EQ(w->recorder_page->Command12->text(), "Start Recorder");
    }
}

// Both windows' recorders are given the program's one session: while the SDS window records,
// the other window's Start Recorder is refused, and it may start once the SDS window stops.
TEST_F(VcLogWindowTest, TheTwoWindowsRecordersShareTheProgramsSession) {
    frm_sds100 sds(window_sessions());
    frm_vc536 bcd(window_sessions());
    EXPECT_EQ(&sds.window_log().session(), &sessions->vc_log);
    EXPECT_EQ(&bcd.window_log().session(), &sessions->vc_log);
    sds.recorder_page->Command12->click();
    EXPECT_EQ(sds.recorder_page->Command12->text(), "Stop Recorder");
    // The owner is noted by the settings section of the window's policy. An empty owner means that
    // the recorder is free.
    EXPECT_EQ(sessions->vc_log.recorder_owner, VcLogPolicy::sds().section);
    bcd.recorder_page->Command12->click();
    EXPECT_EQ(prompts.messages(),
              QStringList{"The recorder is in use by the other virtual control window."});
    EXPECT_EQ(bcd.recorder_page->Command12->text(), "Start Recorder");
    sds.recorder_page->Command12->click();
    EXPECT_TRUE(sessions->vc_log.recorder_owner.isEmpty());
    bcd.recorder_page->Command12->click();
    EXPECT_EQ(bcd.recorder_page->Command12->text(), "Stop Recorder");
    EXPECT_EQ(sessions->vc_log.recorder_owner, VcLogPolicy::bcd().section);
    // Stopping the recorder releases the shared session while both windows still exist.
    bcd.recorder_page->Command12->click();
}

// A window logs into the hit-log session and the work folder it is given, not into those the
// program holds: the recorder it starts is owned in its own session, its grid file is written
// into its own folder.
TEST_F(VcLogWindowTest, AWindowLogsIntoTheSessionsItIsGiven) {
    // Declared outside the block, so that these sessions outlive the window which refers to them.
    ProgramSessions other;
    QDir().mkpath(tmp_path("work2"));
    other.list.settings.data_folder = tmp_path("data");
    other.shell.work_folder = tmp_path("work2");
    other.shell.recordings_folder = tmp_path("rec");
    {
        frm_vc536 w(window_sessions_of(other));
        EXPECT_EQ(&w.window_log().session(), &other.vc_log);
        w.window_log().table.add_log_line("LOG,851.0125MHz,,Tag");
        w.recorder_page->Command12->click();
        // Both sides are checked: the window's own session has the owner, and the program's
        // session stays free.
        EXPECT_EQ(other.vc_log.recorder_owner, VcLogPolicy::bcd().section);
        EXPECT_TRUE(sessions->vc_log.recorder_owner.isEmpty());
        w.recorder_page->Command12->click();
    }
    // The grid file is read after the block because the window writes it when it goes. There is no
    // close() in this test, so the destructor has to run the close step.
    EXPECT_TRUE(read_bytes(tmp_path("work2/loggrid.ini")).startsWith("\"LOG\",\"851.0125MHz\""));
    EXPECT_FALSE(QFileInfo::exists(tmp_path("work/loggrid.ini")));
}

TEST_F(VcLogWindowTest, FirstUseShowsTheDefaultOptions) {
    // Nothing is stored yet, so each control shows its default. The row of ticked and clear boxes
    // below is what a new user sees, and changing a default means changing it here as well.
    frm_sds100 w(window_sessions());
    for (QCheckBox* box : w.Check14) EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(w.recorder_page->Check5->isChecked());
    EXPECT_TRUE(w.recorder_page->Label12->text().isEmpty());
    EXPECT_FALSE(w.recorder_page->Check9->isChecked());
    EXPECT_FALSE(w.recorder_page->Check3->isChecked());
    EXPECT_FALSE(w.Check10->isChecked());
    EXPECT_FALSE(w.Check1->isChecked());
    EXPECT_EQ(w.Label10->text(), QDir(tmp_path("data")).filePath("log.csv"));
    EXPECT_EQ(w.Label10->toolTip(), w.Label10->text());
    EXPECT_TRUE(w.Option2[2]->isChecked()) << "Log And Avoid";
    EXPECT_TRUE(w.Check6->isChecked());
    EXPECT_TRUE(w.Check2->isChecked());
    EXPECT_EQ(w.Combo2->currentText(), "0");
    EXPECT_EQ(w.Combo3->currentText(), "0");
    EXPECT_TRUE(w.Check15->isChecked());
    EXPECT_EQ(w.Combo5->currentText(), "Disabled");
    EXPECT_FALSE(w.Check20->isChecked());
    EXPECT_TRUE(w.Check20->isHidden());
    EXPECT_EQ(w.recorder_page->Command12->text(), "Start Recorder");
    EXPECT_EQ(w.analyse_page->Combo4->count(), 5);
    EXPECT_EQ(w.analyse_page->Label15->text(), "0");
    EXPECT_EQ(w.view_alignment, 0);
    EXPECT_TRUE(w.mnu_vw1[0]->isChecked());
    // The default size is given in twips: 10890 x 8955 is 726 x 597 pixels. The default place, 100
    // twips, becomes pixel 6 because the division drops the rest.
    EXPECT_EQ(w.width(), 10890 / 15);
    EXPECT_EQ(w.height(), 8955 / 15);
    EXPECT_EQ(w.pos(), QPoint(100 / 15, 100 / 15));
    // The logger must agree with the controls: the ticked button Option2[2] stands for
    // QuickLog::Avoid.
    EXPECT_EQ(w.window_log().logger.options.quick, QuickLog::Avoid);
}

TEST_F(VcLogWindowTest, StoredValuesReachTheControls) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> stored;  // window section
        std::function<void(frm_sds100&)> check;
    };
    const Case cases[] = {
        {"resume delay beyond the list",
         {{"VC_options19", "11"}},
         [](frm_sds100& w) {
             // An index past the end of the list selects nothing. The box then reports -1, and the
             // logger has to take the same -1 and not the stored 11.
             EXPECT_EQ(w.Combo5->currentIndex(), -1);
             EXPECT_EQ(w.window_log().logger.options.resume_delay_index, -1);
         }},
        {"two Trues: the later wins",
         {{"VC_options11", "True"}, {"VC_options12", "True"}, {"VC_options13", "False"}},
         [](frm_sds100& w) { EXPECT_TRUE(w.Option2[1]->isChecked()); }},
        {"three Falses leave Off",
         {{"VC_options11", "False"}, {"VC_options12", "False"}, {"VC_options13", "False"}},
         [](frm_sds100& w) { EXPECT_TRUE(w.Option2[3]->isChecked()); }},
        {"GPS port ticked and shown",
         {{"VC_options20", "1"}},
         [](frm_sds100& w) {
             EXPECT_TRUE(w.Check20->isChecked());
             EXPECT_FALSE(w.Check20->isHidden());
         }},
        {"not numbers keep the created state",
         {{"VC_options14", "yes"}, {"VC_options16", "loud"}, {"VC_options20", "abc"}},
         [](frm_sds100& w) {
             // A value that cannot be read differs from a missing one. With nothing stored Check6
             // is ticked, as the first-use test shows; with "yes" stored it stays unticked, the
             // state it was built in.
             EXPECT_FALSE(w.Check6->isChecked()) << "as created";
             EXPECT_EQ(w.Combo2->currentText(), "0");
             EXPECT_FALSE(w.Check20->isChecked());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a settings file of its own, so the values of one case do not reach the
        // next. The file has to be chosen before the values are saved and the window is built.
        settings_backend::set_file_path(tmp_path(QString("settings/%1.ini").arg(c.name)));
        for (const auto& [name, value] : c.stored) save_setting(name, value, "vc_sds");
        frm_sds100 w(window_sessions());
        c.check(w);
    }
}

TEST_F(VcLogWindowTest, RestoredTicksRunTheirClickHandlers) {
    save_setting("VC_option3", "1", "recorder");  // Auto Start Recording
    save_setting("VC_option7", "1", "recorder");  // XML support
    frm_vc536 w(window_sessions());
    // The load sets the ticks in a way that runs their handlers too. Without that the box would be
    // ticked while the page it controls stayed hidden.
    EXPECT_TRUE(w.SSTab2->isTabVisible(5)) << "Check10's click shows the analyse page";
    // The automatic start comes later than the load, so right after the constructor the button
    // must still offer the start.
    EXPECT_EQ(w.recorder_page->Command12->text(), "Start Recorder");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return w.recorder_page->Command12->text() == "Stop Recorder"; }, 3000))
        << "the recorder starts about a second after the load";
    w.Check10->click();
    EXPECT_FALSE(w.SSTab2->isTabVisible(5));
}

TEST_F(VcLogWindowTest, CloseAndLoadKeepEveryOption) {
    {
        frm_sds100 w(window_sessions());
        // Boxes 0 and 18 are ticked and box 1 is left clear, so a box stored under a neighbour's
        // number would be noticed.
        w.Check14[0]->setChecked(true);
        w.Check14[18]->setChecked(true);
        w.recorder_page->Check5->setChecked(true);
        // The answer is set before the click, because the click asks for the folder and goes on
        // with the answer at once. The file name further down follows the same order.
        prompts.answer_folder(tmp_path("custom"));
        w.recorder_page->Command9->click();
        w.recorder_page->Check3->setChecked(true);
        w.recorder_page->Check8->setChecked(true);
        w.Check1->setChecked(true);
        prompts.answer_file(tmp_path("hits"));
        w.Command8[0]->click();
        w.Option2[1]->setChecked(true);
        w.Check6->setChecked(false);
        w.Check2->setChecked(false);
        w.Combo2->setCurrentIndex(12);
        w.Combo3->setCurrentIndex(4);
        w.Check15->setChecked(false);
        w.Combo5->setCurrentIndex(6);
        w.Check20->setChecked(true);
        w.mnu_vw1_Click(1);
        // The move and the column width are in pixels but are stored in twips: 300 and 200 become
        // 4500 and 3000, and a column of 100 becomes 1500.
        w.move(300, 200);
        w.log_page->loggrid->setColumnWidth(3, 100);
        w.close();
    }
    // Stored values end in "x", which belongs to the expected text. Boxes are stored as 0 or 1 and
    // lists by their index.
    EXPECT_EQ(raw_value("vc_sds", "extralogs0"), "1x");
    EXPECT_EQ(raw_value("vc_sds", "extralogs1"), "0x");
    EXPECT_EQ(raw_value("vc_sds", "extralogs18"), "1x");
    EXPECT_EQ(raw_value("recorder_sds", "VC_options1"), "1x");
    EXPECT_EQ(raw_value("recorder_sds", "VC_options2"), tmp_path("custom") + "x");
    EXPECT_EQ(raw_value("recorder_sds", "VC_options4"), "1x");
    EXPECT_EQ(raw_value("recorder_sds", "VC_options5"), "0x");
    EXPECT_EQ(raw_value("recorder_sds", "VC_options6"), "1x");
    EXPECT_EQ(raw_value("vc_sds", "VC_options1"), tmp_path("hits") + "x")
        << "a chosen log file keeps its name as typed";
    EXPECT_EQ(raw_value("vc_sds", "VC_options10"), "1x");
    // Options 11 to 13 hold the first three of the Option2 buttons, one key each. The fourth
    // button, Off, has no key of its own here: it is what three Falses mean, as the test of stored
    // values shows.
    EXPECT_EQ(raw_value("vc_sds", "VC_options11"), "Falsex");
    EXPECT_EQ(raw_value("vc_sds", "VC_options12"), "Truex");
    EXPECT_EQ(raw_value("vc_sds", "VC_options13"), "Falsex");
    EXPECT_EQ(raw_value("vc_sds", "VC_options14"), "0x");
    EXPECT_EQ(raw_value("vc_sds", "VC_options15"), "0x");
    EXPECT_EQ(raw_value("vc_sds", "VC_options16"), "12x");
    EXPECT_EQ(raw_value("vc_sds", "VC_options17"), "4x");
    EXPECT_EQ(raw_value("vc_sds", "VC_options18"), "0x");
    EXPECT_EQ(raw_value("vc_sds", "VC_options19"), "6x");
    EXPECT_EQ(raw_value("vc_sds", "VC_options20"), "1x");
    EXPECT_EQ(raw_value("vc_sds", "VC_align_sds"), "1x");
    EXPECT_EQ(raw_value("vc_sds", "vc_sds_state"), "0x");
    EXPECT_EQ(raw_value("vc_sds", "vc_sds_left"), "4500x");
    EXPECT_EQ(raw_value("vc_sds", "vc_sds_top"), "3000x");
    EXPECT_EQ(raw_value("vc_sds", "wvc_sds3"), "1500x");
    EXPECT_TRUE(QFile::exists(tmp_path("work/loggridsds.ini")));

    // A second window on the same settings must show what the first one stored, which proves that
    // reading and writing agree on names and units.
    frm_sds100 w(window_sessions());
    EXPECT_TRUE(w.Check14[0]->isChecked());
    EXPECT_FALSE(w.Check14[1]->isChecked());
    EXPECT_TRUE(w.recorder_page->Check5->isChecked());
    EXPECT_EQ(w.recorder_page->Label12->text(), tmp_path("custom"));
    EXPECT_TRUE(w.recorder_page->Check3->isChecked());
    EXPECT_TRUE(w.recorder_page->Check8->isChecked());
    EXPECT_TRUE(w.Check1->isChecked());
    EXPECT_EQ(w.window_log().logger.log_file_path, tmp_path("hits"));
    EXPECT_TRUE(w.Option2[1]->isChecked());
    EXPECT_FALSE(w.Check6->isChecked());
    EXPECT_FALSE(w.Check2->isChecked());
    EXPECT_EQ(w.Combo2->currentIndex(), 12);
    EXPECT_EQ(w.Combo3->currentIndex(), 4);
    EXPECT_FALSE(w.Check15->isChecked());
    EXPECT_EQ(w.Combo5->currentIndex(), 6);
    EXPECT_TRUE(w.Check20->isChecked());
    EXPECT_EQ(w.view_alignment, 1);
    EXPECT_TRUE(w.mnu_vw1[1]->isChecked());
    EXPECT_EQ(w.pos(), QPoint(300, 200));
    EXPECT_EQ(w.log_page->loggrid->columnWidth(3), 100);
}

TEST_F(VcLogWindowTest, WindowPlaceIsKeptInsideTheScreen) {
    // The place the system gives to a window that was never moved; the window below has to end up
    // there.
    const QPoint unplaced = QWidget(nullptr, Qt::Window).pos();
    // The limit for the left edge is 28800 - 500 = 28300, so 28400 is refused, and so is a
    // negative top edge.
    save_setting("vc_left", "28400", "vc");  // beyond the screen less 500
    save_setting("vc_top", "-5", "vc");
    save_setting("vc_height", "1500", "vc");
    save_setting("vc_width", "40000", "vc");
    VcWindow::screen_twips() = [] { return QSize(28800, 21600); };
    frm_vc536 w(window_sessions());
    EXPECT_EQ(w.pos(), unplaced) << "neither edge is applied";
    // Sizes are corrected where places are refused: the width of 40000 is cut to the screen's
    // 28800, and the height of 1500 is raised to 2000.
    EXPECT_EQ(w.width(), 28800 / 15);
    EXPECT_EQ(w.height(), 2000 / 15);
}

// A window taller than the screen (a large font) scrolls down; the room its scroll bar takes is
// added to its width, so that the display and the keys are not scrolled sideways as well.
TEST_F(VcLogWindowTest, AWindowTallerThanTheScreenDoesNotScrollSideways) {
    frm_vc536 w(window_sessions());
    // Twice the height the screen offers forces the vertical scroll bar, whatever screen the test
    // runs on.
    w.SSTab2->setMinimumHeight(2 * screen_room(&w).height());
    w.show();
    // The layout and the scroll bars settle while events are handled; before that their visibility
    // says nothing.
    QApplication::processEvents();
    // Takes the window's own scroll area and not one that sits inside a page.
    auto* content = w.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->verticalScrollBar()->isVisible());
    EXPECT_FALSE(content->horizontalScrollBar()->isVisible())
        << "shows " << content->viewport()->width() << " px of "
        << content->widget()->minimumSizeHint().width();
    EXPECT_LE(w.width(), screen_room(&w).width());
}

TEST_F(VcLogWindowTest, BcdViewMenuCentresTheDisplayWhereThereIsRoom) {
    frm_vc536 w(window_sessions());
    // 15660 twips are exactly 1044 pixels, so the window keeps the full width, and the display
    // goes to (15660 - 13650) / 2 = 1005.
    w.resize(15660 / 15, 9000 / 15);
    w.mnu_vw1_Click(1);
    EXPECT_EQ(w.display_left, 1005);
    w.mnu_vw1_Click(0);
    EXPECT_EQ(w.display_left, 60);
    w.resize(13400 / 15, 9000 / 15);
    w.mnu_vw1_Click(1);
    EXPECT_EQ(w.display_left, 60) << "no room: nothing moves";
    // The menu takes over the choice even where nothing could move, so a wider window can use it
    // later.
    EXPECT_TRUE(w.mnu_vw1[1]->isChecked());
    EXPECT_FALSE(w.mnu_vw1[0]->isChecked());
}

TEST_F(VcLogWindowTest, TheGridFollowsTheTableRowByRow) {
    frm_vc536 w(window_sessions());
    QSignalSpy changed(&w.log_model(), &QAbstractItemModel::dataChanged);
    // The table counts its rows from 1 and the model from 0, so table row 5 is model row 4. One
    // signal for that row alone keeps the view from drawing the whole grid again after a change to
    // one cell.
    w.window_log().table.set_cell(5, kTalkgroupId, "1234");
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].value<QModelIndex>().row(), 4);
    EXPECT_EQ(changed[0][1].value<QModelIndex>().row(), 4);
    EXPECT_EQ(w.log_page->loggrid->model()->index(4, 2).data().toString(), "1234");
    EXPECT_EQ(w.log_page->loggrid->model()->headerData(9, Qt::Horizontal).toString(), "Hitcount");
    w.window_log().table.add_log_line("LOG,154.4300,,Fire");
    EXPECT_EQ(w.log_page->loggrid->model()->index(0, 1).data().toString(), "154.4300");
    // A new line goes in at the top and pushes the others down, so the talkgroup set in model row
    // 4 is now in row 5.
    EXPECT_EQ(w.log_page->loggrid->model()->index(5, 2).data().toString(), "1234");

    // Clearing the grid asks first: "No" must leave the line where it is, and "Yes" empties it.
    prompts.answer(MsgAnswer::No);
    w.log_page->Command2[1]->click();
    EXPECT_EQ(w.log_page->loggrid->model()->index(0, 1).data().toString(), "154.4300");
    prompts.answer(MsgAnswer::Yes);
    w.log_page->Command2[1]->click();
    EXPECT_EQ(w.log_page->loggrid->model()->index(0, 1).data().toString(), "");

    w.window_log().table.add_log_line("LOG,154.4300,,Fire");
    prompts.answer_file(tmp_path("export"));
    w.log_page->Command2[0]->click();
    // The name was given as "export" and the file gets ".csv" added. The logged line is the third
    // in the file, after two others, and the size check keeps the index below within the list.
    const QList<QByteArray> lines = read_bytes(tmp_path("export.csv")).split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[2].startsWith("LOG,154.4300,,Fire,"));
}

TEST_F(VcLogWindowTest, MinimisingAsksForTheMiniViewOnlyWhenTicked) {
    frm_sds100 w(window_sessions());
    QSignalSpy wanted(&w, &VcWindow::mini_view_requested);
    QSignalSpy closing(&w, &VcWindow::close_step_started);
    w.Check15->setChecked(false);
    w.setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(wanted.size(), 0);
    // The window has to be restored in between, since minimising it again while it is minimised
    // would be no change of state.
    w.setWindowState(Qt::WindowNoState);
    w.Check15->setChecked(true);
    w.setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(wanted.size(), 1);
    w.close();
    // The second close must not run the step again, or the options and the grid file would be
    // written twice.
    w.close();
    EXPECT_EQ(closing.size(), 1) << "the close step runs once";
    // The stored state is 1 because the window was minimised when it closed; a window closed in
    // its normal state stores 0.
    EXPECT_EQ(raw_value("vc_sds", "vc_sds_state"), "1x");
}

TEST_F(VcLogWindowTest, FrSearchTakesTheCurrentRowsFrequency) {
    QStringList started;
    // The hook refers to the local list, so it is taken out again at the end of the test, before
    // the list goes.
    sessions->vc_log.hooks.frequency_search = [&](const QString& f) { started << f; };
    save_rr_setting("user", "me");
    frm_sds100 w(window_sessions());
    w.window_log().table.add_log_line("LOG,851.0125MHz,,Tag");
    w.window_log().table.add_log_line("LOG,,1234,Talkgroup");
    w.log_page->Command2[2]->click();
    EXPECT_TRUE(started.isEmpty()) << "no row chosen yet";
    // The newest line is at the top: row 0 is the talkgroup without a frequency, row 1 the
    // frequency. The column chosen does not matter, as the frequency comes from the row.
    w.log_page->loggrid->setCurrentIndex(w.log_page->loggrid->model()->index(0, 3));
    w.log_page->Command2[2]->click();
    EXPECT_TRUE(started.isEmpty()) << "a row without a frequency";
    w.log_page->loggrid->setCurrentIndex(w.log_page->loggrid->model()->index(1, 3));
    w.log_page->Command2[2]->click();
    // The search gets the bare number; the unit "MHz" of the cell is taken off.
    EXPECT_EQ(started, QStringList{"851.0125"});
    sessions->vc_log.hooks.frequency_search = nullptr;
}

TEST_F(VcLogWindowTest, SiteIndexTakesDigitsOnlyAndStartWithoutAPortBeeps) {
    frm_sds100 w(window_sessions());
    w.analyse_page->Label15->setText("12a3");
    // The letter is dropped and the digits around it are kept, so "12a3" becomes "123".
    EXPECT_EQ(w.analyse_page->Label15->text(), "123");
    w.analyse_page->Label15->setText("");
    // setText() does not emit this signal, which Qt sends when a user leaves the box. The handler
    // then turns an empty box into "0".
    Q_EMIT w.analyse_page->Label15->editingFinished();
    EXPECT_EQ(w.analyse_page->Label15->text(), "0");
    w.analyse_page->Command14->click();
    EXPECT_EQ(prompts.beeps(), 1);
    // The beep is the whole answer: without a port the analysis does not start, so its timer must
    // not run either.
    EXPECT_FALSE(w.window_log().activity.Timer8.running());
}

TEST_F(VcLogWindowTest, QuittingWithAWindowOpenRunsItsCloseStep) {
    install_vc_log(window_sessions(), sessions->windows, sessions->vc_windows);
    // The window is opened by its name through the shell, as the program does it, so the pointer
    // in sessions->vc_windows is the one to follow.
    ASSERT_TRUE(show_window("frm_vc536", false));
    sessions->vc_windows.vc536.data()->Combo5->setCurrentIndex(3);
    sessions->vc_windows.vc536.data()->window_log().table.add_log_line("LOG,851.0125MHz,,Tag");
    unload_all_windows();
    // The pointer turns null because the window was really destroyed. The stored option and the
    // grid file below show that its close step ran before that.
    EXPECT_EQ(sessions->vc_windows.vc536.data(), nullptr);
    EXPECT_EQ(raw_value("vc", "VC_option19"), "3x");
    EXPECT_TRUE(read_bytes(tmp_path("work/loggrid.ini")).startsWith("\"LOG\",\"851.0125MHz\""));
}

// The base of the tests that run over the simulator. The polling, the log clock and the recorder
// go on in real time here, so the results are waited for with a limit of several seconds and are
// not expected at once.
class VcLogWindowPty : public VcLogWindowTest {
  protected:
    // Starts the link and the recorder; receive() scripts a reception until it is logged and
    // recorded, silence() ends it until its recording is saved; then the window closes.
    void reception_then_silence(VcWindow& w, const std::function<void()>& receive,
                                const std::function<void()>& silence) {
        w.show();
        start(w);
        // The recorder is switched on before the reception starts, so that the whole reception
        // falls into its time.
        w.recorder_page->Command12->click();
        receive();
        // A failed ASSERT leaves this function but not the test that called it, which then goes on
        // to its own checks and may report more failures from the same cause.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return w.window_log().table.cell(1, kType) == "LOG"; }, 15000));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return w.recorder_page->Label14->text() == "RECORDING"; }, 5000));
        silence();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !wav_files().isEmpty(); }, 10000));
        // The scanner is polled many times during one reception, and all those replies must still
        // share one row; a second row would mean that a repeat was taken for a new hit.
        EXPECT_EQ(w.window_log().table.cell(2, kType), "");
        ASSERT_EQ(wav_files().size(), 1);
        EXPECT_TRUE(wav_files()[0].contains("_Fire_")) << qPrintable(wav_files()[0]);
        EXPECT_TRUE(read_bytes(wav_files()[0]).startsWith("RIFF"));
        w.close();
    }
    // One LOG line in the CSV log, the grid file and the options written by the close.
    void expect_closed(const QString& section, const QString& option10, const QString& grid) {
        // Called after the window is gone, since the grid file and the options are written by the
        // close.
        const QByteArray csv = read_bytes(tmp_path("data/log.csv"));
        EXPECT_EQ(csv.count("\r\n"), 1);
        EXPECT_TRUE(csv.startsWith("LOG,")) << csv.constData();
        // Switching the recorder off at the close keeps the capture that was waiting.
        EXPECT_EQ(wav_files().size(), 2);
        EXPECT_TRUE(read_bytes(tmp_path("work/" + grid)).startsWith("\"LOG\""));
        EXPECT_EQ(raw_value(section, option10), "1x");
    }
};

// Over the simulator: a reception, then silence, gives one LOG line in the CSV log and the
// grid and one recording; the close writes the grid file and the options.
TEST_F(VcLogWindowPty, SdsReceptionIsLoggedAndRecorded) {
    with_scanner(ScannerSim::Model::SDS100, "comport_sds", "vc_sds");
    // Options are stored before the window is built, as it reads them on load. Option 10 switches
    // on the log file, and a False in option 13 takes the quick log from its default, Avoid, to
    // Off.
    save_setting("VC_options10", "1", "vc_sds");
    save_setting("VC_options13", "False", "vc_sds");
    {
        frm_sds100 w(window_sessions());
        reception_then_silence(
            w,
            [&] {
                // Two replies describe the same reception: GLG says that something is received,
                // and the GSI document gives its names. Both have to be set, or the hit would lack
                // one of the two.
                sim->set_reply("GLG", "GLG,0154.4300,FM,,,,,,,0,,,\r");
                sim->set_reply("GSI",
                               "GSI,<XML>,\r<?xml version=\"1.0\" encoding=\"utf-8\"?>\r"
                               "<ScannerInfo Mode=\"Scan Mode\" V_Screen=\"conventional_scan\">\r"
                               "  <System Name=\"County\" />\r"
                               "  <Department Name=\"Dispatch\" />\r"
                               "  <ConvFrequency Name=\"Fire\" Index=\"7\" Freq=\"154.4300MHz\" "
                               "Mod=\"FM\" SAS=\"All\" SAD=\"None\" />\r"
                               "</ScannerInfo>\r");
            },
            [&] {
                // Silence is a GLG reply with empty fields and a document without system,
                // department or channel.
                sim->set_reply("GLG", "GLG,,,,,,,,,,,,\r");
                sim->set_reply("GSI", "GSI,<XML>,\r<ScannerInfo Mode=\"Scan Mode\" />\r");
            });
        // The frequency is the text of the document with its unit, and not the "0154.4300" of the
        // GLG reply.
        EXPECT_EQ(w.window_log().table.cell(1, kFrequency), "154.4300MHz");
    }
    expect_closed("vc_sds", "VC_options10", "loggridsds.ini");
}

// Over the simulator showing an SDS200's scanning screen as the scanner sends it (eighteen
// lines for a form of seventeen, texts not padded to their lines): the window draws each name
// and soft key where the scanner shows it, and a reception's hit line carries the site's
// identity lines whole as its extra information. The hit's names, the recording's folders and
// file name and the mini view are those of the scanner-information reply.
TEST_F(VcLogWindowPty, SdsScreenHitLineAndRecordingShowWhatTheScannerShows) {
    with_scanner(ScannerSim::Model::SDS200, "comport_sds", "vc_sds");
    save_setting("VC_options10", "1", "vc_sds");
    save_setting("VC_options13", "False", "vc_sds");
    save_setting("VC_options4", "1", "recorder_sds");  // a folder per system and department
    for (const int i : {14, 15, 16, 17})  // "Site Index", "System Index", "RFSS ID", "WACN"
        save_setting("extralogs" + QString::number(i), "1", "vc_sds");
    frm_sds100 w(window_sessions());
    w.show();
    start(w);
    // Looks the label up by name on each call, so it can also be used while waiting for a text to
    // change.
    const auto label = [&](const char* name) { return w.display->display_labels[name]->text(); };
    // Waits for one name of the screen. The labels below are read without a further wait, so they
    // have to be drawn together with this one.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return label("systemname(0)") == "Gulf Coast Marine"; }, 10000))
        << label("systemname(0)").toStdString();
    EXPECT_EQ(label("systemname(1)"), "Full Database");
    EXPECT_EQ(label("departmentname(0)"), "Statewide VHF Mutual");
    EXPECT_EQ(label("channelname(0)"), "Scanning...");
    // The information and list lines in the scanner's two columns of 15 characters, no word
    // split between them; the unit's line right above the icon line.
    EXPECT_EQ(label("infoarea_1"), "F2:0-----5---  ");
    EXPECT_EQ(label("infoarea_2"), "S1:2--------   ");
    EXPECT_EQ(label("option_c_1"), "VOL: 9 SQL: 2  ");
    EXPECT_EQ(label("option_A_2"), "Sys ID: 3A7    ");
    EXPECT_EQ(label("option_B_2"), "Site ID: 014   ");
    EXPECT_EQ(label("option_A_4"), "WACN: BEE00    ");
    EXPECT_EQ(label("option_B_4"), "NOISE: -118    ");
    EXPECT_EQ(label("option_A_5"), "UID: 1234567   ");
    EXPECT_EQ(label("option_B_5"), "RSSI: -87      ");
    EXPECT_FALSE(w.display->display_labels["option_A_5"]->isHidden());
    EXPECT_EQ(label("option_1"), "SCAN  ");
    EXPECT_EQ(label("option_4"), "09:41 ");
    // 28 blanks and "WX" make the 30 characters of a full line, which keeps the icon at the right
    // end.
    EXPECT_EQ(label("iconlijn"), QString(28, u' ') + "WX");
    EXPECT_EQ(w.marker_click->caption(2), "SYSTEM");
    EXPECT_EQ(w.marker_click->caption(3).trimmed(), "DEPT");
    EXPECT_EQ(w.marker_click->caption(4).trimmed(), "CHANNEL");

    w.recorder_page->Command12->click();
    // The first field is a talkgroup ID here, since it has no point as a frequency has. The
    // document names the same talkgroup, 4501.
    sim->set_reply("GLG", "GLG,4501,NFM,,,,,,,0,,,\r");
    sim->set_reply("GSI",
                   "GSI,<XML>,\r<?xml version=\"1.0\" encoding=\"utf-8\"?>\r"
                   "<ScannerInfo Mode=\"Trunk Scan\" V_Screen=\"trunk_scan\">\r"
                   "  <System Name=\"Gulf Coast Marine\" SystemType=\"P25 Trunk\" />\r"
                   "  <Department Name=\"Statewide VHF Mutual\" />\r"
                   "  <TGID Name=\"Harbor Ops\" TGID=\"4501\" Index=\"3\" />\r"
                   "  <Property Mute=\"Unmute\" A_Led=\"Blue\" Rssi=\"-87\" />\r"
                   "</ScannerInfo>\r");
    const LogTable& table = w.window_log().table;
    ASSERT_TRUE(QTest::qWaitFor([&] { return table.cell(1, kType) == "LOG"; }, 15000));
    EXPECT_EQ(table.cell(1, kTalkgroupId), "4501");
    EXPECT_EQ(table.cell(1, kChannelTag), "Harbor Ops");
    // The four extra boxes ticked above give four parts in this order, joined by "- ". The text
    // comes from the screen and not from the document, which has none of these lines.
    EXPECT_EQ(table.cell(1, kSdsExtraInfo),
              "Site ID: 014 - Sys ID: 3A7  - RFSS ID: 002 - WACN: BEE00 ");
    EXPECT_EQ(table.cell(1, kSdsSystem), "Gulf Coast Marine");
    EXPECT_EQ(table.cell(1, kSdsDepartment), "Statewide VHF Mutual");
    EXPECT_EQ(table.cell(1, kSdsSignal), "-87");
    const std::array<QByteArray, 3> mini = {"Gulf Coast Marine", "Statewide VHF Mutual",
                                            "Harbor Ops"};
    // The mini view's three lines are the system, the department and the channel of the document.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.state().mini_view_lines() == mini; }, 5000));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return w.recorder_page->Label14->text() == "RECORDING"; }, 5000));

    sim->set_reply("GLG", "GLG,,,,,,,,,,,,\r");
    sim->set_reply("GSI", "GSI,<XML>,\r<ScannerInfo Mode=\"Trunk Scan\" />\r");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wav_files().isEmpty(); }, 10000));
    const QString wav = wav_files()[0];
    // The folder option adds a folder for the system and one for the department below "audio", and
    // the talkgroup opens the file name.
    EXPECT_TRUE(wav.contains("/audio/Gulf Coast Marine/Statewide VHF Mutual/audio_4501_"))
        << qPrintable(wav);
    EXPECT_TRUE(wav.contains("_Harbor Ops_")) << qPrintable(wav);
    const QByteArray csv = read_bytes(tmp_path("data/log.csv"));
    // The commas at both ends show that the four parts went into a single field of the CSV line.
    EXPECT_TRUE(csv.contains(",Site ID: 014 - Sys ID: 3A7  - RFSS ID: 002 - WACN: BEE00 ,"))
        << csv.constData();
    w.close();
}

// Over the simulator, receptions whose documents name the hit elsewhere than in a conventional
// channel: an SDS200 held on a weather channel (no system, department or channel element, only
// the weather channel, which has a number and no name) is logged as a weather hit named by its
// number and its recording filed and named by it; a talkgroup's modulation, which its document
// gives on the site, fills the Mode column. The frequencies the documents send with a leading
// blank stand without it in the grid, the CSV log and the recording's name.
TEST_F(VcLogWindowPty, SdsWeatherAndTalkgroupHitsAreLoggedAndRecordedByTheirDocument) {
    struct Case {
        SimDocument document;
        QByteArray glg;
        QString frequency, talkgroup, channel, system, department, signal, mode;
        QString line;    // the CSV line up to its time
        QString folder;  // where the recording goes, and how its name begins
        QString name;
    };
    // In the recording's name a point becomes an underscore and a colon is dropped:
    // "162.550000MHz" turns into "162_550000MHz" and "TGID:625" into "TGID625". The grid and the
    // CSV line keep the text as it is. The weather case has no department, so its recording goes
    // straight into the folder "Weather".
    const Case cases[] = {
        {SimDocument::SdsWeatherHold, "GLG,0162.5500,FM,,,,,,,0,,,\r", "162.550000MHz", "", "WX 1",
         "Weather", "", "-71", "FM", "LOG,162.550000MHz,,WX 1,-,,,,Weather,,1,-71,FM,",
         "/audio/Weather/", "audio_162_550000MHz_WX 1_"},
        {SimDocument::SdsTrunkedTalkgroup, "GLG,2201,NFM,,,,,,,0,,,\r", "", "2201", "Ops 2",
         "Gulf Coast Marine", "Port Security", "-83", "NFM",
         "LOG,,2201,Ops 2,-,,,,Gulf Coast Marine,Port Security,1,-83,NFM,",
         "/audio/Gulf Coast Marine/Port Security/", "audio_2201_Ops 2_"},
        {SimDocument::SdsTalkgroupOnSiteFrequency, "GLG,625,NFM,,,,,,,0,,,\r", "852.312500MHz",
         "TGID:625", "LCSO Dispatch", "Leon County Simulcast", "Law Dispatch", "-94", "NFM",
         "LOG,852.312500MHz,TGID:625,LCSO Dispatch,-,,,,Leon County Simulcast,Law Dispatch,1,-94,"
         "NFM,",
         "/audio/Leon County Simulcast/Law Dispatch/",
         "audio_TGID625_852_312500MHz_LCSO Dispatch_"},
    };
    with_scanner(ScannerSim::Model::SDS200, "comport_sds", "vc_sds");
    save_setting("VC_options10", "1", "vc_sds");
    save_setting("VC_options13", "False", "vc_sds");
    save_setting("VC_options4", "1", "recorder_sds");  // a folder per system and department
    frm_sds100 w(window_sessions());
    w.show();
    start(w);
    w.recorder_page->Command12->click();
    const LogTable& table = w.window_log().table;
    // Recordings of earlier cases stay in the folder, so each case compares with the number that
    // was there before it.
    qsizetype recordings = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel.toStdString());
        sim->set_reply("GLG", c.glg);
        sim->set_reply("GSI", sim_information_reply(c.document));
        // A reception not logged is still recorded: the cases after it go on.
        EXPECT_TRUE(QTest::qWaitFor([&] { return table.cell(1, kChannelTag) == c.channel; }, 15000))
            << table.cell(1, kChannelTag).toStdString();
        EXPECT_EQ(table.cell(1, kType), "LOG");
        EXPECT_EQ(table.cell(1, kFrequency), c.frequency);
        EXPECT_EQ(table.cell(1, kTalkgroupId), c.talkgroup);
        EXPECT_EQ(table.cell(1, kSdsSystem), c.system);
        EXPECT_EQ(table.cell(1, kSdsDepartment), c.department);
        EXPECT_EQ(table.cell(1, kSdsHitcount), "1");
        EXPECT_EQ(table.cell(1, kSdsSignal), c.signal);
        EXPECT_EQ(table.cell(1, kSdsMode), c.mode);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return w.recorder_page->Label14->text() == "RECORDING"; }, 5000));

        // The reception has to end before the next case starts, or its recording would not be
        // saved and two hits could run into one.
        sim->set_reply("GLG", "GLG,,,,,,,,,,,,\r");
        sim->set_reply("GSI", sim_information_reply(SimDocument::SdsScanning));
        ASSERT_TRUE(QTest::qWaitFor([&] { return wav_files().size() > recordings; }, 10000));
        ASSERT_EQ(wav_files().size(), recordings + 1);
        QString wav;
        // With several recordings in the list, the one of this case is found by its folder, which
        // differs from case to case.
        for (const QString& f : wav_files())
            if (f.contains(c.folder)) wav = f;
        EXPECT_TRUE(wav.startsWith(tmp_path("rec") + c.folder + c.name))
            << qPrintable(wav_files().join(' '));
        // The name check above would also accept a deeper folder; this one asks for the exact
        // folder. cleanPath() takes off the slash at the end, which path() does not have.
        EXPECT_EQ(QFileInfo(wav).path(), QDir::cleanPath(tmp_path("rec") + c.folder));
        recordings = wav_files().size();
    }
    const QStringList csv = QString::fromLatin1(read_bytes(tmp_path("data/log.csv"))).split("\r\n");
    // A line per case and the empty text after the last line end.
    ASSERT_EQ(csv.size(), qsizetype(std::size(cases)) + 1);
    // The CSV log grows at its end, so its lines are in the order of the cases, while the grid has
    // the newest hit in row 1. Each line is compared up to its time, which changes from run to
    // run.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_TRUE(csv[qsizetype(i)].startsWith(cases[i].line)) << qPrintable(csv[qsizetype(i)]);
    w.close();
}

// A scanning SDS200's session as the scanner sends it, its screen and its information
// document changing every few polls: detailed and simple screens, trunked and conventional,
// idle and receiving, and a weather alert. The window draws every screen as its reading
// decodes it and counts no reply unread; every hit-log row names what the document of its
// reception names (a unit named only by its number leaves the talkgroup's name).
TEST_F(VcLogWindowPty, AScanningSessionIsDrawnAndLoggedScreenByScreen) {
    with_scanner(ScannerSim::Model::SDS200, "comport_sds", "vc_sds");
    save_setting("VC_options10", "1", "vc_sds");
    save_setting("VC_options13", "False", "vc_sds");
    // Wraps the elements of one step in a complete reply. With an empty body the document has just
    // its mode and properties and no reception to name.
    const auto document = [](const char* mode, const char* screen, const QByteArray& body) {
        return "GSI,<XML>,\r<?xml version=\"1.0\" encoding=\"utf-8\"?>\r<ScannerInfo Mode=\"" +
               QByteArray(mode) + "\" V_Screen=\"" + screen + "\">\r" + body +
               "  <Property VOL=\"9\" SQL=\"2\" Mute=\"Unmute\" A_Led=\"Off\" Rssi=\"-80\" />\r"
               "</ScannerInfo>\r";
    };
    const QByteArray idle = "GLG,,,,,,,,,,,,\r";
    struct Row {
        QString type, channel, system, department, uid;
    };
    struct Step {
        SimScreen screen;
        QByteArray glg;
        QByteArray gsi;
        QList<Row> rows;  // the rows the step adds, newest first
    };
    // Steps with the idle reply add no row and end the reception before them. A reception with a
    // unit adds two rows: the LOG row first and then a UID row, which ends up above it.
    const QList<Step> steps = {
        {SimScreen::SdsScanning, idle, document("Trunk Scan", "trunk_scan", ""), {}},
        {SimScreen::SdsHolding,
         "GLG,0154.4300,FM,,,,,,,0,,,\r",
         document("Scan Hold", "conventional_scan",
                  "  <System Name=\"Bay County\" SystemType=\"Conventional\" />\r"
                  "  <Department Name=\"Harbor Pilots\" />\r"
                  "  <ConvFrequency Name=\"Tower 2\" Index=\"4\" Freq=\"154.4300MHz\" "
                  "Mod=\"FM\" SAS=\"All\" SAD=\"None\" />\r"),
         {{"LOG", "Tower 2", "Bay County", "Harbor Pilots", ""}}},
        {SimScreen::SdsSimpleTrunked,
         "GLG,1001,NFM,,,,,,,0,,,\r",
         document("Trunk Scan", "trunk_scan",
                  "  <System Name=\"Leon County Simulcast\" SystemType=\"P25 Trunk\" />\r"
                  "  <Department Name=\"Leon County Fire\" />\r"
                  "  <TGID Name=\"Fire Dispatch 1\" TGID=\"1001\" Index=\"2\" />\r"
                  "  <UnitID Name=\"UID: 7654321\" U_Id=\"UID: 7654321\" />\r"),
         {{"UID", "Fire Dispatch 1", "Leon County Simulcast", "Leon County Fire", "UID: 7654321"},
          {"LOG", "Fire Dispatch 1", "Leon County Simulcast", "Leon County Fire", ""}}},
        {SimScreen::SdsWeatherWarning, idle, document("WX Alert", "wx_alert", ""), {}},
        {SimScreen::SdsRuledConventional,
         "GLG,0124.7250,AM,,,,,,,0,,,\r",
         document("Scan Hold", "conventional_scan",
                  "  <System Name=\"Florida Airports\" SystemType=\"Conventional\" />\r"
                  "  <Department Name=\"Tallahassee FL RCAG\" />\r"
                  "  <ConvFrequency Name=\"Jacksonville Center\" Index=\"9\" "
                  "Freq=\"124.7250MHz\" Mod=\"AM\" SAS=\"All\" SAD=\"None\" />\r"),
         {{"LOG", "Jacksonville Center", "Florida Airports", "Tallahassee FL RCAG", ""}}},
        {SimScreen::SdsWeatherAlert, idle, document("WX Alert", "wx_alert", ""), {}},
        {SimScreen::SdsScanning,
         "GLG,4501,NFM,,,,,,,0,,,\r",
         document("Trunk Scan", "trunk_scan",
                  "  <System Name=\"Gulf Coast Marine\" SystemType=\"P25 Trunk\" />\r"
                  "  <Department Name=\"Statewide VHF Mutual\" />\r"
                  "  <TGID Name=\"Harbor Ops\" TGID=\"4501\" Index=\"3\" />\r"
                  "  <UnitID Name=\"Pilot Boat 3\" U_Id=\"UID: 1234567\" />\r"),
         {{"UID", "Pilot Boat 3 / Pilot Boat 3", "Gulf Coast Marine", "Statewide VHF Mutual",
           "UID: 1234567"},
          {"LOG", "Pilot Boat 3", "Gulf Coast Marine", "Statewide VHF Mutual", ""}}},
        {SimScreen::SdsHolding, idle, document("Scan Hold", "conventional_scan", ""), {}},
    };
    frm_sds100 w(window_sessions());
    w.show();
    start(w);
    const LogTable& table = w.window_log().table;
    QList<Row> logged;  // newest first
    for (const Step& step : steps) {
        const QByteArray reply = sim_status_reply(step.screen);
        SCOPED_TRACE(reply.left(40).toStdString());
        SdsDisplay expected;
        StsLineFlags flags;
        // The expected texts are decoded from the same bytes the simulator sends, so what is
        // tested is that the window draws what was decoded. Without the check for Decoded, an
        // unread screen would leave no labels to compare, and the drawing would pass too easily.
        ASSERT_EQ(decode_display(reply, 30, flags, expected), StatusDecode::Decoded);
        // The document is set before the activity reply, so a new reception cannot be announced
        // while the document of the former step is still in place.
        sim->set_reply("GSI", step.gsi);
        sim->set_reply("GLG", step.glg);
        sim->set_reply("STS", reply);
        const auto drawn = [&] {
            // Goes through the labels that the decoded screen names, so a simple screen is held to
            // its own labels and a detailed one to its larger set.
            for (auto it = expected.labels.cbegin(); it != expected.labels.cend(); ++it)
                if (w.display->display_labels[it.key()]->text() != display_text(it.value()))
                    return false;
            for (int k = 0; k < 3; ++k)
                if (w.marker_click->caption(2 + k) !=
                    display_text(expected.soft_key_captions[size_t(k)]))
                    return false;
            return true;
        };
        ASSERT_TRUE(QTest::qWaitFor(drawn, 10000));
        // The rows of a step are listed newest first. Taking them from the back and putting each
        // in front gives the order of the table: for {UID, LOG} first LOG goes in, then UID above
        // it.
        for (auto r = step.rows.crbegin(); r != step.rows.crend(); ++r) logged.prepend(*r);
        const auto rows_shown = [&] {
            for (int i = 0; i < logged.size(); ++i)
                if (table.cell(i + 1, kType) != logged[i].type) return false;
            // The row after the last expected one has to be empty, so a hit logged twice is
            // noticed as well as a missing one.
            return table.cell(int(logged.size()) + 1, kType).isEmpty();
        };
        ASSERT_TRUE(QTest::qWaitFor(rows_shown, 15000)) << table.cell(1, kType).toStdString();
        // Lets several more polls pass and then compares again, so a screen that was right once
        // and is then drawn over by something else fails.
        QTest::qWait(700);
        EXPECT_TRUE(drawn());
        // A screen that was read shows no note, keeps its picture box and adds nothing to the
        // count of unread replies.
        EXPECT_TRUE(w.screen_note->isHidden());
        EXPECT_FALSE(w.Picture1[4]->isHidden());
        EXPECT_EQ(w.analyse_page->unread_replies->text(), "0");
    }
    // Makes sure that the loop below has rows to compare and cannot pass on an empty list.
    ASSERT_FALSE(logged.isEmpty());
    // The wait above looks at the types alone. The names are compared after the last step, so a
    // later reception that changed an older row would also show up here.
    for (int i = 0; i < logged.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(table.cell(i + 1, kType), logged[i].type);
        EXPECT_EQ(table.cell(i + 1, kChannelTag), logged[i].channel);
        EXPECT_EQ(table.cell(i + 1, kSdsSystem), logged[i].system);
        EXPECT_EQ(table.cell(i + 1, kSdsDepartment), logged[i].department);
        EXPECT_EQ(table.cell(i + 1, kUid), logged[i].uid);
    }
    EXPECT_EQ(table.cell(int(logged.size()) + 1, kType), "");
    w.close();
}

TEST_F(VcLogWindowPty, BcdReceptionIsLoggedAndRecorded) {
    with_scanner(ScannerSim::Model::BCD536HP, "comport", "vc");
    save_setting("VC_option10", "1", "vc");
    save_setting("VC_option13", "False", "vc");
    {
        frm_vc536 w(window_sessions());
        // One reply is enough for this window, since its GLG reply carries the system, department
        // and channel names itself.
        reception_then_silence(
            w, [&] { sim->set_reply("GLG", "GLG,0155.5500,NFM,,,County,Dispatch,Fire,,0,,,\r"); },
            [&] { sim->set_reply("GLG", "GLG,,,,,,,,,,,,\r"); });
        // The frequency comes from the GLG field here: the leading zero is dropped and no unit is
        // added.
        EXPECT_EQ(w.window_log().table.cell(1, kFrequency), "155.5500");
    }
    expect_closed("vc", "VC_option10", "loggrid.ini");
}

// Field 1 of the activity reply as the scanner sends it: a frequency (a leading zero and a
// point) is filed under "Frequency", a talkgroup ID under "Talkgroup ID", with the frequency the
// window shows beside it.
TEST_F(VcLogWindowPty, BcdFilesTheActivityAsAFrequencyOrATalkgroup) {
    struct Case {
        QByteArray glg;
        QString frequency;
        QString talkgroup;
        QString channel;
    };
    // The first field decides the column. "0155.5500" has a point and fills the frequency, with
    // the talkgroup left empty; "1234" is a talkgroup, and the 460.0000 beside it is not in the
    // reply but comes from the screen.
    const Case cases[] = {
        {"GLG,0155.5500,NFM,,,County,Dispatch,Fire,,0,,,\r", "155.5500", "", "Fire"},
        {"GLG,1234,FM,,,Metro,Police,Patrol North,,0,,,\r", "460.0000", "1234", "Patrol North"},
    };
    with_scanner(ScannerSim::Model::BCD536HP, "comport", "vc");
    frm_vc536 w(window_sessions());
    w.show();
    start(w);
    const LogTable& table = w.window_log().table;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.glg.constData());
        sim->set_reply("GLG", c.glg);
        // The frequency beside a talkgroup is the one the status reply shows, which may come
        // in a poll after the activity: a repeated hit brings the row up to date.
        const bool filed = QTest::qWaitFor(
            [&] {
                return table.cell(1, kChannelTag) == c.channel &&
                       table.cell(1, kFrequency) == c.frequency;
            },
            10000);
        // The wait's result is reported but does not end the test, so the other columns and the
        // next case are still checked, and the message shows what the row held.
        EXPECT_TRUE(filed) << "row: " << table.cell(1, kFrequency).toStdString() << " / "
                           << table.cell(1, kTalkgroupId).toStdString() << " / "
                           << table.cell(1, kChannelTag).toStdString();
        EXPECT_EQ(table.cell(1, kType), "LOG");
        EXPECT_EQ(table.cell(1, kTalkgroupId), c.talkgroup);
    }
    w.close();
}

}  // namespace
