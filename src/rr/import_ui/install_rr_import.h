#pragma once

// Registers the import window "FrmImportRR" and answers the web-service client's hooks.
void install_rr_import();
