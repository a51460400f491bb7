// The CSV Mapper's rows into a department of the running program: a spreadsheet's file
// opened in the mapper, the column of each field chosen on its import tab, and the rows
// imported into the department the editor shows, or into a new one of the selected system;
// what the list file then holds, and the report of what was not kept.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>

#include "app_fixture.h"
#include "checks/squelch_cells.h"
#include "listfiles/list_document.h"
#include "listfiles_ui/program_session.h"
#include "shell/menus.h"
#include "shell/shell_state.h"
#include "store/node_keys.h"
#include "transfer_ui/frm_csvimport.h"

namespace {

class MapperImportRoadTest : public AppTest {
  protected:
    // The mapper as the Import menu shows it, with the file at path opened through its menu.
    frm_csvimport* mapper_with(const QString& name, const QByteArray& bytes) {
        const QString path = tmp_path(name);
        write_bytes(path, bytes);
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

}  // namespace
