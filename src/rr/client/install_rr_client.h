#pragma once

// Sets what the web-service client answers itself: its address from the settings.
void install_rr_client();
