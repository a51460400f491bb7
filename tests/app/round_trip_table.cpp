/*
 * Turns the bytes of a list file into token records, compares two sets of them, and predicts what
 * the list writer makes of what was read. list_records does the splitting; the comparisons group
 * its records by their first token and pair the i-th record of a kind with the i-th of the same
 * kind on the other side. Each pair adds to a Tally, and tallies are summed and printed as a
 * table. Beside this, modelled_in_place walks a list with the reader's context rules, and
 * as_written uses its answer to apply the writer's rules. Nothing is kept between calls apart from
 * constant lookup tables.
 */
#include "round_trip_table.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "listfiles/record_codec.h"

Records list_records(const QByteArray& list) {
    Records out;
    // Splitting at the newline leaves a '\r' on each CRLF line and an empty piece after the last
    // one: "A\r\nB\r\n" gives "A\r", "B\r" and "". The '\r' is taken off before the test for
    // emptiness, so blank lines yield no record in either line ending.
    for (QByteArray line : list.split('\n')) {
        if (line.endsWith('\r')) line.chop(1);
        if (!line.isEmpty()) out << list_tokens(line);
    }
    return out;
}

Records system_records(const QByteArray& list) {
    Records out;
    bool in_system = false;
    for (const QStringList& tokens : list_records(list)) {
        const QString& tag = tokens.value(list_token::kTag);
        // Once set, the flag stays set, so what follows the first system is kept whatever its tag.
        // In real_shaped_list this drops TargetModel and FormatVersion and starts at the first
        // Conventional. A list without a system gives no records.
        in_system = in_system || tag == u"Conventional" || tag == u"Trunk";
        if (in_system) out << tokens;
    }
    return out;
}

int records_missing(const Records& a, const Records& b) {
    // Counts how often each whole record occurs in b, so that duplicates are matched one for one
    // and order plays no part. With X twice in a and once in b, the first X lowers the count to 0
    // and the second is missing. Records that only b has are not reported.
    QMap<QStringList, int> left;
    for (const QStringList& r : b) ++left[r];
    int missing = 0;
    for (const QStringList& r : a) {
        // A record b never had is inserted here with count 0, which sends it to the missing
        // branch.
        int& n = left[r];
        if (n > 0)
            --n;
        else
            ++missing;
    }
    return missing;
}

QStringList fields_left_at_default(const Records& records) {
    QStringList out;
    for (const ListRecordLayout& layout : list_record_layouts())
        for (const ListFieldRule& rule : layout.fields) {
            // A field without a default has nothing to be compared with and is never reported.
            if (!rule.fallback) continue;
            const bool set = std::any_of(records.begin(), records.end(), [&](const QStringList& r) {
                // An empty token counts as the default, since the writer fills it with that value.
                // One record of the kind with another value is enough to call the field walked;
                // with no record of the kind at all, each of its fields that has a default is
                // reported.
                return r.value(0) == QLatin1String(layout.tag) && !r.value(rule.file).isEmpty() &&
                       r.value(rule.file) != rule.fallback;
            });
            if (!set) out << QStringLiteral("%1 token %2").arg(layout.tag).arg(rule.file);
        }
    return out;
}

std::vector<bool> modelled_in_place(const Records& read) {
    std::vector<bool> out;
    // The context the walk carries from record to record. A system record clears group, site and
    // fleet, so nothing attaches across systems. Departments and sites do not clear each other: a
    // T-Freq after a T-Group is still modelled if its system had a site earlier.
    bool trunked = false, group = false, site = false, custom = false, plan = false, fleet = false;
    // Index of the band type in a Site record, the tag being token 0; the sites of
    // real_shaped_list have "Standard" there.
    constexpr int kBandType = 9;
    for (const QStringList& r : read) {
        const QString& tag = r.value(0);
        bool modelled = false;
        if (tag == u"Conventional" || tag == u"Trunk") {
            trunked = tag == u"Trunk";
            group = site = fleet = false;
            modelled = true;
        } else if (tag == u"C-Group" || tag == u"T-Group") {
            group = modelled = true;
        } else if (tag == u"Site") {
            site = modelled = true;
            // Both flags belong to the latest site: its band type decides whether a plan is taken,
            // and the one-plan allowance starts anew. A new system need not reset them, because
            // site is false until its first Site record.
            custom = r.value(kBandType) == u"Custom";
            plan = false;
        } else if (tag == u"C-Freq" || tag == u"TGID") {
            modelled = group;
        } else if (tag == u"T-Freq") {
            modelled = site;
        } else if (tag == u"BandPlan_Mot") {
            // The test reads plan before the next line sets it, so the first plan of a custom site
            // passes and a second one is left as read. A plan that was not taken does not use up
            // the allowance.
            modelled = site && custom && !plan;
            plan = plan || modelled;
        } else if (tag == u"UnitIds") {
            modelled = trunked;
        } else if (tag == u"FleetMap") {
            modelled = !fleet;
            fleet = true;
        }
        // Pushed for every record, modelled or not, so that the result has the same indexes as
        // read; as_written relies on this.
        out.push_back(modelled);
    }
    return out;
}

int modelled_tokens(const QString& tag) {
    for (const ListRecordLayout& layout : list_record_layouts())
        if (tag == QLatin1String(layout.tag)) return layout.tokens;
    return 0;
}

namespace {

// The tokens a record's writer puts in the fields the program does not keep.
QStringList unkept_tokens(const QString& tag) {
    // Positions are token indexes. The first entry stands for the tag and is skipped by
    // as_written, so a T-Freq gets "TFreqId=0" in token 1, empty tokens 2 and 3, and "Off" in
    // token 4.
    if (tag == u"T-Freq") return {"", "TFreqId=0", "", "", "Off"};
    if (tag == u"C-Freq" || tag == u"TGID" || tag == u"UnitIds") return {"", "", ""};
    if (tag == u"FleetMap" || tag == u"BandPlan_Mot") return {"", ""};
    // For other kinds, such as systems, sites and departments, no token is overwritten and their
    // record numbers stay as read.
    return {};
}

}  // namespace

Records as_written(const Records& read) {
    static const QStringList kCutNames{"C-Group", "T-Group", "C-Freq", "TGID", "UnitIds"};
    constexpr int kWrittenNameLimit = 64;
    const std::vector<bool> modelled = modelled_in_place(read);
    Records out;
    for (qsizetype i = 0; i < read.size(); ++i) {
        QStringList r = read[i];
        for (const ListRecordLayout& layout : list_record_layouts()) {
            // The place matters as well as the tag: a C-Freq before any department has a layout
            // but passes through unchanged.
            if (!modelled[size_t(i)] || r.value(0) != QLatin1String(layout.tag)) continue;
            while (r.size() < layout.tokens) r << QString();
            // By now the record is padded to the layout's length, which the direct indexing below
            // needs. Unkept tokens are overwritten even when they held a value, while defaults go
            // only into empty ones. Tokens beyond the layout's length are left alone.
            const QStringList unkept = unkept_tokens(r.value(0));
            for (qsizetype t = 1; t < unkept.size(); ++t) r[t] = unkept[t];
            for (const ListFieldRule& rule : layout.fields)
                if (rule.fallback && r[rule.file].isEmpty())
                    r[rule.file] = QString::fromLatin1(rule.fallback);
            // Cuts only names over the limit: 70 characters become 64, and 64 stay as they are.
            // System and site names are not in the set and keep their length.
            if (kCutNames.contains(r.value(0))) r[list_token::kName].truncate(kWrittenNameLimit);
        }
        out << r;
    }
    return out;
}

int fields_differing(const Records& a, const Records& b) {
    int n = 0;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        // Reading past either end gives an empty list or string instead of failing, so a missing
        // token equals an empty one. Against no record at all, {"TGID", "", "x"} differs in two
        // fields, not three.
        const QStringList x = a.value(i);
        const QStringList y = b.value(i);
        for (qsizetype f = 0; f < std::max(x.size(), y.size()); ++f) n += x.value(f) != y.value(f);
    }
    return n;
}

QString kind_word(const QString& tag) {
    // The words are searched for inside messages, so "site frequenc" is cut short to fit both
    // "frequency" and "frequencies". A kind without an entry is looked for by its tag.
    static const QMap<QString, QString> words{{"Conventional", "system"},
                                              {"Trunk", "system"},
                                              {"Site", "site"},
                                              {"BandPlan_Mot", "band plan"},
                                              {"BandPlan_P25", "band plan"},
                                              {"T-Freq", "site frequenc"},
                                              {"C-Group", "department"},
                                              {"T-Group", "department"},
                                              {"C-Freq", "channel"},
                                              {"TGID", "talkgroup"},
                                              {"UnitIds", "unit ID"},
                                              {"FleetMap", "fleet map"},
                                              {"Rectangle", "rectangle"},
                                              {"AreaState", "area"},
                                              {"AreaCounty", "area"},
                                              {"DQKs_Status", "department quick key"},
                                              {"AvoidTgids", "avoided talkgroup"}};
    return words.value(tag, tag);
}

namespace {

// Counts the fields of was against is into t: each the same is kept, each other named when
// the report names the kind, else failed.
void tally_fields(Tally& t, const QStringList& was, const QStringList& is, bool named) {
    ++t.records;
    // Runs to the longer of the two, so tokens added by the trip are counted as well as lost ones.
    // A token absent on one side reads as empty and is kept if the other side is empty too.
    for (qsizetype f = 0; f < std::max(was.size(), is.size()); ++f) {
        if (was.value(f) == is.value(f))
            ++t.kept;
        else
            ++(named ? t.named : t.failed);
    }
}

QMap<QString, Records> by_kind(const Records& records) {
    QMap<QString, Records> out;
    // Appending keeps file order within a kind, which the pairing by position depends on; how the
    // kinds were interleaved is lost.
    for (const QStringList& r : records) out[r.value(0)] << r;
    return out;
}

bool names_kind(const QStringList& said, const QString& kind) {
    return said.join(u'\n').contains(kind_word(kind), Qt::CaseInsensitive);
}

}  // namespace

FieldTable field_table(const Records& before, const Records& after, const QStringList& said) {
    const QMap<QString, Records> a = by_kind(before);
    const QMap<QString, Records> b = by_kind(after);
    FieldTable table;
    // Only kinds and records of before are walked, so extra ones in after do not show in the
    // table. A record lost from the middle shifts the rest: if A, B, C come back as A, C, then B
    // is compared with C and C with nothing.
    for (auto kind = a.cbegin(); kind != a.cend(); ++kind) {
        Tally& t = table[kind.key()];
        const bool named = names_kind(said, kind.key());
        for (qsizetype i = 0; i < kind->size(); ++i)
            tally_fields(t, kind->at(i), b.value(kind.key()).value(i), named);
    }
    return table;
}

void add_lines(FieldTable& table, const QString& kind, const QStringList& before,
               const QStringList& after, const QStringList& said) {
    // Indexing creates the kind's tally at zero when it is new and otherwise adds to it, so
    // repeated calls accumulate.
    tally_fields(table[kind], before, after, names_kind(said, kind));
}

void add_table(FieldTable& into, const FieldTable& one) {
    for (auto it = one.cbegin(); it != one.cend(); ++it) {
        Tally& t = into[it.key()];
        t.records += it->records;
        t.kept += it->kept;
        t.named += it->named;
        t.failed += it->failed;
    }
}

Tally table_total(const FieldTable& table) {
    Tally all;
    for (const Tally& t : table) {
        all.records += t.records;
        all.kept += t.kept;
        all.named += t.named;
        all.failed += t.failed;
    }
    return all;
}

void print_table(const char* title, const FieldTable& table) {
    std::printf("%s\n  %-16s %7s %7s %7s %7s\n", title, "record", "records", "kept", "named",
                "failed");
    const auto line = [](const QString& kind, const Tally& t) {
        std::printf("  %-16s %7d %7d %7d %7d\n", qPrintable(kind), t.records, t.kept, t.named,
                    t.failed);
    };
    for (auto it = table.cbegin(); it != table.cend(); ++it) line(it.key(), *it);
    line(QStringLiteral("all"), table_total(table));
    // Flushed so that the table is out even if a later step ends the process abruptly.
    std::fflush(stdout);
}

void print_writer_rules(int fields) {
    std::printf("  of the failed, the writer's rules of the format: %d\n", fields);
    std::fflush(stdout);
}

QStringList failed_fields(const Records& before, const Records& after, const QStringList& said) {
    const QMap<QString, Records> a = by_kind(before);
    const QMap<QString, Records> b = by_kind(after);
    QStringList out;
    for (auto kind = a.cbegin(); kind != a.cend(); ++kind) {
        // Follows field_table's pairing and skips the kinds it would count as named, so the result
        // has as many entries as that table's failed total.
        if (names_kind(said, kind.key())) continue;
        for (qsizetype i = 0; i < kind->size(); ++i) {
            const QStringList& was = kind->at(i);
            const QStringList is = b.value(kind.key()).value(i);
            // The two values are filled in by one arg call, so a "%5" inside the old value is
            // taken as text and not as the place for the new one.
            for (qsizetype f = 0; f < std::max(was.size(), is.size()); ++f)
                if (was.value(f) != is.value(f))
                    out << QStringLiteral("%1 %2 field %3: \"%4\" -> \"%5\"")
                               .arg(kind.key())
                               .arg(i)
                               .arg(f)
                               .arg(was.value(f), is.value(f));
        }
    }
    return out;
}

namespace {

// A name of exactly 64 characters (the longest a written name keeps), beginning with start.
QByteArray full_length(const QByteArray& start) {
    QByteArray name = start;
    // Appends a to z in turn until 64 bytes are reached, one byte being one character in this
    // encoding. The start used below has 31, so 33 letters follow: a to z, then a to g. A start of
    // 64 or more comes back unchanged.
    for (char c = 'a'; name.size() < 64; c = c == 'z' ? 'a' : char(c + 1)) name += c;
    return name;
}

}  // namespace

QByteArray real_shaped_list() {
    // Windows-1252: "é" is 0xE9, "€" 0x80, "ü" 0xFC.
    const QByteArray shaped = full_length("Caf\xe9 \"Nord\", Ch 1; \x80 5 M\xfcnster ");
    // Each record stands where modelled_in_place accepts it: channels after a department, unit IDs
    // under the trunked system, site frequencies after a site. Their unkept tokens already hold
    // what the writer puts there, and the longest name is exactly at the 64 limit, so neither rule
    // alters them. Keep that when adding lines.
    const QList<QByteArray> lines{
        "TargetModel\tBCDx36HP",
        "FormatVersion\t1.00",
        "Conventional\t\t\t" + shaped +
            "\tOff\t\tConventional\tOff\tOff\t0\tOff\tOff\t400\tAuto\t8",
        "C-Group\t\t\t" + shaped + "\tOff\t0.000000\t0.000000\t0.0\tCircle\tOff\tGlobal",
        "C-Freq\t\t\t" + shaped +
            "\tOff\t154430000\tFM\tTONE=C100.0\t3\tOff\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff",
        "C-Freq\t\t\tTac v1.2\tOff\t154445000\tNFM\t\t3\tOff\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff",
        "C-Freq\t\t\tTac v1.3\tOff\t154460000\tNFM\t\t3\tOff\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff",
        "C-Group\t\t\tFire v1.2\tOff\t0.000000\t0.000000\t0.0\tCircle\tOff\tGlobal",
        "C-Freq\t\t\tFire\tOff\t155010000\tFM\t\t3\tOff\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff",
        "C-Group\t\t\tFire v1.3\tOff\t0.000000\t0.000000\t0.0\tCircle\tOff\tGlobal",
        "C-Freq\t\t\tFire\tOff\t155025000\tFM\t\t3\tOff\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff",
        "Conventional\t\t\tAirport v1.2\tOff\t\tConventional\tOff\tOff\t0\tOff\tOff\t400\tAuto\t8",
        "C-Group\t\t\tTower\tOff\t0.000000\t0.000000\t0.0\tCircle\tOff\tGlobal",
        "C-Freq\t\t\tTower\tOff\t118100000\tAM\t\t3\tOff\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff",
        "Conventional\t\t\tAirport v1.3\tOff\t\tConventional\tOff\tOff\t0\tOff\tOff\t400\tAuto\t8",
        "C-Group\t\t\tTower\tOff\t0.000000\t0.000000\t0.0\tCircle\tOff\tGlobal",
        "C-Freq\t\t\tTower\tOff\t118300000\tAM\t\t3\tOff\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff",
        "Trunk\t\t\t" + shaped +
            "\tOff\t\tP25Standard\tOff\tOff\tAuto\tIgnore\tSrch\tOff\tOff\t0\tOff\tOff\tAnalog"
            "\tOff\tOff\tOn\tDEC",
        "UnitIds\t\t\t" + shaped + "\t1001\tOff\tAuto\tOff\tOn",
        "UnitIds\t\t\tUnit v1.2\t1002\tOff\tAuto\tOff\tOn",
        "Site\t\t\tNorth v1.2\tOff\t40.209600\t-74.010000\t15.0\tAUTO\tStandard\tWide\tCircle"
        "\tOff\t400\tAuto\t8\tOff\tSrch\tGlobal",
        "T-Freq\tTFreqId=0\t\t\tOff\t851012500\t1\t",
        "Site\t\t\tNorth v1.3\tOff\t40.209600\t-74.010000\t15.0\tAUTO\tStandard\tWide\tCircle"
        "\tOff\t400\tAuto\t8\tOff\tSrch\tGlobal",
        "T-Freq\tTFreqId=0\t\t\tOff\t852012500\t1\t",
        "T-Group\t\t\t" + shaped + "\tOff\t0.000000\t0.000000\t0.0\tCircle\tOff",
        "TGID\t\t\t" + shaped + "\tOff\t1001\tALL\t208\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff\tAny",
        "TGID\t\t\tPD v1.2\tOff\t1002\tALL\t208\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff\tAny",
        "TGID\t\t\tPD v1.3\tOff\t1003\tALL\t208\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff\tAny",
    };
    QByteArray out;
    // The last line ends in CRLF too; list_records drops the empty piece this leaves.
    for (const QByteArray& l : lines) out += l + "\r\n";
    return out;
}
