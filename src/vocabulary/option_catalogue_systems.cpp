// The option lists of system, site and department settings, the on/off lists, receiver,
// step and display settings, and the band tables.
#include "vocabulary/option_catalogue.h"

namespace {

// Gives 26 rows, "Bank-A" to "Bank-Z", each with a text and no item data of its own. The "Group"
// list puts "Off" in front of them, so there the letters start at row 1.
QList<OptionItem> bank_letters() {
    QList<OptionItem> out;
    // Counting up a char works because A to Z have consecutive codes in ASCII; the loop ends after
    // 'Z' is appended.
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        out.append({QStringLiteral("Bank-") + QChar(letter)});
    return out;
}

}  // namespace

// Builds every list anew on each call and hands the vector over by value, so nothing here is
// shared between calls. Row order matters within a list: several lists below hold the same texts
// at different rows, so a row number means something only together with its list name.
std::vector<OptionList> system_option_lists() {
    std::vector<OptionList> c;
    // All names passed in one call answer to the same items, so a change to the texts reaches each
    // of those names. The lambda holds c by reference and so must not outlive this function.
    auto add = [&c](QStringList names, QList<OptionItem> items) {
        c.push_back(fixed_list(std::move(names), std::move(items)));
    };

    // System, site and department settings.
    add({"System Type BC536"},
        option_texts({"Conventional", "Motorola", "Edacs Narrow/Wide", "LTR", "P25 Standard",
                      "P25 One Freq Trunk", "P25 X2 TDMA", "MotoTRBO", "DMR One Frequency", "Nxdn",
                      "Nxdn One Frequency"}));
    // These are the first seven rows of "System Type BC536" in the same order, so rows 0 to 6 mean
    // the same in both lists. A type inserted above the end of one has to go into the other to
    // keep that.
    add({"System Type HP1"}, option_texts({"Conventional", "Motorola", "Edacs Narrow/Wide", "LTR",
                                           "P25 Standard", "P25 One Freq Trunk", "P25 X2 TDMA"}));
    // The "reserved" row holds place 3, which puts "LTR" at row 4 here but at row 3 in the two
    // lists above. Removing it would move each later type up by one.
    add({"System Type XT"},
        option_texts({"Conventional", "Motorola", "Edacs Narrow/Wide", "reserved", "LTR",
                      "P25 Standard", "P25 One Freq Trunk", "Mototrbo", "DMR One Freq Trunk",
                      "NXDN", "NXDN One Freq Trunk"}));
    // A different set from the three lists above: Motorola is split by band and P25 by manual or
    // automatic, and there is no conventional type.
    add({"System Type"}, option_texts({"MOT 800/900", "MOT VHF/UHF", "P25 MANUAL", "P25 AUTO",
                                       "EDACS STANDARD", "EDACS NARROW", "LTR"}));
    // "System Type" without its two P25 rows, so "EDACS STANDARD" is row 2 here and row 4 there.
    // Rows cannot be carried over between the two beyond row 1.
    add({"System Type310"},
        option_texts({"MOT 800/900", "MOT VHF/UHF", "EDACS STANDARD", "EDACS NARROW", "LTR"}));
    add({"300type"}, option_texts({"Not Trunked", "Motorola", "Edacs"}));
    add({"sitetype_m"}, option_texts({"800/900 Standard", "800 Splinter", "Custom"}));
    // Same three choices as "sitetype_m" row by row, but with other texts, so a text stored from
    // one list is not found in the other, except by row.
    add({"sitetype_m2"}, option_texts({"Standard", "Splinter", "Custom/Rebanded"}));
    add({"sitetype_e"}, option_texts({"Wide(standard)", "Narrow"}));
    add({"T-Tables"}, option_texts({"Default", "Splinter", "Custom"}));
    add({"Multi-Site"}, option_texts({"Off", "Roam", "Stationary"}));
    // The sixteen numbered presets take rows 0 to 15, which leaves row 16 for "Custom".
    add({"Fleetmap"}, option_labels(QStringLiteral("E1P"), 1, 16) + option_texts({"Custom"}));
    // Starts at 0, so each of the 15 rows equals the number it shows.
    add({"sizecode"}, option_numbers(0, 14));
    // "Type 2" takes row 0, so that size code S1 is row 1 and S14 is row 14. The two closing rows
    // bring the list to 17.
    add({"Cmap"}, option_texts({"Type 2"}) + option_labels(QStringLiteral("S"), 1, 14) +
                      option_texts({"dummy", "dummy"}));
    // The third argument is the step: 0, 100, 200 and so on up to and including 1000, which makes
    // 11 rows.
    add({"p25wait"}, option_numbers(0, 1000, 100));
    add({"P25_thres"}, option_texts({"Auto", "Manual", "Default"}));
    add({"mot_end1"}, option_texts({"Ignore", "Analog", "Analog and Digital"}));
    add({"modext"}, option_texts({"AUTO", "FM", "NFM"}));
    // "FM" is row 2 here but row 1 in "modext", and "NFM" is row 1 here but row 2 there, so the
    // two lists must not be exchanged by row.
    add({"modext2"}, option_texts({"AM", "NFM", "FM", "WFM", "FMB"}));
    add({"Mode2"}, option_texts({"AM", "FM", "CTCSS", "DCS"}));
    add({"ufilter"}, option_texts({"Global", "Normal", "Invert", "Auto", "Wide Normal",
                                   "Wide Invert", "Wide Auto", "Off"}));
    {
        // Built by hand instead of through add because the source has to change after fixed_list.
        // The ScanLists source makes list_items put extra rows around the twenty numbers when the
        // prefix kind is 3; for other kinds the numbers come back as they are.
        OptionList scan = fixed_list({"Scanlijst"}, option_numbers(1, 20));
        scan.source = OptionSource::ScanLists;
        c.push_back(std::move(scan));
    }
    add({"Prio"}, option_texts({"Off", "On", "Plus", "DND"}));
    add({"record"}, option_texts({"Off", "Marked", "All On"}));
    add({"GPS"}, option_texts({"None", "Approximate", "Exact"}));
    // Written out as texts because the steps between the values are uneven.
    add({"range"}, option_texts({"1", "5", "10", "25", "50", "75", "100"}));
    add({"Type"}, option_texts({"All Bands", "Public Safety"}));
    add({"TType"}, option_texts({"Group", "Private"}));
    add({"SRVC"}, option_texts({"Public Safety", "Aircraft", "Amateur", "CB", "Marine",
                                "FRS/GMRS/MURS", "Railroad"}));
    add({"afs"}, option_texts({"Decimal", "AFS"}));
    // The digits take rows 0 to 9, each equal to its row, and "None" comes last at row 10, not
    // first.
    add({"Startkey"}, option_numbers(0, 9) + option_texts({"None"}));
    // "Yes" is row 0 here, the reverse of the on/off lists below, where row 0 is "Off".
    add({"Primary"}, option_texts({"Yes", "No"}));

    // On/off lists. "NR" is served here; the receiver list below answers to "Notch" only.
    add({"dPMR Scrambler",
         "NXDN Encryption",
         "DCR Encryption",
         "Voice Sql",
         "Protect",
         "AutoMode",
         "NB",
         "Select",
         "Recording",
         "Pass",
         "AFC",
         "VSQ",
         "IF-Inv",
         "DTMF",
         "Avoid",
         "VSC",
         "AF Filter",
         "Tone L/Out",
         "L/Out",
         "Record",
         "Trunk",
         "Favorite",
         "Skywarn",
         "Latch LED",
         "Delay",
         "LockOut",
         "Priority",
         "AudioBoost",
         "Digital AGC",
         "SuperTrack",
         "Narrow FM",
         "Zeromatic",
         "Special",
         "RF Amplifier",
         "NR"},
        option_texts({"Off", "On"}));

    // Receiver and channel-plan settings.
    add({"IF_0"}, option_texts({"3.8 kHz", "5.5 kHz", "8 kHz", "15 kHz"}));
    add({"IF_1"}, option_texts({"6 kHz", "15 kHz", "30 kHz", "100 kHz", "200 kHz"}));
    add({"IF_2"}, option_texts({"3.8 kHz", "5.5 kHz"}));
    add({"IF_3"}, option_texts({"1.8 kHz", "2.6 kHz"}));
    add({"IF_4"}, option_texts({"200 Hz", "500 Hz"}));
    add({"IF_5"}, option_texts({"Auto"}));
    // The texts carry a short "k", while the IF lists above write " kHz" in full, so the same
    // width is spelled differently: "15k" here, "15 kHz" there.
    add({"Filter"}, option_texts({"2.8k", "6k", "15k", "50k"}));
    // Bare numbers with at least one decimal, unlike the "TS" lists that follow: a step of five is
    // "5.0" here and "5k" there. Text taken from one family has no equal in the other.
    add({"Step", "Step SSB", "Step FM", "Step Adjust"},
        option_texts({"1.0", "2.5", "3.125", "5.0", "6.25", "7.5", "8.33", "10.0", "12.5", "15.0",
                      "20.0", "25.0", "30.0", "50.0", "100.0"}));
    add({"FMTS", "TS", "SSBTS"},
        option_texts({"0.01k", "0.1k", "1k", "5k", "6.25k", "8.33k", "9k", "10k", "12.5k", "15k",
                      "20k", "25k", "30k", "50k", "100k"}));
    // Shares many texts with "Step" but adds 18.75, 31.25, 35.0, 37.5, 40.0 and 43.75, so a value
    // chosen here need not exist there.
    add({"step300"}, option_texts({"5.0", "6.25", "10.0", "12.5", "15.0", "18.75", "20.0", "25.0",
                                   "30.0", "31.25", "35.0", "37.5", "40.0", "43.75", "50.0"}));
    // "Step" without 1.0, 2.5, 3.125 and 30.0; each text that remains is spelled the same in both.
    add({"step396bp"}, option_texts({"5.0", "6.25", "7.5", "8.33", "10.0", "12.5", "15.0", "20.0",
                                     "25.0", "50.0", "100.0"}));
    add({"step160"},
        option_texts({"5.0", "10.0", "12.5", "15.0", "20.0", "25.0", "30.0", "35.0", "37.5", "40.0",
                      "45.0", "50.0", "62.5", "75.0", "87.5", "100.0"}));
    // Fourteen rows in pairs: an even row holds the positive offset and the odd row after it the
    // same offset negated, for example 4.600 at row 4 and -4.600 at row 5. A new offset needs both
    // rows to keep the pattern.
    add({"Offset"},
        option_texts({"0.600", "-0.600", "1.600", "-1.600", "4.600", "-4.600", "4.800", "-4.800",
                      "10.500", "-10.500", "13.500", "-13.500", "45.000", "-45.000"}));
    add({"Tone"}, option_texts({"Off", "TSQL", "DTCS"}));
    add({"Dup", "Duplex"}, option_texts({"Simplex", "+Duplex", "-Duplex"}));
    add({"DTCS Pol", "DTCS Polarity"}, option_texts({"Normal", "Reverse"}));
    // 27 rows in all. With "Off" at row 0 a bank's row is its place in the alphabet, so "Bank-C"
    // is row 3.
    add({"Group"}, option_texts({"Off"}) + bank_letters());
    add({"Skip"}, option_texts({"Off", "Skip", "PSkip"}));
    add({"SQL Type"}, option_texts({"Off", "NAC", "Sel"}));
    add({"Squelch"}, option_texts({"Auto", "Noise", "Level"}));
    // Numbering starts at 1 while rows start at 0, so gain n is row n - 1 and "RFGMAX" follows as
    // row 9.
    add({"RF-Gain"}, option_labels(QStringLiteral("RFG"), 1, 9) + option_texts({"RFGMAX"}));
    // Not the same list as "DMR Tslot" of the channel settings, which starts with "Any": slot 1 is
    // row 2 here and row 1 there.
    add({"DMR Slot"}, option_texts({"1+2", "2+1", "1", "2"}));
    // "Auto" at row 0 makes each slot number equal to its row.
    add({"Tetra Slot"}, option_texts({"Auto", "1", "2", "3", "4"}));
    add({"AGC"}, option_texts({"Off", "Fast", "Mid", "Slow"}));
    add({"Notch"}, option_texts({"Off", "Low", "Medium", "High"}));
    add({"Antenna"}, option_texts({"ANT 1", "ANT 2", "ANT 3", "ANT 4"}));
    add({"De-Emp."}, option_texts({"50 us", "75 us"}));
    // Nine rows, 300 to 700 in steps of 50; the pitch at row n is 300 + 50 * n, so row 6 is 600.
    add({"CW Pitch"}, option_numbers(300, 700, 50));
    add({"IF Shift"}, option_texts({"-1200", "-11500"}));
    // "Off" and then five values, 2000 to 2200 in steps of 50, so 2100 is row 3.
    add({"SCR"}, option_texts({"Off"}) + option_numbers(2000, 2200, 50));

    // Display, sound and keypad settings.
    add({"dimmer"}, option_texts({"Normal", "Bright", "Off"}));
    add({"dim1"}, option_texts({"Low", "Mid", "High"}));
    add({"dim2"}, option_texts({"Off", "Low", "Middle", "High", "+Pol", "-Pol"}));
    // "On" comes first here, so row 0 and row 1 are swapped against the on/off lists.
    add({"Backlight"}, option_texts({"On", "Off", "Flash"}));
    // Starts at 1, so the row is one less than the number shown; in "LED Color" just below, which
    // starts at 0, the two are equal.
    add({"Contrast"}, option_numbers(1, 7));
    add({"LED Color"}, option_numbers(0, 7));
    add({"LED Mode"}, option_texts({"Solid", "Flash"}));
    add({"LED Flash"}, option_texts({"Solid", "Flash"}));
    add({"Alarm"}, option_texts({"None", "Chirp", "Hi-Lo", "Alert", "Ring", "2-Chirp", "Fast Hi-Lo",
                                 "DTMF#"}));
    // The trailing space belongs to the name and is all that tells this list from "Alarm" above.
    // Trimming it would leave two lists with different texts under one name.
    add({"Alarm "}, option_texts({"None", "Default", "Siren 1", "Siren 2", "Siren 3", "Siren 4"}));
    add({"Search Dir"}, option_texts({"Up", "Down"}));
    // Half the range of the "vscan" list of the channel settings, which runs to 20.
    add({"vscan96"}, option_numbers(0, 10));

    // Band tables: row i of "bands" is the range in MHz of the band named by row i of
    // "bands_name".
    add({"bands"},
        option_texts({"25 - 26.96",          "26.965 - 27.405", "27.41 - 27.995",  "28 - 29.68",
                      "29.7 - 49.99",        "50 - 53.98",      "54 - 71.95",      "72 - 75.995",
                      "76 - 87.95",          "88 - 107.9",      "108 - 136.9916",  "137 - 143.9875",
                      "144 - 147.995",       "148 - 150.7875",  "150.8 - 161.995", "162 - 173.9875",
                      "174 - 215.95",        "216 - 224.98",    "225 - 379.975",   "380 - 399.9875",
                      "400 - 405.9875",      "406 - 419.9875",  "420 - 449.9875",  "450 - 469.9875",
                      "470 - 512",           "758 - 787.9937",  "788 - 805.9937",  "806 - 823.9875",
                      "849.0125 - 868.9875", "894.0125 - 960",  "1240 - 1300"}));
    // Has 31 rows like "bands", paired by position alone: row 9, "FM Broadcast", belongs to "88 -
    // 107.9". Insert or remove a band in both lists at the same row. Names repeat, "Public Service
    // Band" filling rows 25 to 29, so a range cannot be looked up by its name.
    add({"bands_name"}, option_texts({"Petroleum Products & Broadcast Pickup",
                                      "CB Class D Channel",
                                      "Business & Forest Products",
                                      "10 Meter Amateur Band",
                                      "VHF Low Band",
                                      "6 Meter Amateur Band",
                                      "VHF TV Broadcast 2 \u2013 4",
                                      "Intersystem & Astronomy",
                                      "VHF TV Broadcast 5 \u2013 6",
                                      "FM Broadcast",
                                      "Aircraft Band",
                                      "Military Land Mobile",
                                      "2 Meter Amateur Band",
                                      "Military Land Mobile",
                                      "VHF High Band",
                                      "Federal Government",
                                      "TV Broadcast 7 \u2013 13",
                                      "1.25 Meter Amateur Band",
                                      "UHF Aircraft Band",
                                      "Military Band",
                                      "Miscellaneous",
                                      "Federal Government Land Mobile",
                                      "70 cm Amateur Band",
                                      "UHF Standard Band",
                                      "UHF TV",
                                      "Public Service Band",
                                      "Public Service Band",
                                      "Public Service Band",
                                      "Public Service Band",
                                      "Public Service Band",
                                      "23 cm Amateur Band"}));

    // Service-search bands.
    add({"servsearch"}, option_texts({"---",
                                      "Airband 25k",
                                      "Airband 8.33k",
                                      "CB Radio AM",
                                      "CB Radio FM",
                                      "FM Broadcast",
                                      "FRS/GMRS/MURS",
                                      "Hamradio 10m",
                                      "Hamradio 6m",
                                      "Hamradio 2m",
                                      "Hamradio 1.25m",
                                      "Hamradio 70cm",
                                      "Hamradio 33cm",
                                      "Marine USA",
                                      "Marine Canada",
                                      "Marine INTL",
                                      "Media",
                                      "Military Air",
                                      "Pub.Safety LOW",
                                      "Pub.Safety HI",
                                      "Pub.Safety UHF",
                                      "Pub.Safety 800",
                                      "Racing",
                                      "Railroad STD",
                                      "Railroad SPLT",
                                      "Railroad Data",
                                      "Hamradio 23cm"}));
    add({"SLIST"}, option_texts({"-", "Airband 8.33"}));
    return c;
}
