#pragma once
// The import window against a fresh stand-in of the web service: the client's address at the
// stand-in, the settings and secrets in the test's folder, short timers, a fixed screen and
// date, and the client's hooks answered as the program answers them.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include "rr/client/rr_methods.h"
#include "rr/import_ui/frm_import_rr.h"
#include "rr/import_ui/import_window_state.h"
#include "rr/import_ui/install_rr_import.h"
#include "support/rr_import_stand_in.h"
#include "support/test_env.h"
#include "support/test_sessions.h"

class ImportTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        use_import_stand_in(*sessions, stand, tmp_path("appdata"));
        install_rr_import(import_sessions_of(*sessions));
    }
    void TearDown() override {
        unload_import_window(sessions->rr_import);
        ZormTest::TearDown();
    }
    // Opens the window (it loads at once) and lets its queued calls run.
    FrmImportRR* open() {
        show_import_window(import_sessions_of(*sessions), false);
        settle();
        return import_window(sessions->rr_import);
    }
    void store_account() {
        save_rr_setting(QStringLiteral("user"), kImportUser);
        save_rr_setting(QStringLiteral("pass"), kImportPassword);
    }
    static void settle(int ms = 0) { run_events_for(ms); }
    template <typename Done>
    static void settle_until(Done done, int max_ms = 15000) {
        run_events_until(done, max_ms);
    }
    int posts(const QString& method) const {
        int n = 0;
        for (const QByteArray& b : stand.method_requests())
            if (b.contains(":" + method.toUtf8() + "Request") ||
                b.contains("<" + method.toUtf8() + "Request"))
                ++n;
        return n;
    }
    int description_gets() const {
        int n = 0;
        for (const auto& r : stand.requests())
            if (r.method == "GET") ++n;
        return n;
    }
    RrStandIn stand;
};
