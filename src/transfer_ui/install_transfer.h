#pragma once
// The other file formats in the program: the Import and Export menu commands, the system text
// file writer behind Quick Save, and the CSV Mapper window.

void install_transfer();
