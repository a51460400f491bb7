#pragma once
// The start-up shape of the editing grids: one column per header of the grid's header array
// after the "#" number column, a 400-twip header row, numbered data rows, and data column
// widths that come back from the settings (section "colwidth", value prefix + column number)
// so a column keeps the width the user gave it last run. A stored width of 100 twips or less,
// or none, gives the default width.
//
// Each runs once at start-up, after load_grid_headers and the model set-up values. The grid's
// header array comes from headers; p (the program) gives the rest: its capacities give the
// data rows and its tag width the widest tag; p
// receives the column count (col_count) and the data columns' widths (col_width_table, kind
// 0). The grid is left drawn and visible; banding its rows is the caller's next step. With an empty
// header array each shows "<name> error"; setup_fgrid then leaves its grid alone, the others go on
// and build the number column only.
//
// No column opens narrower than its header and the widest value it can hold need in the
// font in use (fitted_column_width); a wider stored or default width stays. A free-text column
// (the alpha tag) is the exception: its widest value is far wider than most, so it opens as
// wide as its header and takes the width of the values shown (fit_free_text_columns), unless
// the user gave it a width; only such a width is stored for it, a fitted one is stored as 0.

#include <QString>
#include <QStringList>

class FlexGrid;
struct GridHeaders;
struct ListSettings;
class SettingsStore;

// Channel grids: channel_headers, num_chan data rows, "ccol_width", 1200 twips.
void setup_grid(FlexGrid& grid, const GridHeaders& headers, ListSettings& p,
                const SettingsStore& settings);
// Talkgroup grids: talkgroup_headers, trunk_bank_size x num_trunk_banks rows, "tcol_width",
// 1200 twips.
void setup_tgrid(FlexGrid& grid, const GridHeaders& headers, ListSettings& p,
                 const SettingsStore& settings);
// The unit-ID grid: uid_headers, trunk_bank_size x num_trunk_banks rows, "ucol_width",
// 1500 twips.
void setup_ugrid(FlexGrid& grid, const GridHeaders& headers, ListSettings& p,
                 const SettingsStore& settings);
// The site-frequency grid: site_freq_headers, max_site_freqs rows, "fcol_width", 1200 twips.
void setup_fgrid(FlexGrid& grid, const GridHeaders& headers, ListSettings& p,
                 const SettingsStore& settings);

// The widest text a column headed so can hold, in the form the grid shows it: "1300.000000"
// for a frequency, a tag as long as tag_width (the model's tag width), a number of the
// column's digits, the longest item of its list, "999" for the row numbers ("#"). Empty for a
// header of no known column.
QString widest_value(const QString& header, int tag_width);
// The twips a column needs to show its header and widest_value (for tag_width) whole in the
// application font; for a free-text column, its header alone.
int fitted_column_width(const QString& header, int tag_width);

// The most a free-text column takes for its values, in average characters of the font.
inline constexpr int kFreeTextColumnChars = 24;
// A column of text typed freely (the alpha tag), whose values are no fixed form.
bool is_free_text_column(const QString& header);
// The pixels of the widest value a free-text column shows whole, in the application font.
int free_text_value_limit();
// The twips a free-text column takes to show its header and the widest of values whole, the
// values at most kFreeTextColumnChars average characters wide: a longer one is cut, and shows
// whole in its cell's tooltip.
int free_text_column_width(const QString& header, const QStringList& values);
// Every free-text column of grid that the user gave no width, and that is not hidden, takes
// the width of its header and the values of the rows shown.
void fit_free_text_columns(FlexGrid& grid);
