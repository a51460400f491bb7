/*
 * Moves the import window's settings between the store and the controls. restore() loads the parts
 * first, then checks the service-tag filter, the debug flag and the country, and last marks the
 * loading as ended and may start Timer2. save() writes the account, country, debug flag and
 * placement itself and lets the parts write their own values. The placement and the talkgroup
 * kinds are written here but not read back by restore().
 */
#include "rr/import_ui/import_window_settings.h"

#include <QTimer>

#include "core/settings_store.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "platform/settings_backend.h"
#include "rr/import/import_view_data.h"
#include "rr/import_ui/import_cascade.h"
#include "rr/import_ui/import_filter_checks.h"
#include "rr/import_ui/import_filter_pages.h"
#include "rr/import_ui/import_login_strip.h"
#include "rr/import_ui/import_option_pages.h"

void ImportWindowSettings::restore() {
    c_.led_rows->restore(s_.settings);
    c_.tag_options->restore(s_.settings);
    c_.service_tags->restore(s_.settings);
    c_.trunk_options->restore(s_.settings);
    // Has to follow the restore of service_tags, whose state the test below reads as well.
    filters_.check_service_tags();
    // Asked only when the filter is on with no tag enabled; any answer but Yes leaves the filters
    // as they were restored.
    if (c_.service_tags->filter_on() && !c_.service_tags->any_tag()) {
        if (msg_box(QStringLiteral("Warning: Please check your Service Tag filter settings. Please "
                                   "enable at least one service tag for import. Do you want to "
                                   "clear all the filters?"),
                    MsgButtons::YesNo) == MsgAnswer::Yes)
            filters_.reset_all();
    }
    if (stored_rr_flag(s_.settings, QStringLiteral("debug"), "0")) {
        c_.login->show_debug();
        c_.login->set_debug_quietly(true);
        msg_box(QStringLiteral("Warning running debug mode!"));
    }
    // A stored id is taken when an entry carries it; anything else is the USA.
    c_.cascade->select_country_quietly(
        qint32(val(s_.settings.get_rr_setting(QStringLiteral("country"), QStringLiteral("1x")))));
    progress_.IsLoading = false;
    // With either the user or the password empty, Timer2 is not started here.
    if (!c_.login->user().isEmpty() && !c_.login->password().isEmpty())
        c_.Timer2->start(s_.state.timings.auto_connect);
    c_.untagged->restore(s_.settings);
}

void ImportWindowSettings::save(const QRect& placement) {
    // Must stay alive until save() returns: its lifetime is what joins the writes below into one.
    const settings_backend::DeferredSync one_write;
    s_.settings.save_rr_setting(QStringLiteral("user"), c_.login->user());
    s_.settings.save_rr_setting(QStringLiteral("pass"), c_.login->password());
    s_.settings.save_rr_setting(QStringLiteral("country"),
                                QString::number(c_.cascade->item(CascadeLevel::Country).id));
    // Timer2 may still be pending from restore(); stopped here, it cannot start a connection while
    // the window closes.
    for (QTimer* t : {c_.Timer2, c_.Timer4, c_.Timer5, c_.Timer6, c_.Timer7}) t->stop();
    // These do not come from a control: list 1 is stored as "1", and lists 2 to 20 as "0".
    for (int n = 1; n <= 20; ++n)
        s_.settings.save_rr_setting(QStringLiteral("userscanlist%1").arg(n),
                                    n == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    c_.tag_options->save(s_.settings);
    s_.settings.save_rr_setting(QStringLiteral("debug"),
                                c_.login->debug_on() ? QStringLiteral("1") : QStringLiteral("0"));
    c_.trunk_options->save(s_.settings);
    const QRect& g = placement;
    s_.settings.save_rr_setting(QStringLiteral("window_left"), QString::number(g.left()));
    s_.settings.save_rr_setting(QStringLiteral("window_top"), QString::number(g.top()));
    s_.settings.save_rr_setting(QStringLiteral("window_width"), QString::number(g.width()));
    s_.settings.save_rr_setting(QStringLiteral("window_height"), QString::number(g.height()));
    c_.untagged->save(s_.settings);
    c_.led_rows->save(s_.settings);
    c_.service_tags->save(s_.settings);
    c_.talkgroup_kinds->save(s_.settings);
}
