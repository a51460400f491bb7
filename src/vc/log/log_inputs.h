#pragma once
// What the reply handling and the display decoding of a virtual-control window leave for the
// hit logger and the recorder: the hit fields, the display fields, the busy indicator, the
// frequency label and the signal. The windows fill it; the tests set it directly.

#include <QString>
#include <array>

#include "vc/link/vc_fields.h"

struct VcLogInputs {
    HitFields<QString> ldat;
    // ccdata(0) and ccdata(1) (BCDx36HP): the close-call frequency text while one is shown.
    std::array<QString, 2> ccdata;
    // The status reply's fields, by display_field.
    DisplayFields<QString> display_fields;
    // pic_busy visible: the scanner receives.
    bool busy = false;
    // The frequency label's caption (BCDx36HP).
    QString lbl_freq;
    // The signal of the BCDx36HP hit log (the last "PWR" reply's value); "" before one.
    QString signal;

    // The busy-delay timer's emptying at the end of a reception (SDS).
    void clear_hit_fields() { ldat = {}; }
};
