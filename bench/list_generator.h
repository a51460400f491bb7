/*
 * Builds the text of a whole list in memory from the four numbers of a ListShape. Nothing is
 * random: values come from constants and loop counters, so one shape gives the same bytes each
 * time and a saved list can be compared with them byte for byte. Records are collected as strings
 * in file order, a system first, then its details, then each department followed by its channels,
 * and are turned into bytes at the end.
 */
#pragma once
// A generator of realistic favorites-list files for the benchmarks: conventional and trunked
// systems with every kind of record the scanner writes, the channels spread over the
// departments, and names, frequencies and settings that vary as real lists do.

#include <QByteArray>
#include <QString>
#include <QStringList>

// trunk_every must not be 0, as it is a divisor; 1 makes every system trunked. Frequencies are
// computed in int as 150000000 + 12500 * channel, which fits up to channel number 159 798.
struct ListShape {
    int systems = 999;
    int channels = 50000;
    int trunk_every = 3;  // every third system is trunked
    int groups_per_system = 2;
};

inline QByteArray generate_list(const ListShape& shape) {
    QStringList lines{"TargetModel\tBCDx36HP", "FormatVersion\t1.00"};
    // Empty strings stay in as empty fields between tabs, so the position of each value in a
    // record is kept.
    const auto rec = [&](const QStringList& tokens) { lines << tokens.join(u'\t'); };
    const QStringList modes{"FM", "NFM", "AM", "AUTO"};
    const QStringList tones{"", "TONE=C100.0", "TONE=D023", "NAC=293", "TONE=Srch", "ColorCode=1"};
    const QStringList audio{"ALL", "ANALOG", "DIGITAL"};
    const int departments = shape.systems * shape.groups_per_system;
    // Runs on through the whole list, trunked systems included, so no channel tag or conventional
    // frequency repeats.
    int channel = 0;
    for (int s = 0; s < shape.systems; ++s) {
        // With trunk_every at 3, systems 2, 5, 8 and so on are trunked: 333 of 999.
        const bool trunked = s % shape.trunk_every == shape.trunk_every - 1;
        const QString name = QStringLiteral("System %1, County %2").arg(s + 1).arg(s % 57);
        if (!trunked) {
            rec({"Conventional", "", "", name, "Off", "", "Conventional", QString::number(s % 100),
                 "Off", "0", "Off", "Off", "400", "Auto", "8"});
            rec({"AreaState", "", QString::number(s % 50)});
        } else {
            rec({"Trunk",
                 "",
                 "",
                 name,
                 "Off",
                 "",
                 s % 2 ? "P25Standard" : "Motorola",
                 "Off",
                 "Off",
                 "Auto",
                 "Ignore",
                 "Srch",
                 QString::number(s % 100),
                 "Off",
                 "0",
                 "Off",
                 "Off",
                 "Analog",
                 "Off",
                 "Off",
                 "On",
                 "DEC"});
            QStringList dqk{"DQKs_Status", ""};
            for (int k = 0; k < 100; ++k) dqk << (k % 3 ? "Off" : "On");
            rec(dqk);
            rec({"FleetMap", "", "0", "0", "A", "3", "0", "0", "0", "0"});
            for (int u = 1; u <= 3; ++u)
                rec({"UnitIds", "", "", QStringLiteral("Unit %1").arg(u), QString::number(1000 + u),
                     "Off", "Auto", "Off", "On"});
            for (int t = 0; t < 2; ++t) {
                rec({"Site", "", "", QStringLiteral("Tower %1").arg(t + 1), "Off", "40.209600",
                     "-74.010000", "15.0", "AUTO", t == 0 ? "Custom" : "Standard", "Wide",
                     "Rectangles", "Off", "400", "Auto", "8", QString::number(t), "Srch",
                     "Global"});
                rec({"Rectangle", "", "40.3", "-74.1", "40.1", "-73.9"});
                // Only the first site says Custom, and only that one gets band plan records.
                if (t == 0) {
                    QStringList mot{"BandPlan_Mot", "",          "851025000", "854000000", "25000",
                                    "440",          "851012500", "868987500", "12500",     "0"};
                    while (mot.size() < 26) mot << "";
                    rec(mot);
                    QStringList p25{"BandPlan_P25", ""};
                    for (int k = 0; k < 32; ++k) p25 << QString::number(k);
                    rec(p25);
                }
                // The offset f + 3 * t + s gives the six frequencies of a system's two sites
                // different values: for s = 2 it runs from 2 to 7.
                for (int f = 0; f < 3; ++f)
                    rec({"T-Freq", "TFreqId=0", "", "", "Off",
                         QString::number(851012500 + 25000 * (f + 3 * t + s)),
                         QString::number(f + 1), f == 1 ? "RAN=1" : ""});
            }
        }
        for (int g = 0; g < shape.groups_per_system; ++g) {
            const QString dept = QStringLiteral("Dept %1-%2").arg(s + 1).arg(g);
            if (trunked)
                rec({"T-Group", "", "", dept, "Off", "0.000000", "0.000000", "0.0", "Circle",
                     QString::number(g)});
            else
                rec({"C-Group", "", "", dept, "Off", "40.209600", "-74.010000", "5.0", "Circle",
                     QString::number(g), "Global"});
            // Departments are numbered through the whole list so that the remainder can be shared
            // out. By default 50 000 channels over 1 998 departments give 25 each with 50 left
            // over, so departments 0 to 49 get 26.
            const int d = s * shape.groups_per_system + g;
            const int count = shape.channels / departments + (d < shape.channels % departments);
            for (int c = 0; c < count; ++c, ++channel) {
                // The mode in the tag is the one a C-Freq record carries. The fixed remainders
                // here and below must match the lengths of modes and audio, or an index could run
                // past the end.
                const QString tag = QStringLiteral("Ch %1 %2").arg(channel).arg(modes[c % 4]);
                if (trunked)
                    rec({"TGID", "", "", tag, "Off", QString::number(1000 + c), audio[c % 3],
                         QString::number(c % 40), "2", "0", "Off", "Auto", "Off", "On", "Off",
                         "Off", "Any"});
                else
                    rec({"C-Freq", "", "", tag, "Off", QString::number(150000000 + 12500 * channel),
                         modes[c % 4], tones[c % tones.size()], QString::number(c % 40), "Off", "2",
                         "0", "Off", "Auto", "Off", "On", "Off", "Off"});
            }
            // Comes after the channels of the department, and so belongs at the end of the first
            // one.
            if (g == 0 && !trunked) rec({"Rectangle", "", "40.3", "-74.1", "40.1", "-73.9"});
        }
    }
    QByteArray bytes;
    for (const QString& l : lines) bytes += l.toLatin1() + "\r\n";
    return bytes;
}
