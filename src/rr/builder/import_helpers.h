#pragma once
// The import's text helpers and the copy of the trees' check marks into the data lists.

#include <QString>

#include "rr/import/import_selection.h"

// A name or tag from the service as the import takes it: "&amp;" to "&", "&quot;" and double
// quotes to "'", then the name rule of typing and pasting (clean_name): every control character
// (TAB among them) and what the code page cannot hold go. Its "," and ";" stay as sent.
QString service_name(const QString& text);
// The other models' sanitiser: service_name with "," written as ";", as their record lines,
// which hold no comma inside a field, have it.
QString filter_sp(const QString& invoer);

// A service text as one field of a record or channel line: the name rule (control characters
// go, so the line keeps its field count and stays one line), its commas held as the record line
// holds a value's commas; "," and ";" are both kept as the service sent them.
QString record_field(const QString& text);
// The system's name as a field: a custom name ("Custom:") as the user typed it, ";" and all;
// any other a service text (record_field).
QString system_name_field(const ImportSelection& s, const QString& name);

struct RrBuilderState;

// The system's name from the "Bank Name:" choice, cut to tag_width, into b's
// import_system_name; cleans Text1 and Text10 as the user sees them afterwards.
void create_systekst(RrBuilderState& b, ImportSelection& s, int tag_width);

// The data lists' check marks made equal to the trees' (talkgroups and sites of a trunked
// import, else conventional frequencies).
void sync_listviews(ImportSelection& s);

// A tag as "Convert To Upper Case" leaves it: upper-cased within the code page ("µ" and "ß"
// stay), the one case change of every import builder.
QString tag_case(const ImportSelection& s, const QString& tag);

// The number of checked rows of a list.
int count_checked_listitems(const DataList& list);

// A conventional frequency's tag (row of ListView3): its short alpha tag or its description,
// by "Use short Alpha Tag", "Automatically Remove Spaces" (only for a description longer than
// width) and "Convert To Upper Case", cut to width before the service-text filter.
QString conventional_tag(const ImportSelection& s, int row, int width);
