#pragma once
// The fixed value tables the editors and option lists read.

// Builds every table, in the order their readers depend on: the CTCSS list, the DCS list,
// the tone-code table (made from both), then the service-type names. The main window's load
// calls it before any editor or option list exists. The tables never change, so a second call
// does nothing new.
void build_value_tables();
