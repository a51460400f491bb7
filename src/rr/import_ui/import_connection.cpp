/*
 * Logs in to the web service, retries a login that didn't succeed and keeps the session in use
 * afterwards. auto_connect arms Timer5 and tries at once; retry serves that timer, and a login
 * whose user data arrived stops it, loads the lookup tables and starts Timer6 for keep_alive. The
 * parts share progress_.logged_in and the step guard: the timed ones stand back while a step is
 * busy, and connect_account and keep_alive mark themselves busy during their own calls.
 */
#include "rr/import_ui/import_connection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

#include "core/settings_store.h"
#include "platform/prompter.h"
#include "rr/client/rr_client_state.h"
#include "rr/client/rr_methods.h"
#include "rr/client/rr_session.h"
#include "rr/client/service_description.h"
#include "rr/import/import_view_data.h"
#include "rr/import_ui/import_busy_scope.h"
#include "rr/import_ui/import_cascade.h"
#include "rr/import_ui/import_cascade_steps.h"
#include "rr/import_ui/import_login_strip.h"
#include "rr/import_ui/import_status_bar.h"
#include "rr/import_ui/import_step_guard.h"
#include "rr/import_ui/import_step_status.h"

void ImportConnection::debug_switched() {
    if (!c_.login->debug_on()) soap_log(QString(), true);
}

void ImportConnection::debug_pressed(int button) {
    if (button != 2) return;
    const QString path = QDir(s_.rr.client.rr_work_folder).filePath(QStringLiteral("RR_Soap.wsdl"));
    // Shown before the check, so the user sees the path that was tried even when no file is there.
    msg_box(QStringLiteral("deleting wsdl: ") + QDir::toNativeSeparators(path));
    if (!QFile::exists(path)) {
        msg_box(QStringLiteral("file not found"));
        return;
    }
    QFile::remove(path);
}

// logged_in starts false and stays true only if the user data holds an expiry and all six lookup
// calls succeed. A missing name or password stops Timer5, since trying again can't help until the
// user types one.
void ImportConnection::connect_account() {
    progress_.logged_in = false;
    if (c_.login->user().isEmpty()) {
        msg_box(QStringLiteral("Please enter your radioreference.com username."));
        c_.Timer5->stop();
        return;
    }
    if (c_.login->password().isEmpty()) {
        msg_box(QStringLiteral("Please enter your radioreference.com password."));
        c_.Timer5->stop();
        return;
    }
    const ImportBusyScope busy(c_.steps);
    RrClientState& c = s_.rr.client;
    c.rr_user = c.rr_user_copy = c_.login->user();
    c.rr_password = c.rr_password_copy = c_.login->password();
    c.rr_session_ready = false;
    c.rr_session_ready = INITSOAP(c, rr_configured_app_key(s_.settings));
    if (!c.rr_session_ready) {
        report_.set_status(QStringLiteral("INIT not ok, check firewall settings."));
        return;
    }
    window_->setCursor(Qt::WaitCursor);
    soap_free_objects();
    RrCallResult user;
    if (!rr_get_user_data(s_.rr, &user)) {
        report_.set_status(QStringLiteral("INIT not ok, can't read user data."));
        window_->unsetCursor();
        QCoreApplication::processEvents();
        return;
    }
    const QString expiry = s_.rr.records.rr_subscription_expiry;
    // The expiry text is the proof of a login: a reply that arrives without one counts as no
    // response.
    progress_.logged_in = !expiry.isEmpty();
    c_.Label2[12]->setText(expiry);
    report_.set_status(QStringLiteral("Subscription expires on: ") + expiry);
    if (!progress_.logged_in) {
        window_->unsetCursor();
        msg_box(QStringLiteral("No Response From Web Service."), MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    c_.Timer5->stop();
    for (auto call : {rr_get_trs_flavor, rr_get_trs_type, rr_get_trs_voice, rr_get_mode, rr_get_tag,
                      rr_get_metro_area}) {
        if (!call(s_.rr, 0).ok()) {
            progress_.logged_in = false;
            window_->unsetCursor();
            report_.failed();
            return;
        }
    }
    // A timer already running is left alone, so logging in again doesn't put off its next tick.
    if (!c_.Timer6->isActive()) c_.Timer6->start(s_.state.timings.refresh_first);
    const int failures = report_.failures();
    // Called directly for the country already chosen. It returns nothing, so the failure count
    // tells whether it went through, and only then is NationWide enabled.
    cascade_steps_.country();
    window_->unsetCursor();
    if (report_.failures() != failures) return;
    c_.steps->enable(c_.TypeOpt[3], true);
}

void ImportConnection::auto_connect() {
    c_.Timer2->stop();
    // Armed before the attempt, so there is a later try both when a step is busy now and when the
    // login fails.
    c_.Timer5->start(s_.state.timings.retry);
    report_.set_status(QStringLiteral("Wait connecting."));
    if (c_.steps->busy()) return;
    connect_account();
}

void ImportConnection::retry() {
    c_.Timer5->stop();
    if (c_.steps->busy()) {
        // A tick that comes while a step waits for the service would be lost: the one retry
        // waits for the step to end instead.
        c_.Timer5->start(s_.state.timings.retry);
        return;
    }
    // Counts attempts, not ticks put off by a busy step. A count of 8 becomes 9 and connects
    // again; 9 becomes 10 and gives the error instead. The cap of 100 keeps the qint16 from
    // overflowing.
    progress_.retry_count = qint16(qMin(progress_.retry_count + 1, 100));
    if (progress_.retry_count < 10 && !progress_.logged_in) {
        connect_account();
        return;
    }
    report_.set_status(
        QStringLiteral("Error, no response from webservice, check firewall/username/password"));
}

void ImportConnection::keep_alive() {
    // Replaces the first, separate delay with the regular one, before the early return so that a
    // skipped tick switches over too.
    c_.Timer6->setInterval(s_.state.timings.refresh);
    if (c_.status_bar->waiting() || c_.steps->busy()) return;
    const qint32 coid = c_.cascade->item(CascadeLevel::Country).id;
    const ImportBusyScope busy(c_.steps);
    // The keep-alive never shows a box: a box every minute would block the user.
    const RrQuietCalls quiet(s_.rr.client);
    const RrCallResult r = rr_get_country_info(s_.rr, coid);
    // A failure only changes the status text; logged_in and the timer stay as they are, and the
    // next tick asks again.
    if (!r.ok()) report_.set_status(r.message.isEmpty() ? ImportStepStatus::no_data() : r.message);
}
