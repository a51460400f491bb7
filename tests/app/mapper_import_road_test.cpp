// The CSV Mapper's rows into a department of the running program: a spreadsheet's file
// opened in the mapper, the column of each field chosen on its import tab, and the rows
// imported into the department the editor shows, or into a new one of the selected system;
// what the list file then holds, and the report of what was not kept. Export > To CSV in each
// encoding its save dialog offers, the bytes it writes, and the file read back by the mapper.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QStringDecoder>

#include "app_fixture.h"
#include "checks/squelch_cells.h"
#include "listfiles/list_document.h"
#include "listfiles_ui/program_session.h"
#include "platform/ansi_codec.h"
#include "shell/menus.h"
#include "shell/shell_state.h"
#include "store/node_keys.h"
#include "transfer_ui/frm_csvimport.h"

namespace {

class MapperImportRoadTest : public AppTest {
  protected:
    // The mapper as the Import menu shows it, with a file of bytes opened through its menu.
    frm_csvimport* mapper_with(const QString& name, const QByteArray& bytes) {
        const QString path = tmp_path(name);
        write_bytes(path, bytes);
        return mapper_opening(path);
    }
    // The same with the file at path.
    frm_csvimport* mapper_opening(const QString& path) {
        EXPECT_TRUE(run_command("mnu_ex_csv", "Import CSV File"));
        frm_csvimport* mapper = sessions->csv_mapper.window;
        if (!mapper) return nullptr;
        prompts.answer_file(path);
        EXPECT_TRUE(mapper->run_menu("Open"));
        return mapper;
    }
    static QComboBox* field(frm_csvimport* mapper, const QString& header) {
        return mapper->findChild<QComboBox*>(QStringLiteral("import_") + header);
    }
    // The user picks the column of a field.
    static void choose(frm_csvimport* mapper, const QString& header, int column) {
        QComboBox* combo = field(mapper, header);
        ASSERT_NE(combo, nullptr) << header.toStdString();
        combo->setCurrentIndex(combo->findData(column));
        ASSERT_EQ(combo->currentData().toInt(), column);
    }
    // The tag of a channel replaced as a user replaces it: F2 on the cell, every letter typed
    // over the old tag, Return.
    void type_tag(int row, const QString& tag) {
        conv_view()->setFocus(Qt::MouseFocusReason);
        conv().set_cursor(row, kTagField);
        QTest::keyClick(conv_view(), Qt::Key_F2);
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(box, nullptr) << "F2 opened no editor";
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        type_text(box, tag);
        QTest::keyClick(box, Qt::Key_Return);
        ASSERT_EQ(conv().TextMatrix(row, kTagField), tag);
    }
    // File > Export > To CSV of the running window, its save dialog answered with path and the
    // filter of that description ("" leaves the one preselected). The department's own
    // settings are all the report names.
    void export_to_csv(const QString& path, const QString& filter) {
        QAction* to_csv = window->menu_action("mnu_exp", "To CSV");
        ASSERT_NE(to_csv, nullptr);
        prompts.clear();
        prompts.answer_file(path, filter);
        to_csv->trigger();
        EXPECT_EQ(prompts.messages(),
                  QStringList{"Not written to the CSV file:\n"
                              "1 department: name, latitude, longitude, range, quick key"});
    }
    QString row_text(FlexGrid& g, int row, const QStringList& headers) {
        QStringList out;
        for (const QString& h : headers)
            for (int c = 1; c < g.Cols(); ++c)
                if (g.TextMatrix(0, c) == h) out << g.TextMatrix(row, c);
        return out.join(u'|');
    }
};

TEST_F(MapperImportRoadTest, ASpreadsheetsRowsGoIntoTheOpenDepartmentWithTheKindsChosen) {
    const QString list = open_fixture_list();
    click("GRP-999-001-000");
    const int rows_before = [&] {
        int n = 0;
        for (int r = 1; r < conv().Rows(); ++r) n += !conv().TextMatrix(r, 1).isEmpty();
        return n;
    }();
    ASSERT_EQ(rows_before, 6);
    // UTF-8, as Linux spreadsheets write it: a header line, a quoted name holding a comma, a
    // code column of DCS codes without their mark, and a line whose frequency is no number.
    frm_csvimport* mapper = mapper_with("channels.csv",
                                        "Frequency,Name,Mode,Code\n"
                                        "453.2500,R\xc3\xa9seau 8,nfm,23\n"
                                        "\"460.1250\",\"Fire, North\",FM,100.0 PL\n"
                                        "462.5500,Yard,FM,754\n"
                                        "abc,Broken,FM,\n");
    ASSERT_NE(mapper, nullptr);
    // The guessed type chooses the frequency (the guessing stops at the name column, which
    // has no keyword); the other columns the user chooses, each list showing a column by its
    // first value.
    ASSERT_NE(field(mapper, "Frequency"), nullptr);
    EXPECT_EQ(field(mapper, "Frequency")->currentText(), "Column 1: Frequency");
    EXPECT_EQ(field(mapper, "Mode")->currentData().toInt(), 0);
    choose(mapper, "Alpha Tag", 2);
    choose(mapper, "Mode", 3);
    choose(mapper, "SQ Code", 4);
    auto* kinds = mapper->findChild<QComboBox*>("import_code_mode");
    ASSERT_NE(kinds, nullptr);
    EXPECT_EQ(kinds->currentText(), "as written");
    kinds->setCurrentIndex(kinds->findText("DCS"));

    prompts.clear();
    ASSERT_TRUE(mapper->run_menu("Import Into Department"));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].owner, mapper) << "the report belongs to the mapper's window";
    EXPECT_EQ(prompts.shown[0].text,
              "3 channels imported into department \"Dispatch\".\n\nThese values were not kept:\n"
              "Row 2, Frequency: Frequency (the row was not imported)\n"
              "Row 6, Frequency: abc (the row was not imported)");

    const QStringList headers{"Frequency", "Alpha Tag", "Mode", "SQ Mode", "SQ Code", "Avoid"};
    EXPECT_EQ(row_text(conv(), 7, headers),
              QString::fromUtf8("453.250000|Réseau 8|NFM|DCS|023|Off"));
    EXPECT_EQ(row_text(conv(), 8, headers), "460.125000|Fire, North|FM|CTCSS|100.0|Off")
        << "a code with its own mark keeps its kind";
    EXPECT_EQ(row_text(conv(), 9, headers), "462.550000|Yard|FM|DCS|754|Off");
    EXPECT_EQ(conv().TextMatrix(10, 1), "");

    // The list file holds the codes in their kinds' forms.
    ASSERT_TRUE(file_save_list(document()));
    QStringList written;
    for (const QByteArray& line : read_bytes(list).split('\n')) {
        const QList<QByteArray> f = line.trimmed().split('\t');
        if (f.value(0) == "C-Freq" && f.value(5).startsWith("46") && f.value(5) != "460100000")
            written << QString::fromLatin1(f.value(5) + ',' + f.value(6) + ',' + f.value(7));
        else if (f.value(0) == "C-Freq" && f.value(5) == "453250000")
            written << QString::fromLatin1(f.value(5) + ',' + f.value(6) + ',' + f.value(7));
    }
    EXPECT_EQ(written, (QStringList{"453250000,NFM,TONE=D023", "460125000,FM,TONE=C100.0",
                                    "462550000,FM,TONE=D754"}));
}

TEST_F(MapperImportRoadTest, WithASystemSelectedTheRowsMakeANewDepartment) {
    open_fixture_list();
    frm_csvimport* mapper =
        mapper_with("talkgroups.csv", "TGID,Name\r\n2001,North\r\n2002,South\r\n");
    ASSERT_NE(mapper, nullptr);

    // Nothing selected: nothing to import into, and nothing changes.
    shell().labels.Label16.clear();
    prompts.clear();
    ASSERT_TRUE(mapper->run_menu("Import Into Department"));
    EXPECT_EQ(prompts.messages(),
              QStringList{"Please open a department or select a system in the main window first: "
                          "the rows are imported into it."});

    click(sys_key(2));
    ASSERT_EQ(shell().labels.Label16, "SYSTEM");
    const int departments_before = [] {
        int n = 0;
        for (int g = 0; g <= list_settings().max_groups; ++g)
            n += store().tv_data.contains(group_key(2, g));
        return n;
    }();
    mapper->refresh_import_fields();
    EXPECT_EQ(field(mapper, "Frequency"), nullptr)
        << "a trunked system's departments hold talkgroups";
    EXPECT_EQ(field(mapper, "Talkgroup")->currentData().toInt(), 1);
    choose(mapper, "Alpha Tag", 2);
    prompts.clear();
    ASSERT_TRUE(mapper->run_menu("Import Into Department"));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(
        prompts.messages()[0].startsWith("2 talkgroups imported into department \"Department: "))
        << prompts.messages()[0].toStdString();

    int departments_after = 0;
    for (int g = 0; g <= list_settings().max_groups; ++g)
        departments_after += store().tv_data.contains(group_key(2, g));
    EXPECT_EQ(departments_after, departments_before + 1);
    EXPECT_EQ(shell().labels.Label16, "GROUP") << "the new department is the one shown";
    EXPECT_EQ(row_text(trunk(), 1, {"Talkgroup", "Alpha Tag", "AudioType", "DMR Tslot"}),
              "2001|North|All|Any");
    EXPECT_EQ(row_text(trunk(), 2, {"Talkgroup", "Alpha Tag"}), "2002|South");
}

TEST_F(MapperImportRoadTest, ASpreadsheetsCellsFromTheClipboardGoInWhole) {
    const QString list = open_fixture_list();
    click("GRP-999-001-000");
    ASSERT_TRUE(run_command("mnu_ex_csv", "Import CSV File"));
    frm_csvimport* mapper = sessions->csv_mapper.window;
    ASSERT_NE(mapper, nullptr);
    // Copied from a spreadsheet: a name with a comma, one holding a TAB in quotes.
    QGuiApplication::clipboard()->setText(
        "460.1250\tFire, North\tFM\r\n462.5500\t\"Yard\tGate\"\tNFM\r\n");
    ASSERT_TRUE(mapper->run_menu("New From Clipboard"));
    EXPECT_EQ(mapper->grid().TextMatrix(1, 2), "Fire, North");
    EXPECT_EQ(mapper->grid().TextMatrix(1, 3), "FM");
    EXPECT_EQ(mapper->grid().TextMatrix(2, 2), "YardGate");
    EXPECT_EQ(mapper->grid().TextMatrix(2, 3), "NFM");
    choose(mapper, "Frequency", 1);
    choose(mapper, "Alpha Tag", 2);
    choose(mapper, "Mode", 3);
    prompts.clear();
    ASSERT_TRUE(mapper->run_menu("Import Into Department"));
    EXPECT_EQ(prompts.messages(), QStringList{"2 channels imported into department \"Dispatch\"."});
    const QStringList headers{"Frequency", "Alpha Tag", "Mode"};
    EXPECT_EQ(row_text(conv(), 7, headers), "460.125000|Fire, North|FM");
    EXPECT_EQ(row_text(conv(), 8, headers), "462.550000|YardGate|NFM");

    ASSERT_TRUE(file_save_list(document()));
    QStringList saved;
    for (const QByteArray& line : read_bytes(list).split('\n')) {
        const QList<QByteArray> f = line.trimmed().split('\t');
        if (f.value(0) == "C-Freq" && (f.value(5) == "460125000" || f.value(5) == "462550000"))
            saved << QString::fromLatin1(f.value(3) + '|' + f.value(6));
    }
    EXPECT_EQ(saved, (QStringList{"Fire, North|FM", "YardGate|NFM"}));
}

// The reader's example of a name holding a quote: a quote inside a field is a letter of it, so
// each line is a row of its own and every row becomes a channel with its name as written.
TEST_F(MapperImportRoadTest, AQuoteInsideANameStaysInItAndEveryLineIsARow) {
    const QString list = open_fixture_list();
    click("GRP-999-001-000");
    frm_csvimport* mapper = mapper_with("lone.csv",
                                        "154.4300,12\" Dish\r\n"
                                        "155.1000,\"Quoted\"\r\n"
                                        "156.0000,Third\r\n"
                                        "157.0000,Say \"Hi\r\n"
                                        "158.0000,Dish 30\"\r\n");
    ASSERT_NE(mapper, nullptr);
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
    EXPECT_EQ(mapper->grid().TextMatrix(2, 2), "12\" Dish");
    EXPECT_EQ(mapper->grid().TextMatrix(5, 2), "Say \"Hi");
    choose(mapper, "Frequency", 1);
    choose(mapper, "Alpha Tag", 2);
    prompts.clear();
    ASSERT_TRUE(mapper->run_menu("Import Into Department"));
    EXPECT_EQ(prompts.messages(), QStringList{"5 channels imported into department \"Dispatch\"."});
    const QStringList headers{"Frequency", "Alpha Tag"};
    EXPECT_EQ(row_text(conv(), 7, headers), "154.430000|12\" Dish");
    EXPECT_EQ(row_text(conv(), 8, headers), "155.100000|Quoted");
    EXPECT_EQ(row_text(conv(), 9, headers), "156.000000|Third");
    EXPECT_EQ(row_text(conv(), 10, headers), "157.000000|Say \"Hi");
    EXPECT_EQ(row_text(conv(), 11, headers), "158.000000|Dish 30\"");

    ASSERT_TRUE(file_save_list(document()));
    const QByteArray saved = read_bytes(list);
    for (const char* tag :
         {"\t12\" Dish\t", "\tQuoted\t", "\tThird\t", "\tSay \"Hi\t", "\tDish 30\"\t"})
        EXPECT_TRUE(saved.contains(tag)) << tag;
}

// A spreadsheet's name holding a line break: the list's names hold none, so the break is read
// as a blank, the mapper's Open names the line it stood on, and the channel keeps the rest of
// its name.
TEST_F(MapperImportRoadTest, ALineBreakInsideANameIsReadAsABlankAndNamed) {
    const QString list = open_fixture_list();
    click("GRP-999-001-000");
    frm_csvimport* mapper = mapper_with("breaks.csv",
                                        "154.4300,\"North\r\nGate\"\r\n"
                                        "155.1000,Plain\r\n");
    ASSERT_NE(mapper, nullptr);
    EXPECT_EQ(prompts.messages(),
              QStringList{"breaks.csv: not everything was imported.\r\n"
                          "a line break inside a cell read as a blank: 1\r\nLines: 1"});
    choose(mapper, "Frequency", 1);
    choose(mapper, "Alpha Tag", 2);
    prompts.clear();
    ASSERT_TRUE(mapper->run_menu("Import Into Department"));
    EXPECT_EQ(prompts.messages(), QStringList{"2 channels imported into department \"Dispatch\"."});
    EXPECT_EQ(row_text(conv(), 7, {"Frequency", "Alpha Tag"}), "154.430000|North Gate");
    EXPECT_EQ(row_text(conv(), 8, {"Frequency", "Alpha Tag"}), "155.100000|Plain");
    ASSERT_TRUE(file_save_list(document()));
    EXPECT_TRUE(read_bytes(list).contains("\tNorth Gate\t"));
}

// The name a user types, with "é", "€", a comma and quotes.
const QString kTypedTag = QString::fromUtf8("Caf\xc3\xa9 \"12\" Dish, \xe2\x82\xac 5");

// To CSV offers UTF-8, UTF-8 with BOM and Windows-1252 in its save dialog and writes the one
// chosen, UTF-8 where the user chooses none; the files differ in their encoding alone.
TEST_F(MapperImportRoadTest, ToCsvWritesTheEncodingChosenInItsSaveDialog) {
    open_fixture_list();
    click("GRP-999-001-000");
    type_tag(1, kTypedTag);
    const QByteArray utf8_field = "\"Caf\xc3\xa9 \"\"12\"\" Dish, \xe2\x82\xac 5\"";
    const struct {
        const char* filter;
        const char* mark;
        QByteArray field;
        bool utf8;
    } cases[] = {
        {"", "", utf8_field, true},
        {"Comma Separated Files, UTF-8", "", utf8_field, true},
        {"Comma Separated Files, UTF-8 with BOM", "\xef\xbb\xbf", utf8_field, true},
        {"Comma Separated Files, Windows-1252", "", "\"Caf\xe9 \"\"12\"\" Dish, \x80 5\"", false},
    };
    QString first_text;
    for (const auto& c : cases) {
        // A name typed without an extension, whichever encoding is chosen, is saved ".csv".
        const QString typed = tmp_path(QStringLiteral("grid %1").arg(c.filter));
        export_to_csv(typed, QString::fromLatin1(c.filter));
        const QByteArray file = read_bytes(typed + ".csv");
        ASSERT_FALSE(file.isEmpty()) << "no file: " << c.filter;
        ASSERT_EQ(prompts.shown.size(), 2u) << "the save dialog and the report";
        QStringList offered;
        for (const auto& f : prompts.shown[0].file.filters) offered << f.first;
        EXPECT_EQ(offered, (QStringList{"Comma Separated Files, UTF-8",
                                        "Comma Separated Files, UTF-8 with BOM",
                                        "Comma Separated Files, Windows-1252"}));
        EXPECT_EQ(prompts.shown[0].file.filter_index, 1);

        const QByteArray mark = c.mark;
        EXPECT_EQ(file.startsWith("\xef\xbb\xbf"), !mark.isEmpty()) << c.filter;
        const QByteArray body = file.sliced(mark.size());
        EXPECT_TRUE(body.contains(',' + c.field + ',')) << c.filter << ": " << file.toStdString();
        QString text;
        if (c.utf8) {
            QStringDecoder decode(QStringDecoder::Utf8);
            text = decode(body);
            EXPECT_FALSE(decode.hasError()) << c.filter;
        } else {
            text = decode_ansi(body);
        }
        if (first_text.isEmpty()) first_text = text;
        EXPECT_EQ(text, first_text) << c.filter;
    }
    EXPECT_TRUE(first_text.contains(QStringLiteral(",Frequency,Alpha Tag,")))
        << first_text.toStdString();
}

// What To CSV writes in each encoding, opened in the CSV Mapper and imported into a new
// department of the system, comes back as the name the user typed: the mapper tells the
// encoding by itself.
TEST_F(MapperImportRoadTest, ToCsvThenTheMapperGivesBackTheTypedNameInEveryEncoding) {
    const QString list = open_fixture_list();
    click("GRP-999-001-000");
    type_tag(1, kTypedTag);
    for (const char* filter :
         {"Comma Separated Files, UTF-8", "Comma Separated Files, UTF-8 with BOM",
          "Comma Separated Files, Windows-1252"}) {
        click("GRP-999-001-000");
        const QString path = tmp_path(QStringLiteral("%1.csv").arg(filter));
        export_to_csv(path, QString::fromLatin1(filter));
        click("SYS-001");
        prompts.clear();
        frm_csvimport* mapper = mapper_opening(path);
        ASSERT_NE(mapper, nullptr);
        EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
        // The header row, then the department's channels, the typed one first.
        const FlexGrid& g = mapper->grid();
        int frequency_column = 0, tag_column = 0;
        for (int c = 1; c < g.Cols(); ++c) {
            if (g.TextMatrix(2, c) == u"Frequency") frequency_column = c;
            if (g.TextMatrix(2, c) == u"Alpha Tag") tag_column = c;
        }
        ASSERT_GT(frequency_column, 0) << filter;
        ASSERT_GT(tag_column, 0) << filter;
        EXPECT_EQ(g.TextMatrix(3, tag_column), kTypedTag) << filter;
        choose(mapper, "Frequency", frequency_column);
        choose(mapper, "Alpha Tag", tag_column);
        prompts.clear();
        ASSERT_TRUE(mapper->run_menu("Import Into Department"));
        ASSERT_EQ(prompts.messages().size(), 1);
        EXPECT_TRUE(prompts.messages()[0].startsWith("6 channels imported into department"))
            << prompts.messages()[0].toStdString();
        EXPECT_EQ(shell().labels.Label16, "GROUP") << "the new department is the one shown";
        EXPECT_EQ(conv().TextMatrix(1, kTagField), kTypedTag) << filter;
    }
    ASSERT_TRUE(file_save_list(document()));
    // The typed channel and its three copies, each with the name as typed.
    EXPECT_EQ(read_bytes(list).count('\t' + encode_ansi(kTypedTag) + '\t'), 4);
}

}  // namespace
