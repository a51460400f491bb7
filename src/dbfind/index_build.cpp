/*
 * Turns the state files of a database into one set of flat tables that refer to each other by row
 * number. Worker threads take the files one at a time and walk each line by line into a part of
 * its own, so the parsing itself needs no lock. When the workers have ended, the parts are
 * appended in the order of the states, with row numbers and text offsets shifted by what the
 * tables already hold. The county names follow, and finish() comes last because it derives the
 * search orders from the complete tables. A file that cannot be used whole leaves an empty part
 * with a reason, and the build goes on.
 */
#include "dbfind/index_build.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "card/card_files.h"
#include "card/sentinel_db.h"
#include "listfiles/list_parser.h"
#include "listfiles/record_codec.h"
#include "platform/ansi_codec.h"
#include "vocabulary/department_columns.h"
#include "vocabulary/service_types.h"

using namespace dbindex;

namespace {

// The tokens of the records read here, beside those the list codec names.
constexpr int kPositionLatitude = 5;  // "C-Group", "T-Group", "Site"
constexpr int kPositionLongitude = 6;
constexpr int kPositionRange = 7;
// A token passed to Fields must stay below this, as its operator indexes the array unchecked.
constexpr int kFieldsRead = 10;
// More threads than this only wait on the disk and on each other.
constexpr unsigned kMostThreads = 8;

// The token of a department grid's column in its record.
template <std::size_t N>
constexpr int token_of(const DepartmentColumn (&columns)[N], std::string_view header) {
    for (const DepartmentColumn& c : columns)
        if (std::string_view(c.header) == header) return c.file_token;
    return -1;
}
constexpr int kChannelMode = token_of(kChannelColumns, "Mode");
constexpr int kChannelService = token_of(kChannelColumns, "Service Type");
constexpr int kTalkgroupAudio = token_of(kTalkgroupColumns, "AudioType");
constexpr int kTalkgroupService = token_of(kTalkgroupColumns, "Service Type");
// token_of gives -1 for a header that is not in the table, so a renamed column stops the
// compilation here instead of becoming an index of -1.
static_assert(kChannelMode > 0 && kChannelService > 0 && kTalkgroupAudio > 0 &&
              kTalkgroupService > 0);

// The first fields of a TAB-separated line; a field past the line's last is empty.
struct Fields {
    std::array<QByteArrayView, kFieldsRead> field;
    QByteArrayView operator[](int i) const { return field[size_t(i)]; }
};

// The fields are views into the line and live only as long as its bytes; what must outlast them is
// copied with StatePart::keep.
Fields split_fields(QByteArrayView line) {
    Fields f;
    qsizetype start = 0;
    for (int i = 0; i < kFieldsRead; ++i) {
        const qsizetype tab = line.indexOf('\t', start);
        f.field[size_t(i)] = line.sliced(start, (tab < 0 ? line.size() : tab) - start);
        // The last field has no tab after it and runs to the line's end. The fields not reached
        // keep their default views, which are empty.
        if (tab < 0) break;
        start = tab + 1;
    }
    return f;
}

// Decimal digits alone, at most 18 of them; nullopt for anything else.
std::optional<qint64> whole_number(QByteArrayView digits) {
    // Eighteen digits reach 999999999999999999 at most, which a qint64 holds, so the loop below
    // cannot overflow.
    if (digits.isEmpty() || digits.size() > 18) return std::nullopt;
    qint64 value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// A decimal number of the file ("40.209600", "-74.010000", "5.0") in millionths (scale
// 1e6) or thousandths; 0 for a text that is none or lies beyond bound.
qint32 scaled_number(QByteArrayView text, double scale, double bound) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The number must fill the whole text: "5.0 mi" stops short of the end and gives 0. The bound
    // also keeps the scaled value inside a qint32, as 180 degrees in millionths is 180000000.
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || std::fabs(value) > bound)
        return 0;
    // Rounded rather than cut, because a decimal such as 40.2096 has no exact binary form and its
    // product may fall just below 40209600.
    return qint32(std::lround(value * scale));
}

Circle circle_of(const Fields& f) {
    Circle c;
    c.latitude = scaled_number(f[kPositionLatitude], 1e6, 90);
    c.longitude = scaled_number(f[kPositionLongitude], 1e6, 180);
    c.range = scaled_number(f[kPositionRange], 1e3, 1e5);
    // An unreadable coordinate is 0 as well, so a circle counts as placed when at least one of the
    // two is not 0. The range plays no part.
    c.placed = (c.latitude != 0 || c.longitude != 0) ? 1 : 0;
    return c;
}

// The number after a label ("CountyId=") in any field of an area record; -1 when none.
int labelled_field(QByteArrayView line, QByteArrayView label) {
    const qsizetype at = line.indexOf(label);
    // The label must open a field, so a longer label that merely ends in the same letters is not
    // taken for it.
    if (at < 0 || (at > 0 && line[at - 1] != '\t')) return -1;
    QByteArrayView rest = line.sliced(at + label.size());
    const qsizetype tab = rest.indexOf('\t');
    if (tab >= 0) rest = rest.first(tab);
    // Nine digits reach 999999999 at most, which fits an int, so the cast below loses nothing.
    const std::optional<qint64> n = rest.size() <= 9 ? whole_number(rest) : std::nullopt;
    return n ? int(*n) : -1;
}

// One state file read into tables of its own; the rows number from 0 within the part and
// the texts lie in its own pool.
struct StatePart {
    QByteArray pool;
    std::vector<System> systems;
    std::vector<qint32> system_counties;
    std::vector<Department> departments;
    std::vector<Site> sites;
    std::vector<Entry> entries;
    QString skipped;  // why the file is left out; "" when it is read
    Stamp stamp;

    // Copies the text and returns its offset and length, not a pointer: the pool's buffer may move
    // as it grows, and join_parts can shift an offset.
    Text keep(QByteArrayView text) {
        const Text t{quint32(pool.size()), quint32(text.size())};
        pool.append(text.data(), text.size());
        return t;
    }
    // The stamp stays, because join_parts stores it for a file that is left out too.
    void clear_rows() {
        pool.clear();
        systems.clear();
        system_counties.clear();
        departments.clear();
        sites.clear();
        entries.clear();
    }
};

enum class LineTag { Conventional, Trunk, CGroup, TGroup, CFreq, Tgid, Site, AreaCounty, Other };

LineTag line_tag(QByteArrayView line) {
    struct Entry {
        QByteArrayView text;
        LineTag tag;
    };
    // The tab belongs to the tag, so that a longer tag with the same start does not match;
    // "AreaCounty" is matched by its start alone. No text here is the start of another, so the
    // order of the rows does not change the result.
    static const Entry table[] = {
        {"C-Freq\t", LineTag::CFreq},   {"TGID\t", LineTag::Tgid},
        {"C-Group\t", LineTag::CGroup}, {"T-Group\t", LineTag::TGroup},
        {"Site\t", LineTag::Site},      {"Conventional\t", LineTag::Conventional},
        {"Trunk\t", LineTag::Trunk},    {"AreaCounty", LineTag::AreaCounty},
    };
    for (const Entry& e : table)
        if (line.startsWith(e.text)) return e.tag;
    return LineTag::Other;
}

// A system's name as the system list shows it: without one leading and one trailing quote.
QByteArrayView unquoted(QByteArrayView name) {
    // A name that is a single quote is empty after this step, and the next one then finds nothing
    // to chop.
    if (name.startsWith('"')) name = name.sliced(1);
    if (name.endsWith('"')) name.chop(1);
    return name;
}

// Makes rows from the lines of one file, in file order. Nesting follows from position alone: a
// department, site or county belongs to the last system begun, an entry to the last department.
// Each parent holds half-open spans into the child tables, whose ends are set only when the next
// parent starts, so finish() must be called after the last line.
class StateParser {
  public:
    explicit StateParser(StatePart& part) : p_(part) {}

    void line(QByteArrayView line) {
        const LineTag tag = line_tag(line);
        if (tag == LineTag::Other) return;
        const Fields f = split_fields(line);
        switch (tag) {
            case LineTag::Conventional:
            case LineTag::Trunk:
                start_system(f, tag == LineTag::Trunk);
                break;
            case LineTag::CGroup:
            case LineTag::TGroup:
                // Records before the first system have no owner and are dropped; without this
                // check the size minus one below would wrap.
                if (p_.systems.empty()) return;
                // Must come before the push, since it sets the end of whichever department is last
                // in the table.
                close_department();
                ++group_;
                channel_ = 0;
                p_.departments.push_back({quint32(p_.systems.size() - 1), group_,
                                          p_.keep(f[list_token::kName]), circle_of(f),
                                          quint32(p_.entries.size()), quint32(p_.entries.size())});
                break;
            case LineTag::CFreq:
            case LineTag::Tgid:
                add_entry(f, tag == LineTag::Tgid);
                break;
            case LineTag::Site:
                if (p_.systems.empty()) return;
                p_.sites.push_back({quint32(p_.systems.size() - 1), circle_of(f)});
                break;
            case LineTag::AreaCounty:
                if (p_.systems.empty()) return;
                // An area record without a readable number gives -1 and adds no county.
                if (const int county = labelled_field(line, "CountyId="); county >= 0)
                    p_.system_counties.push_back(county);
                break;
            case LineTag::Other:
                break;
        }
    }

    // Closes the spans of the last system and department.
    void finish() {
        close_department();
        close_system();
    }

  private:
    void close_department() {
        if (p_.departments.empty()) return;
        // A system's start closes the last department, and that system's first department closes
        // it again. Both set the same end, because add_entry adds nothing while group_ is 0.
        p_.departments.back().entry_end = quint32(p_.entries.size());
    }
    void close_system() {
        if (p_.systems.empty()) return;
        System& s = p_.systems.back();
        s.county_end = quint32(p_.system_counties.size());
        s.department_end = quint32(p_.departments.size());
        s.site_end = quint32(p_.sites.size());
        s.entry_end = quint32(p_.entries.size());
    }

    void start_system(const Fields& f, bool trunked) {
        // Both must be closed before any row of the new system exists, or the old spans would take
        // in its rows.
        close_department();
        close_system();
        group_ = 0;
        channel_ = 0;
        System s;
        // Systems count from 0 within their file, while departments and entries, whose counters
        // are raised before use, count from 1.
        s.number = qint32(p_.systems.size());
        s.trunked = trunked ? 1 : 0;
        s.name = p_.keep(unquoted(f[list_token::kName]));
        if (trunked) s.type = p_.keep(f[list_token::kSystemType]);
        s.county_begin = s.county_end = quint32(p_.system_counties.size());
        s.department_begin = s.department_end = quint32(p_.departments.size());
        s.site_begin = s.site_end = quint32(p_.sites.size());
        s.entry_begin = s.entry_end = quint32(p_.entries.size());
        p_.systems.push_back(s);
    }

    void add_entry(const Fields& f, bool talkgroup) {
        ++channel_;
        // A channel before its system's first department belongs to none and is shown
        // under none.
        if (p_.systems.empty() || group_ == 0) return;
        Entry e;
        // A group_ above 0 means that the current system has pushed a department, so the last row
        // is the right one.
        e.department = quint32(p_.departments.size() - 1);
        e.number = channel_;
        e.talkgroup = talkgroup ? 1 : 0;
        e.name = p_.keep(f[list_token::kName]);
        if (talkgroup) {
            // An unreadable number becomes -1 here and 0 for a channel. rows_by_value passes over
            // both, so such an entry keeps its row and name but has no place in the value orders.
            e.value = whole_number(f[list_token::kTalkgroupId]).value_or(-1);
            e.mode = p_.keep(f[kTalkgroupAudio]);
        } else {
            e.value = whole_number(f[list_token::kFrequency]).value_or(0);
            e.mode = p_.keep(f[kChannelMode]);
            e.tone = p_.keep(f[list_token::kAudioOption]);
        }
        const std::optional<qint64> service =
            whole_number(f[talkgroup ? kTalkgroupService : kChannelService]);
        // A service type that is missing, unreadable or past the last known one is stored as 0.
        e.service_type = service && *service <= kServiceTypeLast ? quint32(*service) : 0;
        p_.entries.push_back(e);
    }

    StatePart& p_;
    int group_ = 0;
    int channel_ = 0;
};

// Reads one state file into part, or says in part.skipped why it is left out.
void read_state_part(const QString& path, int number, StatePart& part) {
    const QString name = state_file_name(number);
    // Taken before the file is read: if the file is rewritten meanwhile, the older stamp is the
    // one kept, and the change can still be noticed. A stamp taken afterwards would hide it.
    part.stamp = file_stamp(path, number);
    const auto skip = [&](const QString& why) {
        part.clear_rows();
        part.skipped = name + QStringLiteral(": ") + why;
    };
    if (part.stamp.size < 0) return skip(state_file_error_text(path));
    const CardFileRead read = read_card_file(path, kStateFileBytes);
    if (!read.refused.isEmpty()) return skip(read.refused);
    if (!read.bytes) return skip(state_file_error_text(path));
    const QByteArray& bytes = *read.bytes;
    // Rough guesses that only spare reallocations: a file of 8000000 bytes reserves 2000000 bytes
    // of text and 80000 entries.
    part.pool.reserve(bytes.size() / 4);
    part.entries.reserve(size_t(bytes.size() / 100));
    StateParser parser(part);
    QString why;
    // The inner number is the line's and hides the state's. Damage and cuts are tested first, so
    // that such a line never reaches the parser.
    walk_state_lines(bytes, [&](QByteArrayView line, int number, const QString& cut) {
        if (is_damaged_record(line))
            why = QStringLiteral("line %1 is damaged (%2); the file is left out.")
                      .arg(number)
                      .arg(load_issue::damaged_record(line));
        else if (!cut.isEmpty())
            why = QStringLiteral(
                      "the file ends in a cut record at line %1 (%2): it was not "
                      "copied whole, and is left out.")
                      .arg(number)
                      .arg(cut);
        else
            parser.line(line);
        return why.isEmpty();
    });
    // Lines before the bad one have already made rows; skip() clears them, so a file counts whole
    // or not at all.
    if (!why.isEmpty()) return skip(why);
    parser.finish();
    if (part.systems.empty()) return skip(card_no_record_text(path));
}

// A name of the database's index, in the pool's code page as it was read.
Text keep_text(QByteArray& pool, const QString& name) {
    const qsizetype at = pool.size();
    // The length is measured from the pool's growth, since the encoded bytes need not be as many
    // as the characters of the string.
    append_ansi(pool, name);
    return {quint32(at), quint32(pool.size() - at)};
}

// Joins the parts in the order of the states, numbering their rows and texts anew.
void join_parts(DatabaseIndexData& data, std::vector<StatePart>& parts,
                const std::vector<SentinelState>& states) {
    size_t pool = 0, systems = 0, counties = 0, departments = 0, sites = 0, entries = 0;
    for (const StatePart& p : parts) {
        pool += size_t(p.pool.size());
        systems += p.systems.size();
        counties += p.system_counties.size();
        departments += p.departments.size();
        sites += p.sites.size();
        entries += p.entries.size();
    }
    // The extra room is for the state and county names, which are added beside the parts' texts;
    // the pool still grows if it is too small.
    data.pool.reserve(qsizetype(pool + 4096));
    data.systems.reserve(systems);
    data.system_counties.reserve(counties);
    data.departments.reserve(departments);
    data.sites.reserve(sites);
    data.entries.reserve(entries);
    for (size_t i = 0; i < parts.size(); ++i) {
        StatePart& p = parts[i];
        // One stamp for each state, in the order of the states and after that of the database's
        // index file, which the caller has already put first.
        data.stamps.push_back(p.stamp);
        if (!p.skipped.isEmpty()) data.skipped << p.skipped;
        // Read before the part's pool is appended. With 5000 bytes already there, a text at 120 in
        // the part is found at 5120 afterwards.
        const auto text_base = quint32(data.pool.size());
        const auto shift = [&](Text t) { return Text{t.at + text_base, t.size}; };
        data.pool += p.pool;
        State st;
        st.number = states[i].number;
        st.system_begin = quint32(data.systems.size());
        st.entry_begin = quint32(data.entries.size());
        // The bases are the table sizes before this part is added. If 1000 entries are there, a
        // department spanning 0 to 30 in the part spans 1000 to 1030 in the joined table.
        const auto system_base = quint32(data.systems.size());
        const auto county_base = quint32(data.system_counties.size());
        const auto department_base = quint32(data.departments.size());
        const auto site_base = quint32(data.sites.size());
        const auto entry_base = quint32(data.entries.size());
        const auto state_row = quint32(data.states.size());
        for (System s : p.systems) {
            s.state = state_row;
            s.name = shift(s.name);
            s.type = shift(s.type);
            s.county_begin += county_base;
            s.county_end += county_base;
            s.department_begin += department_base;
            s.department_end += department_base;
            s.site_begin += site_base;
            s.site_end += site_base;
            s.entry_begin += entry_base;
            s.entry_end += entry_base;
            data.systems.push_back(s);
        }
        data.system_counties.insert(data.system_counties.end(), p.system_counties.begin(),
                                    p.system_counties.end());
        for (Department d : p.departments) {
            d.system += system_base;
            d.name = shift(d.name);
            d.entry_begin += entry_base;
            d.entry_end += entry_base;
            data.departments.push_back(d);
        }
        for (Site s : p.sites) {
            s.system += system_base;
            data.sites.push_back(s);
        }
        for (Entry e : p.entries) {
            e.department += department_base;
            e.name = shift(e.name);
            e.mode = shift(e.mode);
            e.tone = shift(e.tone);
            data.entries.push_back(e);
        }
        // A file left out adds no rows, so its ends equal its begins; the state still gets its
        // row, and the spans of the states stay without a gap.
        st.system_end = quint32(data.systems.size());
        st.entry_end = quint32(data.entries.size());
        // The state's name goes last, after its rows' texts.
        st.name = keep_text(data.pool, states[i].name);
        data.states.push_back(st);
        p = StatePart();  // its memory goes as soon as it is joined
    }
}

}  // namespace

Stamp file_stamp(const QString& path, int state) {
    Stamp s;
    s.state = state;
    const QFileInfo info(path);
    // A folder of that name counts as no file, too.
    if (!info.exists() || !info.isFile()) return s;
    s.size = info.size();
    s.modified = info.lastModified().toMSecsSinceEpoch();
    return s;
}

std::optional<DatabaseIndexData> build_database_index(
    const QString& db_folder, const StateListRead& list, const Stamp& hpdb_stamp,
    const std::function<bool(int done, int total)>& progress) {
    // A state the index names twice is read once, where it is named first.
    std::vector<SentinelState> states;
    for (const SentinelState& s : list.states)
        if (std::none_of(states.begin(), states.end(),
                         [&](const SentinelState& t) { return t.number == s.number; }))
            states.push_back(s);
    const int total = int(states.size());
    // Sized once, before the threads start: each worker writes only the element whose index it
    // drew, and the vector never moves.
    std::vector<StatePart> parts(states.size());
    std::vector<QString> paths;
    paths.reserve(states.size());
    for (const SentinelState& s : states) paths.push_back(state_file_path(db_folder, s.number));

    std::atomic<int> next{0};
    std::atomic<bool> cancelled{false};
    std::mutex mutex;
    std::condition_variable changed;
    int done = 0;
    const auto work = [&] {
        for (;;) {
            // Each index goes to exactly one worker. The counter may run past total, as every
            // worker that is not cancelled stops on drawing such an index.
            const int i = next.fetch_add(1);
            if (i >= total || cancelled.load()) break;
            read_state_part(paths[size_t(i)], states[size_t(i)].number, parts[size_t(i)]);
            {
                const std::lock_guard lock(mutex);
                ++done;
            }
            // One wake-up is enough, since only the calling thread waits.
            changed.notify_one();
        }
    };
    // hardware_concurrency() may return 0, which the clamp raises to 1. With 16 cores and 3 files
    // the result is 3; with no files one worker starts and ends at once.
    const unsigned threads = std::clamp(std::min(std::thread::hardware_concurrency(), kMostThreads),
                                        1u, unsigned(std::max(total, 1)));
    // The total is told before any file is read, so a cancel there reads none.
    if (progress && !progress(0, total)) return std::nullopt;
    std::vector<std::thread> workers;
    workers.reserve(threads);
    for (unsigned t = 0; t < threads; ++t) workers.emplace_back(work);
    {
        int told = 0;
        std::unique_lock lock(mutex);
        while (told != total) {
            // Several files may finish before this thread wakes, so told can jump from 3 to 5, but
            // it ends at total. Comparing the counts also catches a file that finished while
            // progress ran unlocked.
            changed.wait(lock, [&] { return done != told; });
            told = done;
            if (!progress) continue;
            // progress runs on the calling thread without the lock, so that a slow one does not
            // hold up workers that want to count a file.
            lock.unlock();
            const bool go_on = progress(told, total);
            lock.lock();
            if (!go_on) {
                // Workers look at this only before a new file, so the joins below wait for the
                // files already in hand.
                cancelled = true;
                break;
            }
        }
    }
    for (std::thread& w : workers) w.join();
    // A refusal at the last call, when all files are read, still cancels the build.
    if (cancelled) return std::nullopt;

    DatabaseIndexData data;
    data.db_folder = db_folder;
    data.stamps.push_back(hpdb_stamp);
    join_parts(data, parts, states);
    for (const SentinelCounty& c : list.counties) {
        data.counties.push_back({c.number, c.state, keep_text(data.pool, c.name)});
    }
    // Must follow the last change to the tables and the pool, since the orders and folded names
    // are made from them.
    data.finish();
    return data;
}
