/*
 * Reads the client's addresses, application key and stored account from the settings store.
 * Nothing is kept here, so a value already copied into a session stays as it is until it is
 * written again.
 */
#include "rr/client/rr_client_state.h"

#include "core/settings_store.h"

#ifndef ZORM_RR_APP_KEY
// The macro must expand to a quoted string literal, because it is joined to another literal below.
#define ZORM_RR_APP_KEY ""
#endif

QString rr_configured_base_url(const SettingsStore& settings) {
    return settings.get_setting(QStringLiteral("rr_base_url"), kRrDefaultBaseUrl + u'x',
                                QStringLiteral("rr"));
}

QString rr_configured_site(const SettingsStore& settings) {
    return settings.get_setting(QStringLiteral("rr_site"),
                                QStringLiteral("www.radioreference.comx"), QStringLiteral("rr"));
}

QString rr_configured_app_key(const SettingsStore& settings) {
    return settings.get_setting(QStringLiteral("rr_app_key"), QStringLiteral(ZORM_RR_APP_KEY "x"),
                                QStringLiteral("rr"));
}

RrAccount rr_stored_account(const SettingsStore& settings) {
    return {settings.get_rr_setting(QStringLiteral("user"), QStringLiteral("x")),
            settings.get_rr_setting(QStringLiteral("pass"), QStringLiteral("x"))};
}
