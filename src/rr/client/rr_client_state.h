#pragma once
// What the web-service client keeps between calls (in its session): the login values, the
// parsed description, the method selected last, and the hooks through which it writes into the
// import window.

#include <QString>
#include <functional>

#include "core/hook_slots.h"
#include "core/settings_store.h"
#include "rr/client/wsdl.h"

// What the client needs of the import window; an unset hook does nothing.
struct RrClientHooks {
    // A refused login: the window empties its user-name and password boxes.
    std::function<void()> login_refused;
    // "Last Update: ..." into the caption of Label18(index).
    std::function<void(int index, const QString& caption)> set_update_caption;
    // The eight fleet-map captions Label24(0..7) emptied.
    std::function<void()> clear_fleet_map_captions;

    std::vector<HookSlot> slots() const {
        return {ZORM_HOOK_SLOT(login_refused), ZORM_HOOK_SLOT(set_update_caption),
                ZORM_HOOK_SLOT(clear_fleet_map_captions)};
    }
};

struct RrClientState {
    QString rr_base_url;  // ends in "/"
    QString rr_work_folder;
    QString rr_user, rr_password;
    QString rr_user_copy, rr_password_copy;
    QString rr_app_key;
    QString rr_api_version;
    QString wsdl_cache_path;
    QString wsdl_text;
    QByteArray rr_last_response;
    bool rr_session_ready = false;

    WsdlTables wsdl;
    QString soap_method_name;
    QString soap_input_message;
    QString soap_output_message;
    WsdlBindingOperation soap_binding;

    int description_timeout_ms = 30000;
    int call_timeout_ms = 60000;
    bool busy = false;  // an exchange waits for its reply
    int quiet = 0;      // RrQuietCalls scopes alive

    RrClientHooks hooks;
};

// The web service's base address: setting "rr_base_url" of section "rr".
inline const QString kRrDefaultBaseUrl = QStringLiteral("https://api.radioreference.com/soap2/");
QString rr_configured_base_url(const SettingsStore& settings);
// The host of the service's web pages: setting "rr_site" of section "rr".
QString rr_configured_site(const SettingsStore& settings);
// The application key: setting "rr_app_key" of section "rr", by default the key the program
// was built with (empty unless one was given).
QString rr_configured_app_key(const SettingsStore& settings);

// The account the user stored: user name and password (the password from the secret store).
struct RrAccount {
    QString user;
    QString password;
};
RrAccount rr_stored_account(const SettingsStore& settings);

// While one lives, a failed call shows no box; its message stays in the call's result.
class RrQuietCalls {
  public:
    explicit RrQuietCalls(RrClientState& client) : client_(client) { ++client_.quiet; }
    ~RrQuietCalls() { --client_.quiet; }
    RrQuietCalls(const RrQuietCalls&) = delete;
    RrQuietCalls& operator=(const RrQuietCalls&) = delete;

  private:
    RrClientState& client_;
};
