// The import window's saved settings: its placement and account, and the parts' own settings
// in the order they were always read back when it opens and written when it closes.

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <optional>

#include "core/settings_store.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "platform/settings_backend.h"
#include "rr/import_ui/frm_import_rr.h"
#include "rr/import_ui/import_filter_pages.h"
#include "rr/import_ui/import_login_strip.h"
#include "rr/import_ui/import_option_pages.h"
#include "rr/import_ui/import_window_state.h"

namespace {

// The screen's size in twips.
QSize screen_twips(const ImportSurroundings& surroundings) {
    // A size given by the surroundings wins over the real screen. Without either, 1024 x 768
    // pixels is assumed, so the range checks on the placement always have limits.
    const QSize injected = surroundings.screen_twips;
    if (injected.isValid()) return injected;
    const QScreen* s = QGuiApplication::primaryScreen();
    const QSize px = s ? s->size() : QSize(1024, 768);
    return px * kTwipsPerPixel;
}

}  // namespace

// Works in twips throughout and converts to pixels only for setGeometry. Each of the four values
// is checked by itself, so one bad entry doesn't discard the others.
void FrmImportRR::restore_placement() {
    const QSize screen = screen_twips(sessions_.state.surroundings);
    // The drawn size, or more where the captions need it in the font in use; the tabs, not all
    // chosen yet, widen the window once it shows.
    const QSize least = least_twips(false);
    QRect g(100, 100, least.width(), least.height());  // twips
    auto number = [this](const QString& name, const char* def) -> std::optional<int> {
        // The "x" makes a default recognisable: a missing window_height comes back as "8000x",
        // toInt fails, and the height stays at the least one. Only a stored whole number gets
        // through, so the digits of the default are never used.
        const QString text =
            sessions_.settings.get_rr_setting(name, QString::fromLatin1(def) + u'x').trimmed();
        bool ok = false;
        const int v = text.toInt(&ok);
        if (!ok) return std::nullopt;
        return v;
    };
    // Keeps the left edge more than 500 twips inside the right border of the screen. On a screen
    // 15360 wide, 14859 is accepted, while 14860, 0 or a negative value gives 100.
    if (auto v = number(QStringLiteral("window_left"), "100"))
        g.moveLeft(*v > 0 && *v < screen.width() - 500 ? *v : 100);
    if (auto v = number(QStringLiteral("window_top"), "100"))
        g.moveTop(*v > 0 && *v < screen.height() - 500 ? *v : 100);
    // A size must lie strictly between the least size and the screen's; anything else falls back
    // to the least, so captions are not cut off.
    if (auto v = number(QStringLiteral("window_height"), "8000"))
        g.setHeight(*v > least.height() && *v < screen.height() ? *v : least.height());
    if (auto v = number(QStringLiteral("window_width"), "11600"))
        g.setWidth(*v > least.width() && *v < screen.width() ? *v : least.width());
    setGeometry(g.left() / kTwipsPerPixel, g.top() / kTwipsPerPixel, g.width() / kTwipsPerPixel,
                g.height() / kTwipsPerPixel);
    // Keeps the twips as they were before the division to pixels, which drops any remainder.
    placement_twips_ = g;
}

void FrmImportRR::restore_settings() {
    led_rows->restore(sessions_.settings);
    tag_options->restore(sessions_.settings);
    service_tags->restore(sessions_.settings);
    trunk_options->restore(sessions_.settings);
    // Needs the service tags restored above, since it reads the filter and the tags.
    check_service_tags();
    // The same condition that check_service_tags reports as an error, put here as a question. Yes
    // runs Re_Click, which switches the filter off and turns all tags and talkgroup kinds on; any
    // other answer keeps the stored choice.
    if (service_tags->filter_on() && !service_tags->any_tag()) {
        if (msg_box(QStringLiteral("Warning: Please check your Service Tag filter settings. Please "
                                   "enable at least one service tag for import. Do you want to "
                                   "clear all the filters?"),
                    MsgButtons::YesNo) == MsgAnswer::Yes)
            Re_Click(0);
    }
    if (stored_rr_flag(sessions_.settings, QStringLiteral("debug"), "0")) {
        login->show_debug();
        login->set_debug_quietly(true);
        msg_box(QStringLiteral("Warning running debug mode!"));
    }
    // A stored id is taken when an entry carries it; anything else is the USA.
    cascade->select_country_quietly(qint32(
        val(sessions_.settings.get_rr_setting(QStringLiteral("country"), QStringLiteral("1x")))));
    // Cleared only after the stored country has been selected, so that selection still counts as
    // loading.
    IsLoading = false;
    // Both fields must be filled, because LogInBtn_Click would otherwise greet the user with a box
    // asking for the missing one.
    if (!login->user().isEmpty() && !login->password().isEmpty())
        Timer2->start(sessions_.state.timings.auto_connect);
    untagged->restore(sessions_.settings);
}

// ---- Close ----

void FrmImportRR::Form_QueryUnload() {
    // A second call returns here, so the settings are saved once and later changes to the parts
    // can't overwrite them.
    if (closed_) return;
    closed_ = true;
    IsLoaded = false;
    // Has to be a named object ahead of the first save: it lives until the function returns and so
    // spans all the saves below.
    const settings_backend::DeferredSync one_write;
    sessions_.settings.save_rr_setting(QStringLiteral("user"), login->user());
    sessions_.settings.save_rr_setting(QStringLiteral("pass"), login->password());
    sessions_.settings.save_rr_setting(QStringLiteral("country"),
                                       QString::number(cascade->item(CascadeLevel::Country).id));
    // No connect, retry, keep-alive, count or blink may fire once the window is closing.
    for (QTimer* t : {Timer2, Timer4, Timer5, Timer6, Timer7}) t->stop();
    // Writes fixed values, not a choice made in the window: userscanlist1 gets "1", and 2 to 20
    // get "0".
    for (int n = 1; n <= 20; ++n)
        sessions_.settings.save_rr_setting(QStringLiteral("userscanlist%1").arg(n),
                                           n == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    tag_options->save(sessions_.settings);
    sessions_.settings.save_rr_setting(
        QStringLiteral("debug"), login->debug_on() ? QStringLiteral("1") : QStringLiteral("0"));
    trunk_options->save(sessions_.settings);
    // Saved in twips, the unit restore_placement expects.
    const QRect g = placement_twips();
    sessions_.settings.save_rr_setting(QStringLiteral("window_left"), QString::number(g.left()));
    sessions_.settings.save_rr_setting(QStringLiteral("window_top"), QString::number(g.top()));
    sessions_.settings.save_rr_setting(QStringLiteral("window_width"), QString::number(g.width()));
    sessions_.settings.save_rr_setting(QStringLiteral("window_height"),
                                       QString::number(g.height()));
    untagged->save(sessions_.settings);
    led_rows->save(sessions_.settings);
    service_tags->save(sessions_.settings);
    talkgroup_kinds->save(sessions_.settings);
}
