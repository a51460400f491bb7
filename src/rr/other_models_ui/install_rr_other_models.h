#pragma once

// Makes the import window's "Import" the command of every scanner model, bound at each import
// to the model's values and the windows then open.
void install_rr_other_models();
