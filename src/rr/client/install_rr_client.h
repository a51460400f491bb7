#pragma once

class SettingsStore;
struct RrSession;

// Readies the program's session of the web-service client: its address from the settings, and
// the program's model code for the fault log.
void install_rr_client(RrSession& rr, int model_code, const SettingsStore& settings);
