// The scanner-information documents of the simulator.

#include "support/scanner_sim.h"

namespace {

// The children are inserted as they are: callers supply the two-blank indent and the CR after each
// line, and escape whatever XML requires in attribute values, since nothing is escaped here.
QByteArray document(const char* mode, const char* screen, const QByteArray& children) {
    return QByteArray(
               "GSI,<XML>,\r<?xml version=\"1.0\" encoding=\"utf-8\"?>\r"
               "<ScannerInfo Mode=\"") +
           mode + "\" V_Screen=\"" + screen + "\">\r" + children + "</ScannerInfo>\r";
}

// The screen's texts as the document repeats them, one child per area of the screen.
QByteArray view_description(const QList<QByteArray>& info_areas) {
    QByteArray out = "  <ViewDescription>\r";
    int n = 0;
    for (const QByteArray& text : info_areas)
        out += "    <InfoArea" + QByteArray::number(++n) + " Text=\"" + text + "\" />\r";
    // These two elements follow even an empty list of areas, with empty texts.
    return out +
           "    <OverWrite Text=\"\" />\r    <PopupScreen Text=\"\" />\r"
           "  </ViewDescription>\r";
}

}  // namespace

QByteArray sim_information_reply(SimDocument which) {
    switch (which) {
        case SimDocument::SdsScanning:
            // The smallest document: the levels are its only child, so a reader must cope without
            // a view description.
            return document("Scan Mode", "conventional_scan",
                            "  <Property VOL=\"10\" SQL=\"3\" Mute=\"Mute\" A_Led=\"Off\" "
                            "Rssi=\"-999\" />\r");
        case SimDocument::SdsWeatherHold:
            // The frequency appears in two forms, " 162.550000MHz" in the channel element and
            // "162.5500MHz" in the view description, so comparing them as strings fails.
            return document("WX Hold", "wx_hold",
                            "  <WxMode Name=\"WX Normal\" />\r"
                            "  <WxChannel Index=\"0\" CH_No=\"1\" Freq=\" 162.550000MHz\" "
                            "Mod=\"FM\">\r"
                            "  </WxChannel>\r" +
                                view_description({"WX Hold", "CH 1", "162.5500MHz"}) +
                                "  <Property VOL=\"9\" SQL=\"2\" Mute=\"Unmute\" A_Led=\"Off\" "
                                "Rssi=\"-71\" />\r");
        case SimDocument::SdsTrunkedTalkgroup:
            // No element here carries a frequency, and the talkgroup number is the bare "2201".
            return document(
                "Trunk Scan", "trunk_scan",
                "  <System Name=\"Gulf Coast Marine\" SystemType=\"P25 Trunk\" Q_Key=\"4\" />\r"
                "  <Department Name=\"Port Security\" Q_Key=\"1\" />\r"
                "  <Site Name=\"Panama City Simulcast\" Q_Key=\"2\" Mod=\"NFM\" />\r"
                "  <TGID Name=\"Ops 2\" TGID=\"2201\" Index=\"5\" N_Tag=\"\" SetSlot=\"Any\" />\r" +
                    view_description({"Trunk Scan", "Sys ID: 3A7"}) +
                    "  <Property VOL=\"9\" SQL=\"2\" Mute=\"Unmute\" A_Led=\"Green\" "
                    "Rssi=\"-83\" />\r");
        case SimDocument::SdsTalkgroupOnSiteFrequency:
            // The talkgroup number comes with a prefix, "TGID:625", unlike the bare number in the
            // document above, so a reader has to accept both.
            return document(
                "Trunk Scan", "trunk_scan",
                "  <System Name=\"Leon County Simulcast\" SystemType=\"P25 Trunk\" Q_Key=\"2\" />\r"
                "  <Department Name=\"Law Dispatch\" Q_Key=\"3\" />\r"
                "  <Site Name=\"Tallahassee\" Q_Key=\"1\" Mod=\"NFM\" />\r"
                "  <SiteFrequency Freq=\" 852.312500MHz\" />\r"
                "  <TGID Name=\"LCSO Dispatch\" TGID=\"TGID:625\" Index=\"7\" N_Tag=\"\" "
                "SetSlot=\"Any\" />\r" +
                    view_description({"Trunk Scan", "Site ID: 001"}) +
                    "  <Property VOL=\"9\" SQL=\"2\" Mute=\"Unmute\" A_Led=\"Green\" "
                    "Rssi=\"-94\" />\r");
    }
    // Reached only by a value outside the enum, as each enumerator returns above.
    return {};
}
