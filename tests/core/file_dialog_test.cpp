#include "core/file_dialog.h"

#include <gtest/gtest.h>

#include <QDir>

#include "listfiles_ui/program_session.h"
#include "support/test_env.h"

class FileDialogTest : public ZormTest {};

namespace {
using Filters = QList<QPair<QString, QString>>;
}

TEST_F(FileDialogTest, EachFormatCodeOffersItsFilter) {
    struct Case {
        int mode;
        int code;
        Filters filters;
    } cases[] = {
        {1, 0, {{"QX Data Files", "*.qxf"}, {"All Files", "*.*"}}},
        {2, 5, {{"ZormXT Profile Files", "*.pfl"}}},
        {1,
         7,
         {{"Zorm396/330 Files", "*.mem"}, {"Zorm996/15 Files", "*.m96"}, {"All Files", "*.*"}}},
        {1, 11, {{"Comma Separated Files (*.csv)", "*.csv"}}},
        {2,
         11,
         {{"Comma Separated Files, UTF-8", "*.csv"},
          {"Comma Separated Files, UTF-8 with BOM", "*.csv"},
          {"Comma Separated Files, Windows-1252", "*.csv"}}},
        {1, 14, {{"HPD Files", "*.hpd"}}},
        {2,
         14,
         {{"HPD Files", "*.hpd"},
          {"HPD Files (HP1 format)", "*.hpd"},
          {"HPD Files (V1_0)", "*.hpd"}}},
        {1, 16, {{"HP1 UID Files", "*.hpu"}}},
        {1, 18, {{"Zorm536 Config Files", "*.cfg"}}},
        {1, 19, {{"HPD Files", "*.hpd"}, {"Zorm536 Profile Files", "*.pfl"}}},
        {1, 21, {{"HPE Sentinel ", "*.hpe"}}},
        {2, 21, {{"HPE Sentinel Files", "*.hpe"}}},
    };
    for (const auto& c : cases) {
        prompts.clear();
        prompts.answer_file("/x/chosen.dat");
        // The name as chosen; a save of a list or a profile adds its extension.
        EXPECT_TRUE(show_file_dialog(c.mode, c.code, 0, "", "Pick", list_settings())
                        .startsWith(QStringLiteral("/x/chosen.dat")));
        ASSERT_EQ(prompts.shown.size(), 1u) << c.code;
        const FileDialogRequest& r = prompts.shown[0].file;
        EXPECT_EQ(r.filters, c.filters) << c.code;
        EXPECT_EQ(r.filter_index, 1);
        EXPECT_EQ(r.title, QStringLiteral("Pick"));
        EXPECT_EQ(r.mode == FileDialogRequest::Mode::Save, c.mode == 2);
    }
}

TEST_F(FileDialogTest, HtmlCodeForcesTitleAndExtension) {
    prompts.answer_file("/out/page");
    EXPECT_EQ(show_file_dialog(2, 4, 0, "", "Create HTML of Group", list_settings()),
              QStringLiteral("/out/page.HTML"));
    EXPECT_EQ(prompts.shown[0].file.title, QStringLiteral("QuickKey Overview:"));
    prompts.answer_file("/out/page.htm");
    EXPECT_EQ(show_file_dialog(2, 4, 0, "", "", list_settings()), QStringLiteral("/out/page.htm"));
}

TEST_F(FileDialogTest, StartingFolderRules) {
    list_settings().options[1] = "1";
    list_settings().options[2] = "/data/mine";
    show_file_dialog(1, 14, -1, "/x", "", list_settings());
    show_file_dialog(1, 14, 0, "/x", "", list_settings());
    // Without a folder of the user's own: the data folder at first, then the folder of the
    // file chosen last, whichever dialog chose it; a cancelled dialog moves nothing.
    list_settings().options[1] = "0";
    list_settings().data_folder = "/docs/My Scanner Data Files/Zorm536PRO";
    show_file_dialog(1, 14, 0, "/x", "", list_settings());
    prompts.answer_file("/elsewhere/lists/a.hpd");
    show_file_dialog(1, 14, 0, "", "", list_settings());
    show_file_dialog(2, 14, 0, "", "", list_settings());
    ASSERT_EQ(prompts.shown.size(), 5u);
    EXPECT_EQ(prompts.shown[0].file.start_folder, QStringLiteral("/x"));
    EXPECT_EQ(prompts.shown[1].file.start_folder, QStringLiteral("/data/mine"));
    EXPECT_EQ(prompts.shown[2].file.start_folder, list_settings().data_folder);
    EXPECT_EQ(prompts.shown[3].file.start_folder, list_settings().data_folder);
    EXPECT_EQ(prompts.shown[4].file.start_folder, QStringLiteral("/elsewhere/lists"));
}

TEST_F(FileDialogTest, UnknownCodeShowsItsNumberAndKeepsTheLastFilter) {
    show_file_dialog(1, 16, 0, "", "", list_settings());
    prompts.clear();
    prompts.answer(MsgAnswer::Ok);
    EXPECT_EQ(show_file_dialog(1, 23, 0, "", "", list_settings()), QString());  // cancelled
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.messages(), QStringList{"23"});
    EXPECT_EQ(prompts.shown[1].file.filters, (Filters{{"HP1 UID Files", "*.hpu"}}));
    // Code 19 in save mode sets no filter either.
    prompts.clear();
    show_file_dialog(2, 19, 0, "", "", list_settings());
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(prompts.shown[0].file.filters, (Filters{{"HP1 UID Files", "*.hpu"}}));
}

// A name typed without an extension in a save dialog gets the extension of the filter it offers
// first ("home" is saved "home.hpd", so Open lists it); a name with one, an open dialog and a
// filter of every file keep the name as typed. A list's or a profile's name is its name whole:
// only a final extension of its own format, in any letter case, is one.
TEST_F(FileDialogTest, ASavedNameWithoutAnExtensionGetsTheFiltersOne) {
    const struct {
        int mode;
        int code;
        const char* typed;
        const char* path;
    } cases[] = {
        {2, 14, "/x/home", "/x/home.hpd"},
        {2, 14, "/x/home.hpd", "/x/home.hpd"},
        {2, 14, "/x/home.HPD", "/x/home.HPD"},
        {2, 5, "/x/set", "/x/set.pfl"},
        {2, 11, "/x/list", "/x/list.csv"},
        {2, 21, "/x/export", "/x/export.hpe"},
        {1, 14, "/x/home", "/x/home"},
        {2, 0, "/x/sys", "/x/sys.qxf"},
        {2, 14, "/x/County v1.2", "/x/County v1.2.hpd"},
        {2, 14, "/x/County v1.2.HPD", "/x/County v1.2.HPD"},
        {2, 14, "/x/a.b.c", "/x/a.b.c.hpd"},
        {2, 14, "/x/v1.0/home", "/x/v1.0/home.hpd"},
        {2, 5, "/x/Scan v1.2", "/x/Scan v1.2.pfl"},
        {2, 5, "/x/Scan.PFL", "/x/Scan.PFL"},
        {1, 14, "/x/County v1.2", "/x/County v1.2"},
        {2, 11, "/x/list.txt", "/x/list.txt"},
        {2, 0, "/x/sys.v2", "/x/sys.v2"},
    };
    for (const auto& c : cases) {
        prompts.clear();
        prompts.answer_file(QString::fromLatin1(c.typed));
        EXPECT_EQ(show_file_dialog(c.mode, c.code, 0, "", "Save", list_settings()), c.path)
            << c.typed << " " << c.code;
    }
}

// The dialog asks before it replaces the file it names, its default extension added only to a
// name without one: the list file a dotted name stands for is replaced only on the user's yes,
// and a No saves nothing.
TEST_F(FileDialogTest, ADottedNamesListFileIsReplacedOnlyOnYes) {
    write_bytes(tmp_path("County v1.2.hpd"), "kept");
    write_bytes(tmp_path("County v1.hpd"), "kept");
    const QString question = QDir::toNativeSeparators(tmp_path("County v1.2.hpd")) +
                             QStringLiteral(" already exists.\rDo you want to replace it?");
    prompts.answer_file(tmp_path("County v1.2"));
    prompts.answer(MsgAnswer::No);
    EXPECT_EQ(show_file_dialog(2, 14, 0, "", "", list_settings()), QString());
    EXPECT_EQ(prompts.messages(), QStringList{question});

    prompts.clear();
    prompts.answer_file(tmp_path("County v1.2"));
    prompts.answer(MsgAnswer::Yes);
    EXPECT_EQ(show_file_dialog(2, 14, 0, "", "", list_settings()), tmp_path("County v1.2.hpd"));
    EXPECT_EQ(prompts.messages(), QStringList{question});

    // Named whole, or without a dot, the name is the one the dialog asked about.
    for (const char* typed : {"County v1.2.hpd", "County v1"}) {
        prompts.clear();
        prompts.answer_file(tmp_path(typed));
        EXPECT_FALSE(show_file_dialog(2, 14, 0, "", "", list_settings()).isEmpty()) << typed;
        EXPECT_TRUE(prompts.messages().isEmpty()) << typed;
    }
    EXPECT_EQ(prompts.pending(), 0u);
}

// The CSV save offers its encodings as filters; the one chosen comes back with the path, and a
// name typed without an extension gets ".csv" whichever is chosen.
TEST_F(FileDialogTest, TheCsvSaveGivesTheEncodingChosenWithThePath) {
    const struct {
        const char* filter;  // "" leaves the one preselected
        TextEncoding encoding;
    } cases[] = {
        {"", TextEncoding::Utf8},
        {"Comma Separated Files, UTF-8", TextEncoding::Utf8},
        {"Comma Separated Files, UTF-8 with BOM", TextEncoding::Utf8WithBom},
        {"Comma Separated Files, Windows-1252", TextEncoding::Windows1252},
    };
    for (const auto& c : cases) {
        prompts.clear();
        prompts.answer_file("/x/list", QString::fromLatin1(c.filter));
        const FileDialogChoice choice =
            show_file_dialog_choice(kDialogSave, kFormatCsvExport, 0, "", "", list_settings());
        EXPECT_EQ(choice.path, QStringLiteral("/x/list.csv")) << c.filter;
        EXPECT_EQ(csv_export_encoding(choice.filter), c.encoding) << c.filter;
    }
    prompts.clear();
    prompts.answer_file(QString(), QString());
    EXPECT_EQ(
        show_file_dialog_choice(kDialogSave, kFormatCsvExport, 0, "", "", list_settings()).path,
        QString());
}
