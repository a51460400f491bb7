// The import window's connect with the account row's account, its retries and the keep-alive;
// the status the parts show.

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "core/settings_store.h"
#include "platform/prompter.h"
#include "rr/client/rr_client_state.h"
#include "rr/client/rr_methods.h"
#include "rr/client/rr_session.h"
#include "rr/client/service_description.h"
#include "rr/import_ui/frm_import_rr.h"
#include "rr/import_ui/import_busy_scope.h"
#include "rr/import_ui/import_login_strip.h"
#include "rr/import_ui/import_status_bar.h"
#include "rr/import_ui/import_step_guard.h"

namespace {

// Connects with the account in the login strip, loads the lookup tables, hands over to the country
// step and then keeps the session in use. Timer2 makes the automatic attempt and first arms
// Timer5, whose tick tries once more unless a successful login has stopped it. Timer6 repeats a
// country request from then on. The timer handlers start no request while busy() is true, and
// failed steps meet in step_failed.
const QString kNoData = QStringLiteral("Error, no data from the web service.");

}  // namespace

void FrmImportRR::set_status(const QString& text) {
    status_bar->set_status(text);
}

QString FrmImportRR::status() const {
    return status_bar->status();
}

bool FrmImportRR::busy() const {
    return steps->busy();
}

bool FrmImportRR::status_busy() const {
    return status_bar->waiting();
}

void FrmImportRR::login_refused() {
    login->clear_account();
}

void FrmImportRR::Check10_Click() {
    if (!login->debug_on()) soap_log(QString(), true);
}

void FrmImportRR::Check10_MouseDown(int button) {
    if (button != 2) return;
    const QString path =
        QDir(sessions_.rr.client.rr_work_folder).filePath(QStringLiteral("RR_Soap.wsdl"));
    // Shown before the existence check, so the user sees the full path even when there is no file
    // to delete.
    msg_box(QStringLiteral("deleting wsdl: ") + QDir::toNativeSeparators(path));
    if (!QFile::exists(path)) {
        msg_box(QStringLiteral("file not found"));
        return;
    }
    QFile::remove(path);
}

// ---- Busy guard ----

void FrmImportRR::set_combo_enabled(QComboBox* box, bool on) {
    steps->enable(box, on);
    // Works on a copy of the box's palette so that only the Base colour changes: white when on,
    // the window's own background when off.
    QPalette p = box->palette();
    p.setColor(QPalette::Base, on ? QColor(255, 255, 255) : palette().color(QPalette::Window));
    box->setPalette(p);
}

void FrmImportRR::step_failed() {
    // Lets a caller detect a failure inside a step that returns nothing, by comparing the count
    // before and after.
    ++failures_;
    set_status(kNoData);
    // Stays off until a node is checked or unchecked in one of the trees, which enables it again.
    steps->enable(Command2, false);
}

// ---- Connect ----

void FrmImportRR::LogInBtn_Click() {
    // Cleared first, so every early return below leaves the window logged out.
    logged_in = false;
    if (login->user().isEmpty()) {
        msg_box(QStringLiteral("Please enter your radioreference.com username."));
        // Without an account a retry could only bring up the same box again, so the pending one is
        // cancelled.
        Timer5->stop();
        return;
    }
    if (login->password().isEmpty()) {
        msg_box(QStringLiteral("Please enter your radioreference.com password."));
        Timer5->stop();
        return;
    }
    const ImportBusyScope busy(this);
    RrClientState& c = sessions_.rr.client;
    c.rr_user = c.rr_user_copy = login->user();
    c.rr_password = c.rr_password_copy = login->password();
    // Cleared before the call, because INITSOAP works on this same state and must not find the
    // flag of an earlier session.
    c.rr_session_ready = false;
    c.rr_session_ready = INITSOAP(c, rr_configured_app_key(sessions_.settings));
    if (!c.rr_session_ready) {
        set_status(QStringLiteral("INIT not ok, check firewall settings."));
        return;
    }
    setCursor(Qt::WaitCursor);
    soap_free_objects();
    RrCallResult user;
    if (!rr_get_user_data(sessions_.rr, &user)) {
        set_status(QStringLiteral("INIT not ok, can't read user data."));
        unsetCursor();
        QCoreApplication::processEvents();
        return;
    }
    const QString expiry = sessions_.rr.records.rr_subscription_expiry;
    // A non-empty expiry text is the sign of a successful login; the call's success alone isn't
    // enough.
    logged_in = !expiry.isEmpty();
    Label2[12]->setText(expiry);
    set_status(QStringLiteral("Subscription expires on: ") + expiry);
    if (!logged_in) {
        unsetCursor();
        msg_box(QStringLiteral("No Response From Web Service."), MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    // The account is accepted, so the retry is dropped. Failures before this point leave it armed;
    // a lookup failure below gets no automatic retry.
    Timer5->stop();
    for (auto call : {rr_get_trs_flavor, rr_get_trs_type, rr_get_trs_voice, rr_get_mode, rr_get_tag,
                      rr_get_metro_area}) {
        if (!call(sessions_.rr, 0).ok()) {
            logged_in = false;
            unsetCursor();
            step_failed();
            return;
        }
    }
    // A repeated login leaves a running keep-alive at its present pace.
    if (!Timer6->isActive()) Timer6->start(sessions_.state.timings.refresh_first);
    // If failures_ is 2 here and 3 after the country step, that step failed and TypeOpt[3] is not
    // enabled.
    const int failures = failures_;
    cmb_country_Click();
    unsetCursor();
    if (failures_ != failures) return;
    steps->enable(TypeOpt[3], true);
}

void FrmImportRR::Timer2_Timer() {
    Timer2->stop();
    // Armed before the login so that a success can stop it, and so that an attempt skipped for a
    // busy window still comes later.
    Timer5->start(sessions_.state.timings.retry);
    set_status(QStringLiteral("Wait connecting."));
    if (busy()) return;
    LogInBtn_Click();
}

void FrmImportRR::Timer5_Timer() {
    Timer5->stop();
    if (busy()) {
        // A tick that comes while a step waits for the service would be lost: the one retry
        // waits for the step to end instead.
        Timer5->start(sessions_.state.timings.retry);
        return;
    }
    // Counts 1 to 9 try again while logged out; from 10 on only the error is shown. The cap of 100
    // keeps the qint16 from overflowing.
    retry_count = qint16(qMin(retry_count + 1, 100));
    if (retry_count < 10 && !logged_in) {
        LogInBtn_Click();
        return;
    }
    set_status(
        QStringLiteral("Error, no response from webservice, check firewall/username/password"));
}

void FrmImportRR::Timer6_Timer() {
    // The first tick came after refresh_first; later ones use refresh, even if this one is skipped
    // below.
    Timer6->setInterval(sessions_.state.timings.refresh);
    if (status_bar->waiting() || busy()) return;
    const qint32 coid = cascade->item(CascadeLevel::Country).id;
    const ImportBusyScope busy(this);
    // The keep-alive never shows a box: a box every minute would block the user.
    const RrQuietCalls quiet(sessions_.rr.client);
    const RrCallResult r = rr_get_country_info(sessions_.rr, coid);
    if (!r.ok()) set_status(r.message.isEmpty() ? kNoData : r.message);
}
