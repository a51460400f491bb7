/*
 * Only the base address and the model code are written; the rest of the session stays as it was.
 */
#include "rr/client/install_rr_client.h"

#include "rr/client/rr_session.h"

void install_rr_client(RrSession& rr, int model_code, const SettingsStore& settings) {
    rr.client.rr_base_url = rr_configured_base_url(settings);
    rr.model_code = model_code;
}
