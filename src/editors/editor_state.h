#pragma once
// Values the editors share with the windows that work on them: the location editor and the
// band-plan dialog find their target through gps_target_form, the location editor and the
// geocoding window leave a position in the GPS clipboard, and the grid engine asks whether
// the site editor's grid is the active one.

#include <QPointer>
#include <QString>

class QWidget;

struct EditorState {
    // The window whose lat_text, long_text (and, where it has them, range and check_gps) the
    // location editor reads and writes; the band-plan dialog reaches its band-plan rows too.
    QPointer<QWidget> gps_target_form;
    // The GPS clipboard: decimal degrees and a range, empty until something was copied.
    QString gps_clip_lat;
    QString gps_clip_long;
    QString gps_clip_range;
    int gps_clip_ena = 0;  // the enable box copied with the position, 0 or 1
    // True after the location editor was closed with Cancel; it sets False when it opens.
    bool gps_cancelled = false;
    // 0 while the site editor's grid is the active grid, -1 otherwise.
    int current_site_grid = -1;
};
