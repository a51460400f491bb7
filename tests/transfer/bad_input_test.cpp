// The three readers of other programs' files against damaged input: none crashes, nothing
// already in the store is lost, what could be read is kept, and the rest is told in the one
// report.

#include <functional>

#include "platform/flex_grid.h"
#include "store/list_tables.h"
#include "store/node_keys.h"
#include "transfer/csv_mapper.h"
#include "transfer/memory_import.h"
#include "transfer/system_text_import.h"
#include "transfer_fixture.h"

namespace {

// Far longer than any sensible name, to show that the readers neither cut it nor fail on it.
const QByteArray kLongName(100000, 'n');

QByteArray binary_bytes() {
    QByteArray b;
    // 37 is odd, so the low byte goes through all 256 values before it repeats; 1024 bytes hold
    // each value exactly four times, and the data is the same on every run.
    for (int i = 0; i < 1024; ++i) b += char((i * 37 + 11) & 0xff);
    return b;
}

// A memory file around the given tagged lines and bank block.
QByteArray mem(const QByteArray& tagged, const QByteArray& counts, const QByteArray& blocks) {
    QByteArray out = "Zorm996 MEM V1.00\r\n" + tagged;
    for (int line = 2 + int(tagged.count('\n')); line <= 24; ++line) out += "HDR\r\n";
    return out + "CNT," + counts + "\r\n" + blocks;
}

struct Case {
    // Also the name of the input file, so it has to be unique within a test and fit for a file
    // name.
    const char* name;
    QByteArray bytes;
    // What the case must leave; the report's counts by reason and its lines.
    std::function<void(const ImportOutcome&)> check;
};

class BadInputTest : public FormatsDocumentTest {
  protected:
    void SetUp() override {
        FormatsDocumentTest::SetUp();
        // System 1 with one department and its channel file is the content that must survive. It
        // also makes an imported system number 2, which is the key the checks look up.
        doc.store.tv_data.add("", sys_key(1), "SIN,Kept");
        doc.store.tv_data.add(sys_key(1), group_key(1, 0), "GIN,Kept");
        write_bytes(group_file_path(1, 0, doc.settings.temp_folder), "1,100.0,Kept\r\n");
    }
    void expect_store_kept(const char* name) {
        EXPECT_EQ(record(sys_key(1)), "SIN,Kept") << name;
        EXPECT_EQ(record(group_key(1, 0)), "GIN,Kept") << name;
        EXPECT_EQ(channel_lines(1, 0), QStringList{"1,100.0,Kept"}) << name;
    }
    // Runs the cases against one store, without a fresh fixture for each. The kept content is
    // compared after every import, before the case's own check.
    void run(const std::vector<Case>& cases,
             const std::function<ImportOutcome(const QString&)>& reader, const char* suffix) {
        for (const Case& c : cases) {
            prompts.clear();
            const ImportOutcome out =
                reader(file_with(QString::fromLatin1(c.name) + suffix, c.bytes));
            expect_store_kept(c.name);
            c.check(out);
            // Only what the reader cannot read at all is said in a message box of its own.
            EXPECT_LE(prompts.messages().size(), 1) << c.name;
            // The roots are copied first because remove() changes the list being walked. Taking
            // out all but system 1 frees number 2 for the next case, so this must come after the
            // case's check.
            for (TreeNode* r : std::vector<TreeNode*>(doc.store.tv_data.roots()))
                if (r->key != sys_key(1)) doc.store.tv_data.remove(r->key);
        }
    }
};

TEST_F(BadInputTest, SystemTextFiles) {
    using namespace qxf_reason;
    const std::vector<Case> cases{
        {"truncated_mid_line",
         "[SYSDATA],SIN,Conventional,C\r\n[C-BANK],0,D\r\n[C-CHAN],1,\"154.0\",\"Ta",
         [this](const ImportOutcome& o) {
             // A file that stops inside a quoted field is not reported: the tag is what was read,
             // "Ta", and the fields that never came get their defaults.
             EXPECT_TRUE(o.report.empty());
             EXPECT_EQ(
                 channel_lines(2, 0),
                 QStringList{
                     "1,154.0,Ta,Off,AUTO,All,,Fire Dispatch,Off,2,0,Off,Auto,Off,On,Off,Off"});
         }},
        {"truncated_mid_bank",
         "[SYSDATA],SIN,LTR,T\r\n[T-BANK],0,D\r\n[T-CHAN],1,\"1\",\"a\",\"0\"\r\n[T-BA",
         [this](const ImportOutcome& o) {
             // The last line breaks off inside its tag and is passed over without a report; the
             // channel before it is kept.
             EXPECT_TRUE(o.report.empty());
             EXPECT_EQ(channel_lines(2, 0).size(), 1);
         }},
        {"no_system_line", "QX,1.00,x\r\n[C-BANK],0,D\r\n[C-CHAN],1,\"1.0\"\r\n",
         [](const ImportOutcome& o) {
             EXPECT_EQ(o.nodes_added, 0);
             EXPECT_EQ(o.report.count(kBeforeSystem), 2);
             EXPECT_EQ(o.report.count(kNoSystem), 1);
             EXPECT_EQ(o.report.lines(), (std::vector<int>{2, 3}));
         }},
        {"long_name", "[SYSDATA],SIN,Conventional," + kLongName + "\r\n",
         [this](const ImportOutcome& o) {
             EXPECT_TRUE(o.report.empty());
             // Field 4 of the stored record is the name, here at its full length.
             EXPECT_EQ(csv_field(record(sys_key(2)), 4).size(), 100000);
         }},
        {"quoted_comma", "[SYSDATA],SIN,Conventional,\"A, B\"\r\n[C-BANK],0,\"X, Y\"\r\n",
         [this](const ImportOutcome&) {
             // The comma belongs to the name, so the record must be written in a form that
             // csv_field reads back as one field.
             EXPECT_EQ(csv_field(record(sys_key(2)), 4), "A, B");
             EXPECT_EQ(csv_field(record(group_key(2, 0)), 4), "X, Y");
         }},
        {"ansi_byte", "[SYSDATA],SIN,Conventional,Caf\xe9 \x80\r\n",
         [this](const ImportOutcome&) {
             // In the Windows code page 0xE9 is é and 0x80 is the euro sign; as UTF-8 neither byte
             // would be valid here.
             EXPECT_EQ(csv_field(record(sys_key(2)), 4), QString::fromUtf8("Café €"));
         }},
        {"empty", "",
         [](const ImportOutcome& o) {
             EXPECT_EQ(o.nodes_added, 0);
             EXPECT_EQ(o.report.count(kNoSystem), 1);
         }},
        {"binary", binary_bytes(), [](const ImportOutcome& o) { EXPECT_EQ(o.nodes_added, 0); }},
    };
    run(
        cases,
        [this](const QString& path) {
            return import_system_text_file(path, headers, doc.settings, doc.store);
        },
        ".qxf");
    // The message names the file, counts each reason and lists the first lines.
    const ImportOutcome out = import_system_text_file(file_with("x.qxf", cases[2].bytes), headers,
                                                      doc.settings, doc.store);
    EXPECT_EQ(out.report.message(tmp_path("in/x.qxf")),
              "x.qxf: not everything was imported.\r\nline before the first system line: 2\r\n"
              "no system line in the file: 1\r\nLines: 2, 3");
}

TEST_F(BadInputTest, MemoryFiles) {
    using namespace mem_reason;
    const QByteArray sys = "SYSDATA#,S,,,,,,,,,0\r\nGROUPDATA#,G,,,,1\r\n";
    const std::vector<Case> cases{
        {"truncated_mid_line", mem(sys, "1", "CHN,154.0,Ta"),
         [this](const ImportOutcome& o) {
             EXPECT_TRUE(o.report.empty());
             EXPECT_EQ(
                 channel_lines(2, 0),
                 QStringList{
                     "1,154.0,Ta,Off,AUTO,All,,Fire Dispatch,Off,2,0,Off,Auto,Off,On,Off,Off"});
         }},
        {"truncated_mid_bank", mem(sys, "3", "CHN,1,a,0\r\nCHN,2,b,0\r\n"),
         [this](const ImportOutcome& o) {
             // The counts promise 3 channels and 2 arrive: the shortage is reported once and the
             // two channels are kept.
             EXPECT_EQ(o.report.count(kMissingBankLines), 1);
             EXPECT_EQ(channel_lines(2, 0).size(), 2);
         }},
        {"truncated_before_counts", "Zorm996 MEM V1.00\r\n" + sys,
         [this](const ImportOutcome& o) {
             // The file ends before its CNT line, yet the system already read is kept and the bank
             // lines are reported missing.
             EXPECT_TRUE(record(sys_key(2)).startsWith("SIN,Conventional"));
             EXPECT_EQ(o.report.count(kMissingBankLines), 1);
         }},
        {"wrong_mark", "Some other file\r\n" + sys,
         [this](const ImportOutcome& o) {
             // Without the expected first line the file is refused whole, in a message box and not
             // in the report, even though good system lines follow.
             EXPECT_EQ(o.nodes_added, 0);
             EXPECT_EQ(prompts.messages(),
                       QStringList{"File not compatible, or saved in newer format"});
         }},
        {"long_name", mem("SYSDATA#," + kLongName + ",,,,,,,,,1\r\n", "0", ""),
         [this](const ImportOutcome&) {
             EXPECT_EQ(csv_field(record(sys_key(2)), 4).size(), 100000);
         }},
        {"quoted_comma", mem("SYSDATA#,\"A, B\",,,,,,,,,0\r\n", "0", ""),
         [this](const ImportOutcome&) { EXPECT_EQ(csv_field(record(sys_key(2)), 4), "A, B"); }},
        {"ansi_byte", mem("SYSDATA#,Caf\xe9 \x80,,,,,,,,,0\r\n", "0", ""),
         [this](const ImportOutcome&) {
             EXPECT_EQ(csv_field(record(sys_key(2)), 4), QString::fromUtf8("Café €"));
         }},
        {"empty", "",
         [this](const ImportOutcome& o) {
             EXPECT_EQ(o.nodes_added, 0);
             // An empty file has no mark either, so it too brings up one message.
             EXPECT_EQ(prompts.messages().size(), 1);
         }},
        {"binary", binary_bytes(), [](const ImportOutcome& o) { EXPECT_EQ(o.nodes_added, 0); }},
    };
    run(
        cases,
        [this](const QString& path) {
            return import_memory_file(path, doc.settings, doc.store, doc.lists);
        },
        ".mem");
}

TEST_F(BadInputTest, MapperFiles) {
    const struct {
        const char* name;
        QByteArray bytes;
        // -1 means the number is not checked, and the cell is then not checked either.
        int accepted;
        qsizetype dropped;
        QString cell;  // cell (2, 1) afterwards
    } cases[] = {
        {"truncated", "a,b\r\nc,d", 2, 0, "a"},
        {"title_without_comma", "Title\r\n1,2\r\n", 1, 0, "1"},
        {"long_field", kLongName + ",1", 1, 0, QString::fromLatin1(kLongName)},
        {"quoted_comma", "\"Police, Fire\",145.5", 1, 0, "Police, Fire"},
        {"ansi_byte", "Caf\xe9,1", 1, 0, "Caf\u00e9"},
        {"utf8_letter", "R\xc3\xa9seau 8,1", 1, 0, "R\u00e9seau 8"},
        {"empty", "", 0, 0, ""},
        // Every byte value four times, read in the code page: 32 of them are control codes
        // (0-9, 14-29, 127 and the five the code page leaves undefined).
        {"binary", binary_bytes(), -1, 4 * 32, QString()},
    };
    for (const auto& c : cases) {
        const MapperRead read = read_mapper_lines(c.bytes, kMapperLineLimit);
        EXPECT_EQ(read.dropped, c.dropped) << c.name;
        FlexGrid g;
        const int accepted = fill_mapper_grid(g, read.lines, MapperFilters{});
        if (c.accepted >= 0) {
            EXPECT_EQ(accepted, c.accepted) << c.name;
            EXPECT_EQ(g.TextMatrix(2, 1), c.cell) << c.name;
        }
        // The grid keeps at least 11 rows even when no line was accepted.
        EXPECT_GE(g.Rows(), 11) << c.name;
    }
}

}  // namespace
