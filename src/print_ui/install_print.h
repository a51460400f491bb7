#pragma once

// Binds the HTML and Print menu entries.
void install_print();
