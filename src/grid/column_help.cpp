#include "grid/column_help.h"

#include <initializer_list>
#include <vector>

#include "core/program.h"
#include "shell/shell_state.h"
#include "vocabulary/grid_layouts.h"

using namespace Qt::StringLiterals;

namespace {

struct HelpRow {
    std::vector<QString> headers;
    QString text;
};

QString tag_help() {
    return QStringLiteral("Enter alpha tag, ") + QString::number(program().tag_width) +
           QStringLiteral(
               " characters are stored. Press enter or TAB to store. Use escape to restore "
               "original data. Use F2/double click to Edit.");
}

QString bankname_help() {
    return QStringLiteral("Enter bankname, maximum ") + QString::number(program().tag_width) +
           QStringLiteral(" chacaters are stored");
}

// In table order; the first row holding the header gives the text. The tag and comments
// columns are looked up through their names, which the model's set-up fixes.
std::vector<HelpRow> help_rows() {
    const QString on_off = QStringLiteral(
        "Select ON or OFF. You can use shortcuts 0 or F = OFF, 1 or N = ON. Use double click or "
        "space bar to toggle data ON/OFF.");
    const QString tone_select =
        QStringLiteral("Select tone or code. Use double click or F2 to show the selection box.");
    auto row = [](std::initializer_list<const char*> headers, const QString& text) {
        HelpRow r;
        for (const char* h : headers) r.headers.push_back(QString::fromLatin1(h));
        r.text = text;
        return r;
    };
    auto named = [](const QString& header, const QString& text) { return HelpRow{{header}, text}; };
    return {
        row({"DMR Tslot"}, u"Enter DMR slot (for DMR trunk only)"_s),
        row({"ColorCode"}, u"Enter DMR color code 0-15, leave blank for search."_s),
        row({"Service Type"},
            u"Select Service type. You must select a service type else frequency or talkgroup "
            "is not scanned."_s),
        row({"AudioType"},
            u"Select All, Analog or Digital. You can use shortcuts: A=Analog D=Digital L=All."_s),
        row({"Alert Pattern"},
            u"Select On, Slow or Fast. You can use shortcuts: S=Slow F=Fast O=On."_s),
        row({"Alert Light"},
            u"Select Alert Color. You can use shortcuts: R=Red B=Blue Y=Yellow C-Cyan."_s),
        row({"Alert Tone"}, u"Select the alert tone."_s),
        row({"Alert Level"}, u"Select Auto (same as volume) or 1-15 alert audio level."_s),
        row({"Frequency", "Start Frequency", "Stop Frequency"},
            u"Enter frequency, press enter or TAB to store frequency. Use escape to restore "
            "original frequency."_s),
        row({"lcn", "LCN"},
            u"Enter LCN for Edacs or LT systems (LT: 0-20 Edacs: 0-30). N/A for MOT systems."_s),
        row({"NumberTag", "Number Tag"}, u"Enter number tag 0-999 (optional)"_s),
        row({"VolumeOffset", "Volume Offset"}, u"Enter volume offset: -3 to 3 (default = 0)"_s),
        row({"Mode"},
            u"Select receive mode, you can use shortcuts, for example: A=AM, F=FM etc."_s),
        named(grid_headers().tag_column, tag_help()),
        row({"SQ Mode"},
            u"Select subtone mode, CTCSS, DCS, P25. You can use shortcuts: C=CTCSS D=DCS P=P25 "
            "or double click/F2 to edit data."_s),
        row({"AutoMode",    "AFC",          "NB",         "Offset",    "Avoid",
             "Select",      "RF Amplifier", "Delay",      "Trunk",     "Priority",
             "Attenuator",  "Narrow FM",    "AudioBoost", "Latch LED", "SuperTrack",
             "Digital AGC", "Edacs Invert", "Favorite",   "Skywarn",   "LTR Automove HR",
             "Zeromatic",   "Special"},
            on_off),
        row({"SQ Code", "SQ Code_c", "SQ Code_d", "SQ Code_n", "SQ Code_dmr"},
            u"Select subtone code use F2/doubleclick to edit, SQ Mode must be set before setting "
            "SQ Code. P25 code is in hex format 000 - FFF."_s),
        row({"Delay Time", "Dwell"},
            u"Enter delay time -10 to 30s. Negative delay will cause scanner to resume after "
            "selected interval. Use shortcuts 1,2,5,- etc. "_s),
        row({"Talkgroup ID", "Talkgroup"},
            u"Enter talkgroup, press enter or TAB to store. Use F2/double click to edit. Format: "
            "MOT:1-65535 / EDA:AA-FFS / LTR:A-HH-UUU / AHHUUU "_s),
        row({"Bankname"}, bankname_help()),
        // Columns of other scanner families; this model's grids never show them.
        row({"AGC"}, u"Select AGC mode, auto or manual."_s),
        row({"RF Gain", "RF-Gain"}, u"set RG gain 0-99, also set AGC to manual"_s),
        row({"Tone"}, tone_select),
        row({"DTCS Polarity"},
            u"Select DTCS polarity Normal or Reverse. Use double click or F2 to toggle."_s),
        row({"Step FM", "Step SSB", "Step"}, u"Select the channel step."_s),
        row({"Bank Group"}, u"Select the bank group."_s),
        row({"Bank Channel"}, u"Enter the channel number within the bank."_s),
        row({"Skip"}, u"Select skip setting. Use double click or F2 to show selection box."_s),
        row({"Record"}, u"Select ON or OFF to record this channel."_s),
        row({"Duplex"}, u"Select duplex: off, + or -."_s),
        row({"P25NAC"}, u"Enter P25 NAC in hex format 000 - FFF."_s),
        row({"Tone L/Out"}, u"Select ON to lock out the tone."_s),
        row({"Offset Frequency"}, u"Enter the offset frequency in MHz."_s),
        row({"Car", "Car#"}, u"Enter the carrier number."_s),
        row({"Primary"}, u"Use double click or F2 to mark the primary channel."_s),
        row({"Frequencies"}, u"Enter the frequencies of this system."_s),
        row({"Edit TTables"}, u"Double click to edit the trunk tables."_s),
        named(shell().comments_column, u"Enter comments (stored in the file only)."_s),
        row({"LED Color"},
            u"Select LED color 0 - 7. Enter number or use double click or F2 to show selection "
            "box."_s),
        row({"Scan Lists"}, u"Enter the scan lists this channel belongs to."_s),
        row({"PL/DPL", "DTCS", "TSQL", "CTCSS", "DCS", "CTCSS-R", "DCS-R", "DTCS-R"}, tone_select),
        row({"LED Mode"}, u"Select LED mode, solid or flash."_s),
        row({"Backlight"}, u"Select the backlight setting."_s),
        row({"Search Mode", "SearchMode"}, u"Select the search mode."_s),
        row({"Alarm"}, u"Select ON or OFF for the alarm."_s),
        row({"Trunk System"}, u"Select the trunked system."_s),
        row({"Search Dir"}, u"Select the search direction, up or down."_s),
        row({"SRVC"}, u"Select the service search band."_s),
        row({"Type"}, u"Select the type."_s),
        row({"Groups", "Sub Bands"}, u"Enter the groups or sub bands."_s),
        row({"TalkgroupE"}, u"Enter EDACS talkgroup, format AA-FFS."_s),
        row({"TalkgroupM"}, u"Enter Motorola talkgroup 1-65535."_s),
        row({"TalkgroupL"}, u"Enter LTR talkgroup, format A-HH-UUU."_s),
        row({"System Type"}, u"Select the system type."_s),
        row({"TType"}, u"Select the trunk type."_s),
        row({"Multi-Site"}, u"Select ON for a multi-site system."_s),
        row({"T-Tables"}, u"Select the trunk table."_s),
        row({"Threshold High"}, u"Enter the upper threshold."_s),
        row({"Threshold Low"}, u"Enter the lower threshold."_s),
        row({"Fleetmap"}, u"Select the fleet map."_s),
        row({"Object-ID"}, u"The object ID (read only)."_s),
        row({"IF Bandwidth"}, u"Select the IF bandwidth."_s),
        row({"Digital Waiting"}, u"Select the digital waiting time in ms."_s),
    };
}

}  // namespace

QString column_help_text(const QString& header) {
    for (const HelpRow& r : help_rows())
        for (const QString& h : r.headers)
            if (!h.isEmpty() && h == header) return r.text;
    return QStringLiteral("N/A ") + header;
}
