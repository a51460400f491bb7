#pragma once
// A Sentinel database made for the tests and the benchmarks, written in the documented forms:
// "HPDB.cfg" with its StateInfo, CountryInfo and CountyInfo records, and one state file per
// state of TAB-separated records ending in CR LF.
//
// The real-sized shape is as large as a real card's database (67 state files, 12 748 systems,
// about 487 000 lines), its names, frequencies, talkgroups and positions varied as real ones are
// and the same on every run.
//
// The small shape holds known answers:
//   s_000048.hpd "Texas", counties 201 "Harris" and 113 "Dallas":
//     system 0 "Harris County Fire" (conventional, county Harris)
//       department 1 "Fire Dispatch" (29.7604, -95.3698, 20 miles)
//         channel 1 "Dispatch Main" 154.430000 FM "TONE=C100.0" service 3 (Fire Dispatch)
//         channel 2 "Fireground 2"  154.445000 NFM, no tone, service 3
//       department 2 "Ops" (29.7604, -95.3698, 5 miles)
//         channel 1 "Ops 1" 460.025000 FM "NAC=293" service 2 (Law Dispatch)
//     system 1 "Houston Regional" / "P25Standard" (trunked, counties Harris and Dallas)
//       site 1 "Simulcast" (29.7604, -95.3698, 30 miles)
//       department 1 "Police" (no position)
//         talkgroup 1 "PD Dispatch" 1305 ALL service 2
//         talkgroup 2 "PD Tac" 1306 ALL service 2
//       department 2 "Montréal Liaison" (no position)
//         talkgroup 1 "Équipe Spéciale" 2001 DIGITAL service 8
//     system 2 "Dallas Police" (conventional, county Dallas)
//       department 1 "Dispatch" (32.7767, -96.7970, 15 miles)
//         channel 1 "Dallas PD" 154.430000 FM, no tone, service 2
//         channel 2 "Dallas Tac" 851.012500 FM, no tone, service 2
//   s_000001.hpd "Alabama", county 5 "Jefferson":
//     system 0 "Birmingham EDACS" / "Edacs" (trunked, county Jefferson)
//       site 1 "Red Mountain" (33.5186, -86.8104, 25 miles)
//       department 1 "Fire" (no position)
//         talkgroup 1 "Fire Disp" 1305 ALL service 3
//         talkgroup 2 "Fire Tac" 355 (02-123 as agency, fleet, subfleet) ALL service 3
//     system 1 "Jefferson County EMS" (conventional, county Jefferson)
//       department 1 "EMS" (33.5186, -86.8104, 10 miles)
//         channel 1 "EMS Dispatch" 155.340000 FM, no tone, service 4 (EMS Dispatch)
//   s_000006.hpd "California", county 37 "Los Angeles":
//     system 0 "LA County Sheriff" (conventional, county Los Angeles)
//       department 1 "Patrol" (34.0522, -118.2437, 40 miles)
//         channel 1 "Patrol 1" 483.512500 FM, no tone, service 2
//         channel 2 "Patrol 2" 483.537500 FM, no tone, service 2

#include <QString>
#include <QStringList>

struct DatabaseShape {
    bool small = false;  // the small shape of known answers; the numbers below are then unused
    int states = 67;
    int systems = 12748;
    int trunk_every = 3;  // every third system is trunked
    int conventional_departments = 2;
    int channels_per_department = 13;
    int trunk_departments = 3;
    int talkgroups_per_department = 11;
    int sites_per_trunk = 2;
    int frequencies_per_site = 4;
};

// The small shape of known answers.
DatabaseShape small_database_shape();

struct GeneratedDatabase {
    QStringList state_files;  // paths, in HPDB.cfg's order
    qint64 lines = 0;         // of the state files
    int systems = 0;
    int entries = 0;  // channels and talkgroups
};

// Writes the database into folder (created when needed), replacing what it held of it.
GeneratedDatabase write_generated_database(const QString& folder, const DatabaseShape& shape);
