#pragma once
// The import's text helpers and the copy of the trees' check marks into the data lists.

#include <QString>

#include "rr/import/import_selection.h"

// The sanitiser of every service text bound for a record: "&amp;" to "&", "&quot;" and double
// quotes to "'", "," to ";", every character from U+0080 up that a name may not hold (see
// is_file_text_char) and the control characters other than NUL and LF dropped.
QString filter_sp(const QString& invoer);

// A service text as one field of a record or channel line: the service's commas, which the
// import shows as ";", are the value's commas again (held as the record line holds them), and
// CR and LF go, so the line keeps its field count and stays one line.
QString record_field(const QString& text);
// The system's name as a field: a custom name ("Custom:") as the user typed it, ";" and all;
// any other a service text (record_field).
QString system_name_field(const ImportSelection& s, const QString& name);

// The system's name from the "Bank Name:" choice, cut to tag_width; cleans Text1 and Text10
// as the user sees them afterwards.
void create_systekst(ImportSelection& s, int tag_width);

// The data lists' check marks made equal to the trees' (talkgroups and sites of a trunked
// import, else conventional frequencies).
void sync_listviews(ImportSelection& s);

// The number of checked rows of a list.
int count_checked_listitems(const DataList& list);

// A conventional frequency's tag (row of ListView3): its short alpha tag or its description,
// by "Use short Alpha Tag", "Automatically Remove Spaces" (only for a description longer than
// width) and "Convert To Upper Case", cut to width before the service-text filter.
QString conventional_tag(const ImportSelection& s, int row, int width);
