#pragma once
// Bulk tools on the alpha-tag column of one editing grid: filling empty tags from the row's
// key value, the "UID:" prefix of unit-ID tags, justifying and re-casing tags. Each finds its
// columns by header, changes only cells of the tag column (or of the one column it is given)
// and marks the store changed when it changed a cell. A missing column is no error: the tool
// changes nothing.

#include <QString>

class FlexGrid;
struct GridSessions;

// The tag column is the one headers name.

// Empty tags become the row's frequency and " MHz", "ID:" and its talkgroup, or "UID:" and
// its unit ID (the last of these columns the grid has, with a value, wins).
void g_copy_alpha(const GridSessions& s, FlexGrid* grid);
// "UID:" goes in front of (comes off) the tag of each row that has a unit ID.
void g_add_uid_prefix(const GridSessions& s, FlexGrid* grid);
void g_remove_uid_prefix(const GridSessions& s, FlexGrid* grid);

enum AlignMode : int { kAlignTrim = 0, kAlignCenter = 1, kAlignRight = 2 };
// Every cell of the column trimmed, centred or right-aligned in the justify width of settings.
// Centring and right-aligning keep no more than the width's first characters of a cell; trimming
// cuts nothing.
void g_align_text(const GridSessions& s, FlexGrid* grid, const QString& header, int mode);

enum CaseMode : int { kCaseUpper = 0, kCaseLower = 1, kCaseProper = 2, kCaseAlternate = 4 };
// Every tag in the case of the mode.
void g_case_alpha(const GridSessions& s, FlexGrid* grid, int mode);
// The same for the selected rows, only while the selection lies in the tag column alone and
// runs downwards.
void g_case_alpha_selection(const GridSessions& s, FlexGrid* grid, int mode);
