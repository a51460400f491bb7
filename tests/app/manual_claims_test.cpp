// What the user's manual says of the program, held to the program: where the file dialogs
// start, when the settings are saved, and what the recorder page's notes stand for.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QKeySequence>
#include <QRegularExpression>

#include "app_fixture.h"
#include "listfiles/file_menu.h"
#include "listfiles_ui/program_session.h"
#include "shell/frm_options.h"
#include "support/test_sessions.h"
#include "vc/log/recorder.h"
#include "vc/log/recording_paths.h"

namespace {

// The manual's text with its line breaks taken as blanks, as it reads on paper.
QString manual_text() {
    QString text = QString::fromUtf8(read_bytes(ZORM_SRC_DIR "/../docs/manual.md"));
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

class ManualClaimsTest : public AppTest {};

// "The Open, Add and Save As dialogs start in "My Scanner Data Files" and, once you have
// chosen a file, in the folder of the file you chose last."
TEST_F(ManualClaimsTest, TheFileDialogsStartInTheDataFolderThenWhereTheLastFileWas) {
    ASSERT_TRUE(manual_text().contains(
        "The Open, Add and Save As dialogs start in \"My Scanner Data Files\" "
        "(`~/Documents/My Scanner Data Files/<edition>`) and, once you have chosen a file, in "
        "the folder of the file you chose last."));
    const QString data = tmp_path("Documents/My Scanner Data Files/Zorm536PRO");
    ASSERT_EQ(list_settings().data_folder, data);

    const QString elsewhere = copy_fixture("listfiles/round_trip.hpd", tmp_path("elsewhere"));
    prompts.answer_file(elsewhere);
    file_open_list(document());
    prompts.answer_file(QString());
    file_add_list(document());
    prompts.answer_file(QString());
    file_save_list_as(document());
    std::vector<QString> starts;
    for (const PromptRecord& r : prompts.shown)
        if (r.kind == PromptRecord::Kind::File) starts.push_back(r.file.start_folder);
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[0], data) << "File > Open at first";
    EXPECT_EQ(starts[1], tmp_path("elsewhere")) << "File > Add after a list opened elsewhere";
    EXPECT_EQ(starts[2], tmp_path("elsewhere")) << "File > Save As";
}

// "The settings take effect and are saved when you press OK ...; Cancel leaves them as they
// were."
TEST_F(ManualClaimsTest, TheSettingsAreSavedOnOkAndCancelLeavesThem) {
    ASSERT_TRUE(manual_text().contains(
        "The settings take effect and are saved when you press OK, in "
        "`~/.config/zorm536/settings.ini`; Cancel leaves them as they were."));
    const QString key = QStringLiteral("optie%1").arg(int(Option::AutoOpenVirtualControl));
    const QString before = get_setting(key, "x", "options");
    {
        frm_options dlg(window->sessions(), window);
        dlg.chk_auto_vc->setChecked(!dlg.chk_auto_vc->isChecked());
        EXPECT_EQ(get_setting(key, "x", "options"), before) << "saved before OK";
        dlg.reject();
    }
    EXPECT_EQ(get_setting(key, "x", "options"), before) << "Cancel saved";
    frm_options dlg(window->sessions(), window);
    dlg.chk_auto_vc->setChecked(!dlg.chk_auto_vc->isChecked());
    dlg.accept();
    EXPECT_NE(get_setting(key, "x", "options"), before) << "OK did not save";
}

// The recorder page keeps its notes; the manual says what they stand for on this desktop, and
// the folder it names is the one the recordings go to.
TEST_F(ManualClaimsTest, TheRecorderNotesAndTheManualNameOneFolder) {
    const QString manual = manual_text();
    for (const char* note : {"Audio is stored in My Scanner Audio folder under My Documents.",
                             "Recorder uses the default windows audio device."}) {
        EXPECT_TRUE(recorder_info_text().contains(QString::fromLatin1(note))) << note;
        EXPECT_TRUE(manual.contains(QStringLiteral("\"%1\" means").arg(note))) << note;
    }
    EXPECT_TRUE(
        manual.contains("means the folder `~/Documents/My Scanner Recordings/<edition>/audio`"));
    EXPECT_TRUE(
        manual.contains("| recordings of the virtual control | `~/Documents/My Scanner "
                        "Recordings/<edition>/audio` |"));
    EXPECT_EQ(recordings_open_folder({}, shell().recordings_folder),
              tmp_path("Documents/My Scanner Recordings/Zorm536PRO/audio"));
}

// "Where nothing opens it, the program says where the file is": Help > Manual (F1) of the
// running window on a desktop whose xdg-open finds no program for PDF files, as the package's
// own Recommends leave a bare desktop. In the build tree the manual is not beside the tests'
// program, so the message names the place it belongs; the desktop utilities' test holds the
// message of a manual that is there.
TEST_F(ManualClaimsTest, HelpManualSaysWhereTheManualIsWhenTheDesktopCannotShowIt) {
    const QString launcher = tmp_path("bin/xdg-open");
    write_bytes(launcher, "#!/bin/sh\nexit 3\n");
    QFile::setPermissions(launcher, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", tmp_path("bin").toUtf8() + ':' + path);

    QAction* manual = window->menu_action("mnu_help", "Manual");
    ASSERT_NE(manual, nullptr);
    EXPECT_EQ(manual->shortcut(), QKeySequence(Qt::Key_F1));
    manual->trigger();
    run_events_until([&] { return !prompts.shown.empty(); }, 10000);
    qputenv("PATH", path);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0],
              "The manual could not be found: it belongs at " +
                  QCoreApplication::applicationDirPath() +
                  "/zorm536.pdf\nInstalling the program again brings it back.");
    EXPECT_EQ(prompts.shown[0].title, "Manual");
    EXPECT_TRUE(
        manual_text().contains("Where nothing opens it, the program says where the file is"));
}

}  // namespace
