#include "rr/client/install_rr_client.h"

#include "rr/client/rr_client_state.h"

void install_rr_client() {
    rr_client().rr_base_url = rr_configured_base_url();
}
