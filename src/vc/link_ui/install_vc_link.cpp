/*
 * Provides the link's install call, which does nothing when run.
 */
#include "vc/link_ui/install_vc_link.h"

void install_vc_link() {}
