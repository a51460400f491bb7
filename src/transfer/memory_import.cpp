/*
 * Builds one new system from a memory file in two passes over its lines. The first, tag_line, goes
 * by how a line begins and adds the system, its departments, sites and site frequencies to the
 * store; children need their parent added earlier in the file, else the line is reported. The
 * second, bank_pass, goes by position: the counts line says how many of the following lines belong
 * to each bank. Its channels are gathered in DepartmentLines, which finish writes out at the end.
 * All steps share one ImportOutcome for the node count and the report.
 */
#include "transfer/memory_import.h"

#include <QFileInfo>
#include <array>

#include "core/csv_fields.h"
#include "core/list_settings.h"
#include "platform/ansi_codec.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "platform/text_file.h"
#include "store/free_numbers.h"
#include "store/limits.h"
#include "store/list_tables.h"
#include "store/node_keys.h"
#include "store/record_fields.h"
#include "store/store_state.h"
#include "transfer/department_lines.h"
#include "transfer/import_files.h"
#include "transfer/quoted_fields.h"
#include "transfer/system_records.h"

namespace {

constexpr int kBanks = 20;
constexpr int kHeaderLines = 24;  // the counts stand on the line after them

QString cell(const QStringList& fields, int n) {
    return imported_field_text(quoted_field(fields, n));
}

// The numeric value a field begins with.
long long number_of(const QString& text) {
    return val_int(text);
}

// The system record for type code field 10; nullopt for a code of no known type. The file
// says nothing of the later fields, so the record ends with those the older products knew.
std::optional<QString> memory_system_record(const QString& code, const QString& name) {
    const long long v = number_of(code);
    // Exact texts are compared first, so "12" ends here as Conventional. The v == 12 further down
    // is met just by another text whose value is 12.
    if (code == QLatin1String("0") || code == QLatin1String("12"))
        return system_record_head(QStringLiteral("Conventional"), name) +
               QStringLiteral(",Conventional");
    const QString motorola = system_record_head(QStringLiteral("Motorola"), name) +
                             QStringLiteral(",Motorola,0,Off,Auto,0,Search");
    if (code == QLatin1String("1") || code == QLatin1String("2")) return motorola;
    if ((v >= 3 && v <= 7) || v == 12) return motorola;
    if (v == 13)
        return system_record_head(QStringLiteral("P25 Standard"), name) +
               QStringLiteral(",P25 Standard");
    if (v == 8 || v == 9)
        return system_record_head(QStringLiteral("Edacs Narrow/Wide"), name) +
               QStringLiteral(",Edacs");
    if (code == QLatin1String("11"))
        return system_record_head(QStringLiteral("LTR"), name) + QStringLiteral(",LTR");
    // The caller reports the line and makes no system from it.
    return std::nullopt;
}

// Channel k of a bank from its "CHN," line: the frequency or talkgroup (key), tag and avoid.
template <typename Row>
Row bank_row(int k, const QStringList& f, QString Row::*key) {
    Row row;
    row.number = k;
    row.*key = field_value(cell(f, 1));
    row.alpha_tag = field_value(cell(f, 2));
    row.avoid = field_value(cell(f, 3));
    return row;
}

// These are the system table's numbers, not those of the file: a file code of 8 makes an Edacs
// record, which gives 2 here. Of the records made above, P25 Standard is the one that reaches 5.
int type_code_of(const QString& record) {
    const QString type = csv_field(record, system_field::kType);
    if (type == QLatin1String("Conventional")) return 0;
    if (type == QLatin1String("Motorola")) return 1;
    if (type == QLatin1String("Edacs Narrow/Wide")) return 2;
    if (type == QLatin1String("LTR")) return 4;
    return 5;
}

// Holds the place reached in the file between calls of tag_line. It keeps references to the
// caller's outcome, settings and store, so these must outlive it.
class Reader {
  public:
    Reader(ImportOutcome& out, int system, const ListSettings& p, StoreState& s, ListTables& lists)
        : out_(out), p_(p), st_(s), lists_(lists), files_(p), sss_(system) {}
    void tag_line(int number, const QString& text);
    void bank_pass(const std::vector<QString>& lines);
    void finish();
    bool has_system() const { return system_ok_; }

  private:
    bool add(int number, const QString& parent, const QString& key, const QString& text);
    // Channel k of bank b: its frequency (a talkgroup in a trunked system), tag and avoid.
    void channel(int b, int k, const QStringList& f);

    ImportOutcome& out_;
    const ListSettings& p_;
    StoreState& st_;
    ListTables& lists_;
    DepartmentLines files_;
    int sss_;
    bool system_ok_ = false;
    bool conventional_ = false;
    // Starts at -1 so that the first department line gets 0, the index of the first bank.
    int ggg_ = -1;
    // Raised before use, so sites count from 1, as do the frequencies in nnn_, which start over
    // with each site line.
    int ttt_ = 0;
    int nnn_ = 0;
    bool site_ok_ = false;
    // Whether these lines are lost is known only after the last site line, so their numbers wait
    // here for finish.
    std::vector<int> trunk_lines_;
};

// Every node of the import goes in through here, so nodes_added and the report stay in step with
// the store. A false result tells the caller not to hang children under the key.
bool Reader::add(int number, const QString& parent, const QString& key, const QString& text) {
    if (!st_.tv_data.add(parent, key, text)) {
        out_.report.add(number, mem_reason::kNotAdded);
        return false;
    }
    ++out_.nodes_added;
    return true;
}

void Reader::tag_line(int number, const QString& text) {
    if (text.startsWith(QStringLiteral("SYSDATA#,"))) {
        // A system line that failed leaves system_ok_ false, so a later one can still make the
        // system.
        if (system_ok_) return;  // the first system line makes the system
        const QStringList f = split_quoted_fields(text);
        const std::optional<QString> record = memory_system_record(cell(f, 10), cell(f, 1));
        if (!record) {
            out_.report.add(number, mem_reason::kUnknownType);
            return;
        }
        // The flags below are set after the node is in, since the other lines take system_ok_ as
        // proof that their parent exists.
        if (!add(number, QString(), sys_key(sss_), *record)) return;
        system_ok_ = true;
        conventional_ = csv_field(*record, system_field::kType) == QLatin1String("Conventional");
        if (SystemRow* row = st_.system_table.edit(sss_)) {
            row->in_use = true;
            row->type_code = type_code_of(*record);
        }
        lists_.set_system_file(sss_, QString());
        if (conventional_)
            add(number, sys_key(sss_), band_plan_key(sss_, 1), imported_band_plan_record());
        return;
    }
    if (text.startsWith(QStringLiteral("GROUPDATA#,"))) {
        // Counted before the test for use, so a department not in use still takes its number. With
        // the second of three unused, the third keeps index 2 and so matches bank 2; skipping the
        // count would give it another bank's channels.
        ++ggg_;
        const QStringList f = split_quoted_fields(text);
        // A department not in use is passed over without a report.
        if (cell(f, 5) != QLatin1String("1")) return;
        if (!system_ok_) {
            out_.report.add(number, mem_reason::kNoSystem);
        } else if (ggg_ > p_.max_groups) {
            out_.report.add(number, mem_reason::kPastRange);
        } else {
            add(number, sys_key(sss_), group_key(sss_, ggg_),
                QStringLiteral("GIN,C-Group,CGroupId=0,AgencyId=0,") + cell(f, 1) +
                    QStringLiteral(",Off,0.000000,-00.000000,0.0"));
        }
        return;
    }
    if (text.startsWith(QStringLiteral("SITESET#"))) {
        ++ttt_;
        nnn_ = 0;
        // Cleared before the site is tried: if it is refused, the frequencies after it are
        // reported as having no site and do not land under the site before.
        site_ok_ = false;
        const QStringList f = split_quoted_fields(text);
        if (!system_ok_) {
            out_.report.add(number, mem_reason::kNoSystem);
        } else if (ttt_ > limits::kSites) {
            out_.report.add(number, mem_reason::kPastRange);
        } else {
            site_ok_ = add(number, sys_key(sss_), site_key(sss_, ttt_),
                           QStringLiteral("SIF,Site,SiteId=0,TrunkId=0,") + cell(f, 1) +
                               QStringLiteral(",Off,00.000000,-00.000000,0.0,AUTO,Standard,Wide,"
                                              "Circle,0"));
        }
        return;
    }
    if (text.startsWith(QStringLiteral("SITEFR#"))) {
        ++nnn_;
        const QStringList f = split_quoted_fields(text);
        if (!system_ok_) {
            out_.report.add(number, mem_reason::kNoSystem);
        } else if (!site_ok_) {
            out_.report.add(number, mem_reason::kNoSite);
        } else if (nnn_ > limits::kSiteFreqs) {
            out_.report.add(number, mem_reason::kPastRange);
        } else {
            const QString freq = cell(f, 1);
            // The field has no decimal point, so one is put between its first four and last four
            // characters: "08511234" becomes "0851.1234".
            add(number, site_key(sss_, ttt_), site_freq_key(sss_, ttt_, nnn_),
                QStringLiteral("TFQ,") + freq.left(4) + u'.' + freq.right(4) + u',' +
                    QString::number(number_of(cell(f, 2))));
        }
        return;
    }
    if (text.startsWith(QStringLiteral("TRKFR#"))) trunk_lines_.push_back(number);
}

void Reader::channel(int b, int k, const QStringList& f) {
    // The file holds the same three fields for both kinds; the system's kind says which its
    // departments' lines are, as its editor reads them.
    if (conventional_)
        files_.append(sss_, b, bank_row(k, f, &ChannelRow::frequency));
    else
        files_.append(sss_, b, bank_row(k, f, &TalkgroupRow::talkgroup));
}

void Reader::bank_pass(const std::vector<QString>& lines) {
    const size_t counts_line = kHeaderLines;  // index of line 25
    // The counts line has index 24, so 25 lines are the least that will do.
    if (lines.size() <= counts_line) {
        out_.report.add(0, mem_reason::kMissingBankLines);
        return;
    }
    const QStringList counts = split_quoted_fields(lines[counts_line]);
    size_t next = counts_line + 1;
    for (int b = 0; b < kBanks; ++b) {
        const long long count = number_of(cell(counts, b + 1));
        // A count of zero or less takes no lines.
        for (long long k = 1; k <= count; ++k) {
            // This also bounds the work for a count far too large: the pass ends with the file,
            // and the channels read so far are kept.
            if (next >= lines.size()) {
                out_.report.add(0, mem_reason::kMissingBankLines);
                return;
            }
            // next is an index from 0, while the report counts lines from 1.
            const int number = static_cast<int>(next) + 1;
            const QString& text = lines[next++];
            // A line of another kind still uses up its place in the bank, in next and in k alike,
            // so the channels after it keep their numbers.
            if (!text.startsWith(QStringLiteral("CHN,"))) continue;
            // A bank keeps its channels even while its department is not in use: the file
            // of that index holds them for when the department is.
            if (k > limits::kChannels) {
                out_.report.add(number, mem_reason::kPastRange);
            } else {
                channel(b, int(k), split_quoted_fields(text));
            }
        }
    }
}

void Reader::finish() {
    // Trunk frequencies of a system without sites have no site to go under.
    if (system_ok_ && !conventional_ && ttt_ == 0)
        for (int number : trunk_lines_) out_.report.add(number, mem_reason::kTrunkFrequency);
    // Comes after both passes, since append has gathered the rows of all banks by then; failures
    // in writing join the same report.
    files_.write_all(out_.report);
}

const std::array<const char*, 7> kMarks{"Zorm246 MEM V1.00",
                                        "Zorm246 MEM V1.01",
                                        "Zorm246 MEM V1.03",
                                        "Zorm330R MEM V1.00",
                                        "Zorm230 MEM V1.02",
                                        "Zorm996 MEM V1.00",
                                        ".m96"};

}  // namespace

bool has_memory_file_mark(const QString& first_line) {
    // The mark may stand anywhere in the first line.
    for (const char* m : kMarks)
        if (first_line.contains(QLatin1String(m))) return true;
    return false;
}

ImportOutcome import_memory_file(const QString& path, ListSettings& p, StoreState& st,
                                 ListTables& lists) {
    ImportOutcome out;
    // The number is found before the file is looked at, so a full store is told even when the path
    // leads nowhere.
    const int sss = g_n_i(QStringLiteral("system"), st.tv_data, 0, p, st.system_table);
    if (sss <= 0 || st.tv_data.count() > kMaxStoreNodes) {
        out.status = storage_full_status();
        return out;
    }
    // A missing file ends the import without a word; one that is there and is refused is told.
    if (!QFileInfo::exists(path)) return out;
    const std::optional<QByteArray> bytes = read_import_file(path, import_bounds::kMemoryFileBytes);
    if (!bytes) return out;
    // All lines are kept in memory, because the second pass goes back to the counts line and on
    // from there by index.
    std::vector<QString> lines;
    ByteLineReader line_reader(*bytes);
    QByteArrayView raw;
    while (line_reader.next(raw)) lines.push_back(decode_ansi(raw));
    if (lines.empty() || !has_memory_file_mark(lines.front())) {
        msg_box(QStringLiteral("File not compatible, or saved in newer format"));
        return out;
    }
    Reader reader(out, sss, p, st, lists);
    for (size_t i = 1; i < lines.size(); ++i) reader.tag_line(static_cast<int>(i) + 1, lines[i]);
    // Without a system the channels would have nothing to belong to, so the banks are not read.
    if (reader.has_system()) reader.bank_pass(lines);
    reader.finish();
    // Set when at least one node went in, so a file that added nothing does not mark the settings
    // as changed.
    if (out.nodes_added > 0) p.unsaved_changes = 1;
    return out;
}
