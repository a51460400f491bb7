/*
 * Decides where a mini view opens, which size it has and when it shows, working on plain values
 * without touching a window. restore_mini_view reads the stored settings into a MiniViewSettings,
 * whose mode is what mini_layout and toggled_mini_mode work on, and save_mini_view writes them
 * back under the same names. Stored places are checked on reading, not on writing.
 */
#include "vc/log/mini_view_layout.h"

#include "core/settings_store.h"
#include "platform/numbers.h"

namespace {

MiniViewPolicy make_sds() {
    MiniViewPolicy p;
    p.left_name = QStringLiteral("vcsdsminileft");
    p.top_name = QStringLiteral("vcsdsminitop");
    p.mode_name = QStringLiteral("vcsdsminimode");
    p.auto_hide_name = QStringLiteral("vcsdsah");
    p.design = QSize(3405, 1185);
    // The block layout keeps the drawn size: anything narrower cuts the 3250-twip lines and
    // the close glyph at 3240 off.
    p.block = p.design;
    p.line_width = 3250;
    p.close_left = 3240;
    p.scan_key = QStringLiteral("Scan");
    p.round_marker = true;
    return p;
}

MiniViewPolicy make_bcd() {
    MiniViewPolicy p;
    p.left_name = QStringLiteral("vc396minileft");
    p.top_name = QStringLiteral("vc396minitop");
    p.mode_name = QStringLiteral("vc396minimode");
    p.auto_hide_name = QStringLiteral("vc396ah");
    p.design = QSize(2250, 1230);
    // 75 higher than the design that the first place is computed with, so at that place the block
    // ends 525 above the screen's bottom edge, not 600.
    p.block = QSize(2250, 1305);
    p.line_width = 2055;
    p.close_left = 2040;
    p.scan_key = QStringLiteral("t");
    p.round_marker = false;
    return p;
}

// The spelling matters: restore_mini_view takes exactly "True" as on and anything else as off.
QString true_false(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

}  // namespace

const MiniViewPolicy& MiniViewPolicy::sds() {
    static const MiniViewPolicy p = make_sds();
    return p;
}

const MiniViewPolicy& MiniViewPolicy::bcd() {
    static const MiniViewPolicy p = make_bcd();
    return p;
}

int mini_view_edge(const QString& stored, int screen_extent) {
    const double v = val(stored);
    // With an extent of 15360 an edge must lie below 15110. An extent of 250 or less accepts no
    // edge, so the view then opens at 100.
    if (v > 0 && v < screen_extent - 250) return int(round_half_even(v));
    return 100;
}

MiniViewSettings restore_mini_view(const MiniViewPolicy& p, QSize screen,
                                   const SettingsStore& store) {
    MiniViewSettings s;
    // A screen 15360 wide and 11520 high gives 11955 and 9735 for the SDS view. A screen smaller
    // than the view gives a negative default, which mini_view_edge turns into 100.
    const QString default_left = QString::number(screen.width() - p.design.width()) + u'x';
    const QString default_top = QString::number(screen.height() - p.design.height() - 600) + u'x';
    s.left = mini_view_edge(store.get_setting(p.left_name, default_left, kMiniViewSection),
                            screen.width());
    s.top = mini_view_edge(store.get_setting(p.top_name, default_top, kMiniViewSection),
                           screen.height());
    s.mode = store.get_setting(p.mode_name, QStringLiteral("1x"), kMiniViewSection);
    // Left empty, the mode would get no layout from mini_layout, and a double click could not lead
    // out of it.
    if (s.mode.isEmpty()) s.mode = QStringLiteral("1");
    s.auto_hide =
        store.get_setting(p.auto_hide_name, QStringLiteral("0x"), kMiniViewSection) == u"True";
    return s;
}

void save_mini_view(const MiniViewPolicy& p, const MiniViewSettings& s, SettingsStore& store) {
    store.save_setting(p.mode_name, s.mode, kMiniViewSection);
    save_mini_view_place(p, s.left, s.top, store);
    store.save_setting(p.auto_hide_name, true_false(s.auto_hide), kMiniViewSection);
}

void save_mini_view_place(const MiniViewPolicy& p, int left, int top, SettingsStore& store) {
    store.save_setting(p.left_name, QString::number(left), kMiniViewSection);
    store.save_setting(p.top_name, QString::number(top), kMiniViewSection);
}

std::optional<MiniLayout> mini_layout(const MiniViewPolicy& p, const QString& mode) {
    if (mode == u"1") return MiniLayout{p.block, true};
    // The strip has the same size for both views; only the block depends on the policy.
    if (mode == u"2") return MiniLayout{kMiniStripSize, false};
    return std::nullopt;
}

std::optional<QString> toggled_mini_mode(const QString& mode) {
    if (mode == u"1") return QStringLiteral("2");
    if (mode == u"2") return QStringLiteral("1");
    return std::nullopt;
}

MiniVisibility mini_view_visibility(bool window_minimised, bool auto_hide, bool busy_shown) {
    // Tested first: over an open window the view stays hidden even while the scanner is busy.
    // Without AutoHide the busy marker plays no part.
    if (!window_minimised) return MiniVisibility::Hide;
    if (auto_hide && !busy_shown) return MiniVisibility::Hide;
    return MiniVisibility::Show;
}
