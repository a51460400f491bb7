#pragma once

struct OtherModelTables;

// Makes the import window's "Import" the command of every scanner model, bound at each import
// to the model's values and the windows then open; each import is a run of its own in the
// program's session of the web-service client.
void install_rr_other_models();

// The program's module tables of the other models, kept from one import to the next.
OtherModelTables& other_model_tables();
