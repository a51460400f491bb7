/*
 * Builds each file in memory as lines of TAB-separated fields and writes it in one go, either from
 * a fixed list of records or from a seeded run of numbers. Small functions each append one kind of
 * record to a Lines, and nothing checks the nesting, so the order of the calls alone places a
 * county, site, department or channel under its system. The state files come first and the index,
 * HPDB.cfg, last, from the states and counties gathered on the way. The totals handed back
 * describe what a reader should find.
 */
#include "support/database_generator.h"

#include <QDir>
#include <QFile>
#include <array>
#include <cstdint>

#include "platform/ansi_codec.h"

namespace {

// The same numbers on every run, so a benchmark's figures compare between runs.
class Numbers {
  public:
    // The multiplication spreads a small seed over the 64 bits; a seed of 0 starts at state 1.
    explicit Numbers(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 1) {}
    // A linear congruential step that wraps at 64 bits, as unsigned arithmetic does. The low bits
    // of such a state repeat soon, so only the top 31 are given out. Each call moves the state, so
    // a draw added or removed shifts the values drawn after it.
    std::uint32_t next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return std::uint32_t(state_ >> 33);
    }
    // Gives 0 to n - 1. n must be above 0, since it is the divisor.
    int below(int n) { return int(next() % std::uint32_t(n)); }
    // next() stays below 2147483648, so the factor runs from 0 to just under 1; a draw of
    // 1073741824 gives the middle of the range.
    double between(double low, double high) { return low + (high - low) * (next() / 2147483648.0); }

  private:
    std::uint64_t state_;
};

// Lines of a file in the making, each ended with CR LF.
class Lines {
  public:
    // An empty string still takes its place between two TABs, which keeps later fields in their
    // columns. A field that holds TABs itself becomes several, as the run of fifteen settings in
    // trunk() does.
    void add(const QStringList& fields) {
        append_ansi(bytes_, fields.join(u'\t'));
        bytes_ += "\r\n";
        ++count_;
    }
    const QByteArray& bytes() const { return bytes_; }
    qint64 count() const { return count_; }

  private:
    QByteArray bytes_;
    qint64 count_ = 0;
};

// Six decimals with a point whatever the locale: 29.7604 becomes "29.760400".
QString degrees(double value) {
    return QString::number(value, 'f', 6);
}

// One decimal: a range of 20 is written "20.0".
QString miles(double value) {
    return QString::number(value, 'f', 1);
}

// Systems are counted from 0 within a state file but their ids from 1, so system 0 has AgencyId=1.
QString agency(int system) {
    return QStringLiteral("AgencyId=%1").arg(system + 1);
}

// Has to be added before the other records, as these are the first two lines of the state files
// and of the index.
void header(Lines& out) {
    out.add({"TargetModel", "BCDx36HP"});
    out.add({"FormatVersion", "1.00"});
}

// Adds the state line at once, so the caller adds only the counties, before the first department.
void conventional(Lines& out, int system, int state, const QString& name) {
    out.add({"Conventional", agency(system), QStringLiteral("StateId=%1").arg(state), name, "Off",
             "", "Conventional", "Off", "Off", "0", "Off", "Off", "400", "Auto", "8"});
    out.add({"AreaState", agency(system), QStringLiteral("StateId=%1").arg(state)});
}

// The system's own line has a TrunkId, while its area lines carry an AgencyId of the same number:
// system 1 gives TrunkId=2 and AgencyId=2.
void trunk(Lines& out, int system, int state, const QString& name, const QString& type) {
    // The settings after the type, the scanner's defaults, as one run of fields.
    out.add({"Trunk", QStringLiteral("TrunkId=%1").arg(system + 1),
             QStringLiteral("StateId=%1").arg(state), name, "Off", "", type,
             "Off\tOff\tAuto\tIgnore\tSrch\t0\tOff\t0\tOff\tOff\tAnalog\tOff\tOff\tOn\tDEC"});
    out.add({"AreaState", agency(system), QStringLiteral("StateId=%1").arg(state)});
}

void county(Lines& out, int system, int county) {
    out.add({"AreaCounty", agency(system), QStringLiteral("CountyId=%1").arg(county)});
}

// Left at its defaults, a place is written as 0.000000, 0.000000 and 0.0, the form of a department
// without a position.
struct Place {
    double latitude = 0, longitude = 0, range = 0;
};

// The line names AgencyId=1 whichever system it belongs to, so only its place after the system's
// line tells whose it is. Group numbers start again at 1 in each system.
void conv_group(Lines& out, int group, const QString& name, const Place& p) {
    out.add({"C-Group", QStringLiteral("CGroupId=%1").arg(group), "AgencyId=1", name, "Off",
             degrees(p.latitude), degrees(p.longitude), miles(p.range), "Circle", "Off", "Global"});
}

void trunk_group(Lines& out, int group, const QString& name, const Place& p) {
    out.add({"T-Group", QStringLiteral("TGroupId=%1").arg(group), "TrunkId=1", name, "Off",
             degrees(p.latitude), degrees(p.longitude), miles(p.range), "Circle", "Off"});
}

void site(Lines& out, int site, const QString& name, const Place& p) {
    out.add({"Site", QStringLiteral("SiteId=%1").arg(site), "TrunkId=1", name, "Off",
             degrees(p.latitude), degrees(p.longitude), miles(p.range), "AUTO", "Standard", "Wide",
             "Circle", "Off", "400", "Auto", "8", "0", "Srch", "Global"});
}

// n is written twice, as the id and again after the frequency. SiteId=1 stands here under a second
// site too, so the order of lines ties a frequency to its site.
void site_frequency(Lines& out, int n, qint64 hz) {
    out.add({"T-Freq", QStringLiteral("TFreqId=%1").arg(n), "SiteId=1", "", "Off",
             QString::number(hz), QString::number(n), ""});
}

// hz is in whole hertz, so 154430000 is 154.430000 MHz. An empty tone leaves its field empty and
// the service in its column.
void channel(Lines& out, int n, const QString& name, qint64 hz, const QString& mode,
             const QString& tone, int service) {
    out.add({"C-Freq", QStringLiteral("CFreqId=%1").arg(n), "CGroupId=1", name, "Off",
             QString::number(hz), mode, tone, QString::number(service), "Off", "2", "0", "Off",
             "Auto", "Off", "On", "Off", "Off"});
}

// n numbers the line within its department, while id is the talkgroup's own number.
void talkgroup(Lines& out, int n, const QString& name, qint64 id, const QString& audio,
               int service) {
    out.add({"TGID", QStringLiteral("Tid=%1").arg(n), "TGroupId=1", name, "Off",
             QString::number(id), audio, QString::number(service), "2", "0", "Off", "Auto", "Off",
             "On", "Off", "Off", "Any"});
}

struct StateText {
    int number;
    QString name;
    QString code;
};

// Replaces the whole file. If it cannot be opened, nothing is written and the caller gets no sign
// of it.
void write_bytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

// A county is a triple of its number, its state's number and its name. The states are written in
// the order given, which has to be that of state_files.
QByteArray index_bytes(const std::vector<StateText>& states,
                       const std::vector<std::array<QString, 3>>& counties) {
    Lines out;
    header(out);
    out.add({"DateModified", "12/01/2026"});
    out.add({"CountryInfo", "CountryId=1", "United States", "US"});
    for (const StateText& s : states)
        out.add({"StateInfo", QStringLiteral("StateId=%1").arg(s.number), "CountryId=1", s.name,
                 s.code});
    for (const auto& c : counties)
        out.add({"CountyInfo", QStringLiteral("CountyId=") + c[0],
                 QStringLiteral("StateId=") + c[1], c[2]});
    return out.bytes();
}

GeneratedDatabase write_small(const QString& folder) {
    GeneratedDatabase db;
    const Place houston{29.7604, -95.3698, 20};
    const Place nowhere{0, 0, 0};
    // Closes one state: pads its number to six digits, so 48 goes to s_000048.hpd, and adds the
    // path and the line count, the two header lines included, to the result.
    const auto finish = [&](int number, Lines& out) {
        const QString path =
            QDir(folder).filePath(QStringLiteral("s_%1.hpd").arg(number, 6, 10, QChar(u'0')));
        write_bytes(path, out.bytes());
        db.state_files << path;
        db.lines += out.count();
    };
    {
        Lines out;
        header(out);
        conventional(out, 0, 48, "Harris County Fire");
        county(out, 0, 201);
        conv_group(out, 1, "Fire Dispatch", houston);
        // This frequency comes back in Dallas Police, and talkgroup 1305 of Houston Regional in
        // Birmingham EDACS, so a search for either meets two systems.
        channel(out, 1, "Dispatch Main", 154430000, "FM", "TONE=C100.0", 3);
        channel(out, 2, "Fireground 2", 154445000, "NFM", "", 3);
        conv_group(out, 2, "Ops", {29.7604, -95.3698, 5});
        channel(out, 1, "Ops 1", 460025000, "FM", "NAC=293", 2);
        trunk(out, 1, 48, "Houston Regional", "P25Standard");
        county(out, 1, 201);
        county(out, 1, 113);
        site(out, 1, "Simulcast", {29.7604, -95.3698, 30});
        // The conventional channel Dallas Tac has this frequency too, so one value stands both on
        // a trunked site and on a channel.
        site_frequency(out, 1, 851012500);
        trunk_group(out, 1, "Police", nowhere);
        talkgroup(out, 1, "PD Dispatch", 1305, "ALL", 2);
        talkgroup(out, 2, "PD Tac", 1306, "ALL", 2);
        trunk_group(out, 2, QStringLiteral("Montréal Liaison"), nowhere);
        talkgroup(out, 1, QStringLiteral("Équipe Spéciale"), 2001, "DIGITAL", 8);
        conventional(out, 2, 48, "Dallas Police");
        county(out, 2, 113);
        conv_group(out, 1, "Dispatch", {32.7767, -96.7970, 15});
        channel(out, 1, "Dallas PD", 154430000, "FM", "", 2);
        channel(out, 2, "Dallas Tac", 851012500, "FM", "", 2);
        finish(48, out);
    }
    {
        Lines out;
        header(out);
        trunk(out, 0, 1, "Birmingham EDACS", "Edacs");
        county(out, 0, 5);
        site(out, 1, "Red Mountain", {33.5186, -86.8104, 25});
        site_frequency(out, 1, 866037500);
        trunk_group(out, 1, "Fire", nowhere);
        talkgroup(out, 1, "Fire Disp", 1305, "ALL", 3);
        talkgroup(out, 2, "Fire Tac", 355, "ALL", 3);
        conventional(out, 1, 1, "Jefferson County EMS");
        county(out, 1, 5);
        conv_group(out, 1, "EMS", {33.5186, -86.8104, 10});
        channel(out, 1, "EMS Dispatch", 155340000, "FM", "", 4);
        finish(1, out);
    }
    {
        Lines out;
        header(out);
        conventional(out, 0, 6, "LA County Sheriff");
        county(out, 0, 37);
        conv_group(out, 1, "Patrol", {34.0522, -118.2437, 40});
        channel(out, 1, "Patrol 1", 483512500, "FM", "", 2);
        channel(out, 2, "Patrol 2", 483537500, "FM", "", 2);
        finish(6, out);
    }
    // The states stand in the order in which finish ran, 48, 1 and 6, to agree with state_files.
    // The index's own lines are not in db.lines.
    write_bytes(QDir(folder).filePath(QStringLiteral("HPDB.cfg")),
                index_bytes({{48, "Texas", "TX"}, {1, "Alabama", "AL"}, {6, "California", "CA"}},
                            {{"201", "48", "Harris"},
                             {"113", "48", "Dallas"},
                             {"5", "1", "Jefferson"},
                             {"37", "6", "Los Angeles"}}));
    // Counted by hand: 3 + 2 + 1 systems, and 8 + 3 + 2 channels and talkgroups. A record added
    // above has to be counted here too.
    db.systems = 6;
    db.entries = 13;
    return db;
}

// Words names are made of, as a real database's names go.
const QStringList kPlaces{"Adams",    "Baker",   "Clark",    "Douglas",    "Franklin",  "Grant",
                          "Hamilton", "Jackson", "Lincoln",  "Madison",    "Marion",    "Monroe",
                          "Polk",     "Union",   "Warren",   "Wayne",      "Greene",    "Lake",
                          "Orange",   "Pike",    "Shelby",   "Fulton",     "Morgan",    "Benton",
                          "Carroll",  "Clay",    "Crawford", "Fayette",    "Jefferson", "Knox",
                          "Lawrence", "Logan",   "Marshall", "Mercer",     "Perry",     "Putnam",
                          "Randolph", "Scott",   "Sullivan", "Washington", "Wilson",    "Cañon"};
const QStringList kServices{"Fire",    "Police",  "Sheriff",   "EMS",     "Public Works",
                            "Schools", "Transit", "Utilities", "Highway", "Emergency Management"};
// Draws from this list, kModes, kTones and kAudio use the fixed bounds 10, 4, 6 and 3 in
// write_real_sized. A longer list needs a higher bound for its new words to appear, and a shorter
// one a lower bound, or the index runs past its end.
const QStringList kDepartments{"Dispatch",    "Tactical", "Operations", "Fireground", "Events",
                               "Maintenance", "Interop",  "Mutual Aid", "Patrol",     "Command"};
const QStringList kModes{"FM", "NFM", "AM", "AUTO"};
// The empty entry leaves about one channel in six without a tone.
const QStringList kTones{"", "TONE=C100.0", "TONE=C127.3", "TONE=D023", "NAC=293", "ColorCode=1"};
const QStringList kAudio{"ALL", "ANALOG", "DIGITAL"};
const QStringList kTrunkTypes{"Motorola", "P25Standard", "Edacs", "LTR", "DmrOneFrequency"};

// A channel frequency of the bands public services use, on its band's raster.
qint64 service_frequency(Numbers& n) {
    // Each case is equally likely. The count and the step set the top of a band: 2239 values 5000
    // apart from 150800000 end at 161990000.
    switch (n.below(5)) {
        case 0:
            return 33000000 + qint64(n.below(800)) * 20000;  // VHF low
        case 1:
            return 150800000 + qint64(n.below(2239)) * 5000;  // VHF high
        case 2:
            return 450000000 + qint64(n.below(1600)) * 12500;  // UHF
        case 3:
            return 851000000 + qint64(n.below(1439)) * 12500;  // 800 MHz
        // These lie within the VHF high range, yet every second one, such as 154007500, falls
        // between that band's 5 kHz steps.
        default:
            return 154000000 + qint64(n.below(200)) * 7500;  // the 7.5 kHz split channels
    }
}

GeneratedDatabase write_real_sized(const QString& folder, const DatabaseShape& shape) {
    GeneratedDatabase db;
    // The seed is fixed, so the same shape gives the same database again.
    Numbers n(536);
    std::vector<StateText> states;
    std::vector<std::array<QString, 3>> counties;
    constexpr int kCountiesPerState = 45;
    // The states' shares of the systems differ as real states' do: one to seven parts each.
    std::vector<int> weights;
    int weight_total = 0;
    for (int s = 0; s < shape.states; ++s) {
        // Runs 1, 6, 4, 2, 7, 5, 3 and round again, 28 parts for seven states; 67 states come to
        // 265 parts.
        weights.push_back(1 + (s * 5) % 7);
        weight_total += weights.back();
    }
    int systems_left = shape.systems;
    int county_number = 1;
    for (int s = 0; s < shape.states; ++s) {
        const int number = s + 1;
        states.push_back(
            {number, QStringLiteral("State %1").arg(number), QStringLiteral("S%1").arg(number)});
        // County numbers run on across the states: the first has 1 to 45, the second 46 to 90. The
        // start is kept so that the systems below draw counties of their own state.
        const int first_county = county_number;
        // There are 42 place names for 45 counties, so three names come twice and the number after
        // them keeps them apart, as in "Adams 0" and "Adams 42".
        for (int c = 0; c < kCountiesPerState; ++c, ++county_number)
            counties.push_back({QString::number(county_number), QString::number(number),
                                kPlaces[(s + c) % kPlaces.size()] + QStringLiteral(" %1").arg(c)});
        // Multiplied before dividing, since a weight over the total would round to 0. With the
        // defaults a weight of 7 gives 12748 * 7 / 265 = 336. Rounding down leaves some systems
        // over, and the last state takes them, 124 in place of 96, so the sum is exactly
        // shape.systems.
        const int systems = s == shape.states - 1
                                ? systems_left
                                : shape.systems * weights[size_t(s)] / weight_total;
        systems_left -= systems;
        Lines out;
        header(out);
        for (int y = 0; y < systems; ++y) {
            // With trunk_every at 3, systems 2, 5, 8 and so on are trunked. It is a divisor, so it
            // must not be 0.
            const bool trunked = y % shape.trunk_every == shape.trunk_every - 1;
            const QString& place = kPlaces[n.below(int(kPlaces.size()))];
            const QString name = place + u' ' + kServices[n.below(int(kServices.size()))] +
                                 QStringLiteral(" %1").arg(y);
            // One centre serves the whole system: its sites lie within 0.3 degrees of it each way,
            // and departments with a position lie on it.
            const double latitude = n.between(25, 49);
            const double longitude = n.between(-124, -67);
            const Place centre{latitude, longitude, n.between(5, 40)};
            if (trunked) {
                const QString& type = kTrunkTypes[n.below(int(kTrunkTypes.size()))];
                trunk(out, y, number, name, type);
            } else {
                conventional(out, y, number, name);
            }
            county(out, y, first_county + n.below(kCountiesPerState));
            // Odd systems get a second county line. It is drawn independently, so it can name the
            // same county again.
            if (y % 2) county(out, y, first_county + n.below(kCountiesPerState));
            if (trunked) {
                for (int t = 1; t <= shape.sites_per_trunk; ++t) {
                    site(out, t, place + QStringLiteral(" Site %1").arg(t),
                         {latitude + n.between(-0.3, 0.3), longitude + n.between(-0.3, 0.3),
                          n.between(10, 30)});
                    for (int f = 1; f <= shape.frequencies_per_site; ++f)
                        site_frequency(out, f, 851000000 + qint64(n.below(1439)) * 12500);
                }
                for (int g = 1; g <= shape.trunk_departments; ++g) {
                    // Only the first department gets the system's centre; the others are written
                    // with zeros.
                    trunk_group(out, g, place + u' ' + kDepartments[n.below(10)],
                                g == 1 ? centre : Place{});
                    // The first department of a trunked system holds one talkgroup more.
                    const int talkgroups = shape.talkgroups_per_department + (g == 1 ? 1 : 0);
                    // By default a trunked system has 12 + 11 + 11 = 34 talkgroups. Their ids are
                    // drawn from 1 to 65535 and may repeat.
                    for (int c = 1; c <= talkgroups; ++c) {
                        talkgroup(out, c, kDepartments[n.below(10)] + QStringLiteral(" %1").arg(c),
                                  1 + n.below(65535), kAudio[n.below(3)], 1 + n.below(37));
                        ++db.entries;
                    }
                }
            } else {
                for (int g = 1; g <= shape.conventional_departments; ++g) {
                    conv_group(out, g, place + u' ' + kDepartments[n.below(10)],
                               {latitude, longitude, n.between(5, 30)});
                    // And that of every other conventional one a channel more.
                    const int channels = shape.channels_per_department + (g == 1 && y % 2 ? 1 : 0);
                    // By default this makes 26 channels for an even system and 27 for an odd one.
                    for (int c = 1; c <= channels; ++c) {
                        channel(out, c, kDepartments[n.below(10)] + QStringLiteral(" %1").arg(c),
                                service_frequency(n), kModes[n.below(4)], kTones[n.below(6)],
                                1 + n.below(37));
                        ++db.entries;
                    }
                }
            }
        }
        const QString path =
            QDir(folder).filePath(QStringLiteral("s_%1.hpd").arg(number, 6, 10, QChar(u'0')));
        write_bytes(path, out.bytes());
        db.state_files << path;
        // With the defaults six systems in a row take 31 + 33 + 50 + 33 + 31 + 51 = 229 lines,
        // about 38 each, which leads to the 487 000 or so in all.
        db.lines += out.count();
        db.systems += systems;
    }
    write_bytes(QDir(folder).filePath(QStringLiteral("HPDB.cfg")), index_bytes(states, counties));
    return db;
}

}  // namespace

// The other fields keep their defaults, which write_small does not read.
DatabaseShape small_database_shape() {
    DatabaseShape shape;
    shape.small = true;
    return shape;
}

// mkpath also makes missing parent folders and accepts a folder that is already there.
GeneratedDatabase write_generated_database(const QString& folder, const DatabaseShape& shape) {
    QDir().mkpath(folder);
    return shape.small ? write_small(folder) : write_real_sized(folder, shape);
}
