#pragma once
// The reading of one system text file (system_text_import.h), line by line: the import's own
// parts, the lines of systems, sites and departments in system_text_import.cpp and those of
// channels and talkgroups in system_text_channels.cpp.

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

#include "store/channel_rows.h"
#include "transfer/department_lines.h"
#include "transfer/department_records.h"
#include "transfer/import_outcome.h"
#include "transfer/imported_keys.h"

struct GridHeaders;
struct ListSettings;
struct StoreState;

// A cell as a record field, its control characters gone as from every imported name. The
// format writes a comma of a text as ";" (and a cell in quotes may hold one as it is): both
// are the value's commas. This program's layout writes "," and ";" as they are.
QString system_text_cell(const QStringList& fields, int n, bool own_layout);

// One call's reading: the counters run over the whole file, as a second system in one file
// continues the first one's site and department numbers.
class SystemTextReader {
  public:
    SystemTextReader(ImportOutcome& out, const GridHeaders& headers, const ListSettings& p,
                     StoreState& s)
        : out_(out), p_(p), st_(s), files_(p), headers_(headers) {}

    // False when the import has to stop.
    bool line(int number, const QString& text);
    void finish();

  private:
    // This program's layout since its mark writes "," and ";" as they are; the release before
    // wrote them in the format's rule.
    QString cell(const QStringList& f, int n) const {
        return system_text_cell(f, n, version_ >= 2);
    }
    QString latitude(const QStringList& f, int n) const;
    QString longitude(const QStringList& f, int n) const;
    // The number in cell n; nullopt for a cell of no number.
    std::optional<int> number_in(const QStringList& f, int n) const;
    // The record this program's layout writes whole from cell first on, when the line holds
    // one whose tag is one of tags.
    std::optional<QStringList> whole_record(const QStringList& f, int first,
                                            std::initializer_list<const char*> tags) const;
    void layout(int number, const QStringList& f);
    void producer(const QStringList& f);
    bool add(int number, const QString& parent, const QString& key, const QString& text);
    // False, reported, while the line has no system to go to.
    bool in_system(int number);
    // The line counted in counter: false, reported, while it has no system, or no parent
    // (no_parent the reason), or is numbered past limit.
    bool counted(int number, int& counter, bool parent_ok, const QString& no_parent, int limit);
    // A bank or channel line of the other kind than the system's, reported: it is read as one
    // of the system's kind.
    bool other_kind(int number, bool conventional_line);
    void system(int number, const QString& text, const QStringList& f);
    void site(int number, const QStringList& f);
    void site_freq(int number, const QStringList& f);
    QString with_own_site_cells(const QString& record, const QStringList& f) const;
    void plan(int number, const QString& text);
    void bank(int number, const QStringList& f, bool trunked);
    void settings_record(int number, const QString& text, const QString& key);
    void own_record(int number, const QStringList& f);
    void channel(int number, const QStringList& f, bool conventional);
    // The row goes to the department read last, as a row of the system's kind.
    template <typename Row>
    void append(int number, const Row& row, bool conventional_line);
    // A channel or talkgroup line in the format's own cells.
    ChannelRow format_channel(int number, const QStringList& f) const;
    TalkgroupRow format_talkgroup(const QStringList& f) const;
    // A channel or talkgroup line of a file this program wrote: every field of its record.
    QStringList own_fields(int number, const QStringList& f, bool conventional);
    ChannelRow own_channel(int number, const QStringList& f);
    TalkgroupRow own_talkgroup(int number, const QStringList& f);
    // The squelch of a channel line in the format's own cells.
    void format_squelch(int number, const QStringList& f, QString& mode, SquelchCode& code) const;

    ImportOutcome& out_;
    const ListSettings& p_;
    StoreState& st_;
    DepartmentLines files_;
    bool seen_system_ = false;
    int sss_ = -1;               // -1: no system, or one that was skipped
    bool conventional_ = false;  // the kind of system sss_
    int ttt_ = 0;
    int nnn_ = 0;
    int ggg_ = -1;
    int n_ = 0;
    bool site_ok_ = false;
    bool dept_ok_ = false;
    bool full_ = false;
    // The file carries this program's layout: the fields the format leaves to its producer hold
    // what this program put there, every setting of its channels, talkgroups and site
    // frequencies, and a value's "," and ";" stand as they are.
    bool own_ = false;
    // Of this program's layout: 1 for the releases before the mark, told by their producer line
    // naming this program; 0 for the format's own cells.
    int version_ = 0;
    // The numbers of the written system's objects and of the new system's.
    ImportedKeys keys_;
    // The keys of the system's records its own lines ("[ZormRecord]") added.
    QSet<QString> own_records_;
    // Made at the first line of its kind that needs it: most files need one kind or none, and
    // a layout makes a string of every header name.
    const GridHeaders& headers_;
    std::optional<DepartmentRecordLayout> channels_;
    std::optional<DepartmentRecordLayout> talkgroups_;
};
