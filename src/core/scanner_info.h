#pragma once
// The scanner's identity file on its card ("scanner.inf"): its third line names the model and
// holds the serial number and the firmware version, TAB-separated. The card detection, the
// quick-key window and the database update each read it, with TABs made commas.

namespace scanner_info_field {
enum : int { kSerial = 2, kFirmware = 3 };
}
