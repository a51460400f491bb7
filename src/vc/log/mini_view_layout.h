#pragma once
// The mini views that stand in for a minimised virtual-control window: what the SDS view and
// the BCDx36HP view differ in, where a view opens, which layout a mode gives and when the
// view shows. All measures are twips.

#include <QSize>
#include <QString>
#include <optional>

class SettingsStore;

struct MiniViewPolicy {
    // Settings names in the section "minivc".
    QString left_name, top_name, mode_name, auto_hide_name;
    QSize design;               // the view as drawn; the first place is computed with it
    QSize block;                // the view in the block layout "1"
    int line_width = 0;         // the three display lines on the block picture
    int close_left = 0;         // the close glyph on the block picture
    QString scan_key;           // what "Scan" hands to the window's key mapping
    bool round_marker = false;  // the red marker a circle (SDS) or a square

    static const MiniViewPolicy& sds();
    static const MiniViewPolicy& bcd();
};

inline const QString kMiniViewSection = QStringLiteral("minivc");
// The view in the strip layout "2".
inline constexpr QSize kMiniStripSize{4500, 195};

// A stored edge: used when it lies above 0 and below the screen's extent less 250, else 100.
int mini_view_edge(const QString& stored, int screen_extent);

struct MiniViewSettings {
    int left = 100;
    int top = 100;
    QString mode = QStringLiteral("1");  // mini_mode; an empty stored mode counts as "1"
    bool auto_hide = false;              // "AutoHide" ticked
};
// The load step's reads; the first place is the screen's bottom right corner, 600 above the
// bottom edge.
MiniViewSettings restore_mini_view(const MiniViewPolicy& policy, QSize screen_twips,
                                   const SettingsStore& store);
// The close step's writes.
void save_mini_view(const MiniViewPolicy& policy, const MiniViewSettings& settings,
                    SettingsStore& store);
// A drag over the view's background stores the place at every move.
void save_mini_view_place(const MiniViewPolicy& policy, int left, int top, SettingsStore& store);

// What changemode applies: the view's size and whether the block picture (else the strip)
// shows; nothing for a mode other than "1" and "2".
struct MiniLayout {
    QSize size;
    bool block_shown = true;
};
std::optional<MiniLayout> mini_layout(const MiniViewPolicy& policy, const QString& mode);
// A double click: "1" becomes "2" and "2" becomes "1"; any other mode stays and switches nothing.
std::optional<QString> toggled_mini_mode(const QString& mode);

// The view's timer: hidden while the window is not minimised, and while AutoHide is ticked and
// the busy marker is hidden; otherwise shown (when the window's option allows it).
enum class MiniVisibility { Hide, Show };
MiniVisibility mini_view_visibility(bool window_minimised, bool auto_hide, bool busy_shown);
