#pragma once
// The import window's client pointed at a stand-in of the web service: the address and key,
// long call time-outs, short window timers, a fixed screen and date and the window's data
// folder, as the window's tests and the whole program's import tests set them.

#include <QSize>

#include "app/program_sessions.h"
#include "rr/import_ui/import_window_state.h"
#include "support/rr_stand_in.h"
#include "support/test_sessions.h"

inline const QString kImportUser = QStringLiteral("scanfan");
inline const QString kImportPassword = QStringLiteral("s3cret!pw");

// What install_program gives the import window, out of the test's sessions.
inline ImportSessions import_sessions_of(ProgramSessions& s) {
    return {s.rr_import, s.rr, s.list.settings, s.settings, s.shell, s.windows};
}

// The client of s pointed at the stand-in with the key set, long call time-outs, short window
// timers, a fixed screen and date, and the window's data folder at app_data.
inline void use_import_stand_in(ProgramSessions& s, const RrStandIn& stand,
                                const QString& app_data) {
    save_setting(QStringLiteral("rr_base_url"), stand.base_url(), QStringLiteral("rr"));
    save_setting(QStringLiteral("rr_app_key"), QStringLiteral("87654321"), QStringLiteral("rr"));
    RrClientState& c = s.rr.client;
    c.description_timeout_ms = 30000;
    c.call_timeout_ms = 30000;
    ImportTimings& t = s.rr_import.timings;
    t.auto_connect = 20;
    t.retry = 60;
    t.refresh_first = 40;
    t.refresh = 40;
    t.count_delay = 10;
    t.blink = 10;
    s.rr_import.surroundings.screen_twips = QSize(1920 * 15, 1080 * 15);
    s.rr_import.surroundings.today = QDate(2024, 3, 1);
    s.rr_import.surroundings.app_data = app_data;
}
