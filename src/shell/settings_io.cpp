/*
 * Moves the shell's values between the settings store and memory in matching pairs: read_settings
 * with save_settings, and restore_window_placement with save_window_placement. A key and its
 * section must be spelled alike on both sides, as nothing else ties a saved value to its reader.
 * Window sizes and the splitter are stored in twips and become pixels only at the window. The
 * settings must be read before the placement is restored, which takes the splitter from the shell
 * state; save_settings stores the placement itself, as its last step.
 */
#include "shell/settings_io.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>

#include "core/settings_store.h"
#include "core_ui/widget_helpers.h"
#include "listfiles_ui/program_session.h"
#include "platform/numbers.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/shell_sessions.h"
#include "shell/shell_state.h"

namespace {

// Only 1 counts as on, the same rule read_settings applies, so a value of 2 is stored as "0".
QString flag_text(int v) {
    return v == 1 ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

void read_settings(const ShellSessions& given) {
    SettingsStore& settings = given.settings;
    ListSettings& p = given.list.settings;
    ShellState& s = given.shell;
    s.comport = settings.get_setting("comport", "1x", "com");
    s.baudrate = settings.get_setting("baudrate", "115200x", "com");
    // Written by hand, perhaps in the old ";" form: taken as a list now, as the program's saves
    // at closing would keep only its first path, whether a virtual-control window opened or not.
    settings.keep_setting_list("extra_ports", "com");
    for (int i = 0; i < ListSettings::kOptionCount; ++i)
        p.options[i] = settings.get_setting(QStringLiteral("optie%1").arg(i), "x", "options");
    // An empty service type is replaced in memory too, so a later save writes "Custom 1" unless
    // another was chosen.
    if (p.options[Option::DefaultServiceType].isEmpty())
        p.options[Option::DefaultServiceType] = QStringLiteral("Custom 1");
    s.update_check = settings.get_setting("updatecheck", "1x", "");
    s.version_url = settings.get_setting("versionurl", "x", "");
    s.tree_sort = static_cast<int>(val_int(settings.get_setting("treesort", "0x", ""), 0, 3));
    s.splitter = static_cast<int>(val_int(settings.get_setting("splitter", "0x", ""), 0, 100000));
    s.def_lat = settings.get_setting("def_lat", "x", "gps");
    s.def_long = settings.get_setting("def_long", "x", "gps");
    s.def_range = settings.get_setting("def_range", "10x", "gps");
    for (int i = 0; i < 4; ++i)
        s.def_ena[i] =
            val(settings.get_setting(QStringLiteral("def_ena%1").arg(i), "1x", "gps")) == 1 ? 1 : 0;
    // Joined after its parts are read, with only the first of the four flags: 40.5, -75.2, 10 and
    // a set flag give "40.5,-75.2,10,1". Changing a part later does not change this text.
    s.default_gps =
        s.def_lat + u',' + s.def_long + u',' + s.def_range + u',' + QString::number(s.def_ena[0]);
}

void save_options(const ShellSessions& given) {
    SettingsStore& settings = given.settings;
    const ListSettings& p = given.list.settings;
    for (int i = 0; i < ListSettings::kOptionCount; ++i)
        settings.save_setting(QStringLiteral("optie%1").arg(i), p.options[i], "options");
    settings.save_setting("updatecheck", given.shell.update_check, "");
}

void save_settings(const ShellSessions& given) {
    SettingsStore& settings = given.settings;
    ShellState& s = given.shell;
    settings.save_setting("comport", s.comport, "com");
    settings.save_setting("baudrate", s.baudrate, "com");
    save_options(given);
    settings.save_setting("treesort", QString::number(s.tree_sort), "");
    // The live splitter position must reach the shell state before the save below; with no window
    // or no panes, the value already there is written back.
    if (mdi_editor_patrol* w = main_window(s)) {
        const QList<int> sizes = w->splitter()->sizes();
        if (!sizes.isEmpty()) s.splitter = pixels_to_twips(sizes.first());
    }
    settings.save_setting("splitter", QString::number(s.splitter), "");
    settings.save_setting("def_lat", s.def_lat, "gps");
    settings.save_setting("def_long", s.def_long, "gps");
    settings.save_setting("def_range", s.def_range, "gps");
    for (int i = 0; i < 4; ++i)
        settings.save_setting(QStringLiteral("def_ena%1").arg(i), flag_text(s.def_ena[i]), "gps");
    save_window_placement(s, settings);
}

void restore_window_placement(const ShellState& shell, const SettingsStore& settings) {
    mdi_editor_patrol* w = main_window(shell);
    if (!w) return;
    // Without a screen, 1920 by 1080 pixels stand in, so the limits below still have a range.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
    const int screen_w = pixels_to_twips(avail.width());
    const int screen_h = pixels_to_twips(avail.height());
    // Keeps a position above 0 and below the limit less 500, else gives 100: with a limit of
    // 20000, 19499 stays and 19500 becomes 100.
    auto coord = [](int v, int limit) { return (v > 0 && v < limit - 500) ? v : 100; };
    const int left =
        coord(static_cast<int>(val_int(settings.get_setting("wleft", "100x", ""))), screen_w);
    const int top =
        coord(static_cast<int>(val_int(settings.get_setting("wtop", "100x", ""))), screen_h);
    // The window is wide enough for its toolbar in the font in use: a size stored in a
    // smaller font grows to it, within the screen.
    const int needed_width = pixels_to_twips(w->sizeHint().width());
    const int needed_height = pixels_to_twips(w->minimumSizeHint().height());
    const int first_width = std::max(18000, needed_width);
    int width = static_cast<int>(
        val_int(settings.get_setting("wwidth", QString::number(first_width) + u'x', "")));
    int height = static_cast<int>(val_int(settings.get_setting("wheight", "12000x", "")));
    // A size off the scale falls back to the first one, then grows to the need, and the screen has
    // the last word. With a need of 20000 and a screen of 28800, stored widths of 15000 and 30000
    // both give 20000; on a screen of 16000 both give 16000.
    if (width <= 0 || width > screen_w) width = first_width;
    if (height <= 0 || height > screen_h) height = 12000;
    width = std::min(std::max(width, needed_width), screen_w);
    height = std::min(std::max(height, needed_height), screen_h);
    const QRect place(twips_to_pixels(left), twips_to_pixels(top), twips_to_pixels(width),
                      twips_to_pixels(height));
    if (settings.get_setting("wtop", "x", "").isEmpty()) {
        w->setGeometry(place);
        keep_within_screen(w);
    } else {
        place_where_user_left(w, place);
    }
    // Maximized after the normal geometry is set, so the window has a size to return to.
    if (settings.get_setting("wstate", "0x", "") == QStringLiteral("2"))
        w->setWindowState(Qt::WindowMaximized);
    // The second pane gets the pixels left over, so rounding cannot change the total. A splitter
    // of 0 leaves the panes as they are.
    const int split = w->sessions().shell.splitter;
    if (split > 0)
        w->splitter()->setSizes(
            {twips_to_pixels(split), twips_to_pixels(width) - twips_to_pixels(split)});
}

void save_window_placement(const ShellState& shell, SettingsStore& settings) {
    mdi_editor_patrol* w = main_window(shell);
    if (!w) return;
    const bool maximized = w->windowState() & Qt::WindowMaximized;
    settings.save_setting("wstate", maximized ? QStringLiteral("2") : QStringLiteral("0"), "");
    // A maximized window's geometry is not its normal size, so the placement stored earlier is
    // left alone.
    if (maximized) return;
    const QRect g = w->geometry();
    settings.save_setting("wleft", QString::number(pixels_to_twips(g.x())), "");
    settings.save_setting("wtop", QString::number(pixels_to_twips(g.y())), "");
    settings.save_setting("wwidth", QString::number(pixels_to_twips(g.width())), "");
    settings.save_setting("wheight", QString::number(pixels_to_twips(g.height())), "");
}
