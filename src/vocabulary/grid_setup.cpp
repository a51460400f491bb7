/*
 * Shapes an editing grid from a header array and works out how wide its columns must be. Four thin
 * entry points each describe their grid to one shared routine, which counts the columns, numbers
 * the rows and raises each stored or default width to what the header and widest value need.
 * Free-text columns are fitted later from the values shown, which relies on the header row and the
 * user-width marks the set-up leaves. Text is measured in pixels and turned into twips last.
 */
#include "vocabulary/grid_setup.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>

#include "core/list_settings.h"
#include "core/settings_store.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "vocabulary/column_table.h"
#include "vocabulary/grid_layouts.h"
#include "vocabulary/option_lists.h"

namespace {

constexpr int kHeaderRowHeight = 400;         // twips
constexpr int kNumberColumnWidth = 700;       // twips
constexpr double kLargestIgnoredWidth = 100;  // twips
// The pixels a cell or a header draws around its text: the style's margins on both sides and
// room for the sort arrow.
constexpr int kTextPadding = 16;

// The squelch-code lists the code column offers, one a squelch mode.
constexpr const char* kSquelchCodeLists[] = {"SQ Code_c", "SQ Code_d", "SQ Code_n", "SQ Code_dmr",
                                             "SQ Code_r"};

// Compares drawn widths, not character counts, since letters differ in width; on a tie the earlier
// item stays, and lists without items give an empty text.
QString longest_item(const QStringList& lists) {
    const QFontMetrics fm(QGuiApplication::font());
    QString widest;
    for (const QString& list : lists)
        for (const OptionItem& item : option_list_items(list, 0))
            if (fm.horizontalAdvance(item.text) > fm.horizontalAdvance(widest)) widest = item.text;
    return widest;
}

int text_width(const QString& text) {
    return QFontMetrics(QGuiApplication::font()).horizontalAdvance(text);
}

// The header row measures its text in bold, as a highlighted header draws it.
int header_width(const QString& header) {
    QFont bold = QGuiApplication::font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(header);
}

bool takes_digits(KeySet start) {
    return start == KeySet::NumberStart || start == KeySet::TalkgroupStart;
}

// What sets one editing grid apart from another. It refers to the header array without copying it,
// so it must not outlive that array. The column number is appended to width_prefix, as in
// "ccol_width3".
struct GridKind {
    const GridHeaderArray& headers;
    int data_rows;
    const char* width_prefix;
    int default_width;
    const char* empty_message;
    bool stop_when_empty;
};

void setup_editing_grid(FlexGrid& grid, const GridKind& kind, ListSettings& p,
                        const SettingsStore& settings) {
    // The index of the last filled entry, not a count: with entries 1, 2 and 5 filled it is 5, and
    // columns 3 and 4 exist with blank headers.
    int n = 0;
    for (int i = 0; i < kGridHeaderSlots; ++i)
        if (!kind.headers[i].isEmpty()) n = i;
    p.col_count = n;
    if (n == 0) {
        msg_box(QString::fromLatin1(kind.empty_message));
        // Returning before the grid is hidden and cleared leaves it as it was; col_count is
        // already 0.
        if (kind.stop_when_empty) return;
    }

    grid.setRedraw(false);
    grid.setVisible(false);
    grid.Clear();
    grid.setCols(n + 1);
    grid.setRows(kind.data_rows + 1);
    grid.setRowHeight(0, kHeaderRowHeight);
    for (int r = 1; r < grid.Rows(); ++r) grid.setTextMatrix(r, 0, QString::number(r));
    grid.setColWidth(
        0, std::max(kNumberColumnWidth, fitted_column_width(QStringLiteral("#"), p.tag_width)));
    grid.setColAlignment(0, kFlexAlignCenterCenter);
    for (int c = 1; c <= n; ++c) grid.setColAlignment(c, kFlexAlignLeftCenter);

    for (int c = 1; c <= n; ++c) {
        const QString& header = kind.headers[c];
        const bool free_text = is_free_text_column(header);
        // A free-text column's default is 0, which fails the test below, so a column with nothing
        // stored does not pass for one the user sized.
        const QString stored = settings.get_setting(
            QString::fromLatin1(kind.width_prefix) + QString::number(c),
            QString::number(free_text ? 0 : kind.default_width) + u'x', QStringLiteral("colwidth"));
        // A column the user had hidden (width 0) or squeezed to nothing opens at the default.
        const bool usable = val(stored) > kLargestIgnoredWidth;
        int width = usable ? static_cast<int>(val_int(stored)) : kind.default_width;
        if (free_text && !usable) width = free_text_column_width(header, {});
        // A stored 900 stays 900 where header and widest value need 850, but opens at 1000 where
        // they need 1000.
        grid.setColWidth(c, std::max(width, fitted_column_width(header, p.tag_width)));
        grid.set_col_width_by_user(c, free_text && usable);
        // Read back from the grid, so the table holds the width it took. Each set-up overwrites
        // entries 1 to n, as it does col_count.
        p.col_width_table[c][0] = grid.ColWidth(c);
    }

    grid.setTextMatrix(0, 0, QStringLiteral("#"));
    for (int c = 1; c <= n; ++c)
        if (!kind.headers[c].isEmpty()) grid.setTextMatrix(0, c, kind.headers[c]);

    grid.setVisible(true);
    grid.setRedraw(true);
}

}  // namespace

void setup_grid(FlexGrid& grid, const GridHeaders& headers, ListSettings& p,
                const SettingsStore& settings) {
    setup_editing_grid(
        grid, {headers.channel_headers, p.num_chan, "ccol_width", 1200, "setup_grid error", false},
        p, settings);
}

void setup_tgrid(FlexGrid& grid, const GridHeaders& headers, ListSettings& p,
                 const SettingsStore& settings) {
    setup_editing_grid(grid,
                       {headers.talkgroup_headers, p.trunk_bank_size * p.num_trunk_banks,
                        "tcol_width", 1200, "setup_tgrid error", false},
                       p, settings);
}

void setup_ugrid(FlexGrid& grid, const GridHeaders& headers, ListSettings& p,
                 const SettingsStore& settings) {
    setup_editing_grid(grid,
                       {headers.uid_headers, p.trunk_bank_size * p.num_trunk_banks, "ucol_width",
                        1500, "setup_ugrid error", false},
                       p, settings);
}

void setup_fgrid(FlexGrid& grid, const GridHeaders& headers, ListSettings& p,
                 const SettingsStore& settings) {
    setup_editing_grid(grid,
                       {headers.site_freq_headers, p.max_site_freqs, "fcol_width", 1200,
                        "setup_fgrid error", true},
                       p, settings);
}

QString widest_value(const QString& header, int tag_width) {
    if (header == u"#") return QStringLiteral("999");
    // The row's squelch mode decides which list a cell offers, so the column must have room for
    // the longest item of all five.
    if (header == u"SQ Code") {
        QStringList lists;
        for (const char* list : kSquelchCodeLists) lists << QString::fromLatin1(list);
        return longest_item(lists);
    }
    const ColumnSpec& column = column_spec(header);
    switch (column.kind) {
        case ColumnKind::Flag:
            return QStringLiteral("Off");
        case ColumnKind::Choice: {
            const QString first = QString::fromLatin1(column.first_choice);
            const QString second = QString::fromLatin1(column.second_choice);
            return first.size() >= second.size() ? first : second;
        }
        case ColumnKind::List:
            return longest_item({header});
        case ColumnKind::Text:
            if (column.check == CellCheck::Frequency) return QStringLiteral("1300.000000");
            // With tag_width 16 a tag column gives sixteen N; a digit column of length 4 gives
            // "9999".
            return QString(text_length_of(column, tag_width),
                           takes_digits(column.start_keys) ? u'9' : u'N');
        case ColumnKind::None:
        case ColumnKind::Plain:
            break;
    }
    return {};
}

int fitted_column_width(const QString& header, int tag_width) {
    // The wider of the two decides: a header of 60 pixels and a value of 80 give 80 + 16 = 96, or
    // 1440 twips at 15 twips a pixel.
    const int value = is_free_text_column(header) ? 0 : text_width(widest_value(header, tag_width));
    return pixels_to_twips(std::max(header_width(header), value) + kTextPadding);
}

bool is_free_text_column(const QString& header) {
    const ColumnSpec& column = column_spec(header);
    return column.kind == ColumnKind::Text && column.start_keys == KeySet::TagStart;
}

int free_text_value_limit() {
    return kFreeTextColumnChars * QFontMetrics(QGuiApplication::font()).averageCharWidth();
}

int free_text_column_width(const QString& header, const QStringList& values) {
    int widest = 0;
    for (const QString& v : values) widest = std::max(widest, text_width(v));
    const int most = free_text_value_limit();
    // The limit holds for values only, so a long header still fits whole. At 7 pixels an average
    // character it is 24 x 7 = 168: a 200-pixel value counts as 168, and a narrower header leaves
    // the total at 184 with padding.
    return pixels_to_twips(std::max(header_width(header), std::min(widest, most)) + kTextPadding);
}

void fit_free_text_columns(FlexGrid& grid) {
    for (int c = grid.FixedCols(); c < grid.Cols(); ++c) {
        const QString header = grid.TextMatrix(0, c);
        // Width 0 means hidden, and fitting such a column would bring it back into view.
        if (!is_free_text_column(header) || grid.col_width_by_user(c) || grid.ColWidth(c) == 0)
            continue;
        QStringList values;
        // Rows of height 0 are hidden and do not count, so a later call can narrow the column as
        // well as widen it.
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
            if (grid.RowHeight(r) > 0) values << grid.TextMatrix(r, c);
        grid.setColWidth(c, free_text_column_width(header, values));
    }
}
