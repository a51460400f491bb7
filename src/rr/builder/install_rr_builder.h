#pragma once

// Puts the import command behind the import window's "Import".
void install_rr_builder();
