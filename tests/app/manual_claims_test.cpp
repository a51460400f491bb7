// What the user's manual says of the program, held to the program: where the file dialogs
// start, when the settings are saved, what the recorder page's notes stand for, and the
// encodings of the CSV files.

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
#include "shell/menus.h"
#include "support/test_sessions.h"
#include "transfer_ui/frm_csvimport.h"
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

// "The save dialog of To CSV and Fav data offers the file types ...": the types the running
// window's To CSV offers are those the manual names, in its order. "It tells the file's encoding
// by itself": a name written in each of the encodings the manual names reads alike in the CSV
// Mapper.
TEST_F(ManualClaimsTest, TheCsvEncodingsTheManualNamesAreTheProgramsOwn) {
    const QString manual = manual_text();
    ASSERT_TRUE(manual.contains(
        "The save dialog of To CSV and Fav data offers the file types \"Comma Separated Files, "
        "UTF-8\" (chosen unless you choose another), \"Comma Separated Files, UTF-8 with BOM\" "
        "(for old spreadsheet programs that need the mark to read UTF-8) and \"Comma Separated "
        "Files, Windows-1252\"; the file is written in the one you choose."));
    ASSERT_TRUE(
        manual.contains("It tells the file's encoding by itself: UTF-8 (with or without a "
                        "byte-order mark), Windows-1252, and UTF-16 with its byte-order "
                        "mark."));
    open_fixture_list();
    click("GRP-999-001-000");
    for (const char* menu_caption : {"To CSV", "Fav data"}) {
        QAction* export_item = window->menu_action("mnu_exp", menu_caption);
        ASSERT_NE(export_item, nullptr) << menu_caption;
        prompts.clear();
        export_item->trigger();
        ASSERT_EQ(prompts.shown.size(), 1u) << menu_caption;
        qsizetype named_at = 0;
        for (const auto& [description, pattern] : prompts.shown[0].file.filters) {
            const qsizetype at = manual.indexOf(u'"' + description + u'"');
            EXPECT_GT(at, named_at) << description.toStdString() << " is not named in its place";
            named_at = at;
            EXPECT_EQ(pattern, "*.csv");
        }
        EXPECT_EQ(prompts.shown[0].file.filters.size(), 3) << menu_caption;
    }

    const QString name = QString::fromUtf8("Caf\xc3\xa9 \xe2\x82\xac 5");
    const QString line = "154.4300," + name;
    QByteArray le("\xff\xfe"), be("\xfe\xff");
    for (const QChar c : line) {
        const char low = char(c.unicode() & 0xff), high = char(c.unicode() >> 8);
        le.append(low).append(high);
        be.append(high).append(low);
    }
    const struct {
        const char* encoding;
        QByteArray bytes;
    } files[] = {
        {"UTF-8", line.toUtf8()},
        {"UTF-8 with its mark", "\xef\xbb\xbf" + line.toUtf8()},
        {"Windows-1252", "154.4300,Caf\xe9 \x80 5"},
        {"UTF-16 LE", le},
        {"UTF-16 BE", be},
    };
    ASSERT_TRUE(run_command("mnu_ex_csv", "Import CSV File"));
    frm_csvimport* mapper = sessions->csv_mapper.window;
    ASSERT_NE(mapper, nullptr);
    for (const auto& f : files) {
        const QString path = tmp_path(QStringLiteral("%1.csv").arg(f.encoding));
        write_bytes(path, f.bytes);
        prompts.clear();
        prompts.answer_file(path);
        ASSERT_TRUE(mapper->run_menu("Open"));
        EXPECT_TRUE(prompts.messages().isEmpty()) << f.encoding;
        EXPECT_EQ(mapper->grid().TextMatrix(2, 2), name) << f.encoding;
    }
}

}  // namespace
