#include "vocabulary/grid_setup.h"

#include "core/program.h"
#include "core/settings_store.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "vocabulary/grid_layouts.h"

namespace {

constexpr int kHeaderRowHeight = 400;         // twips
constexpr int kNumberColumnWidth = 700;       // twips
constexpr double kLargestIgnoredWidth = 100;  // twips

struct GridKind {
    const GridHeaderArray& headers;
    int data_rows;
    const char* width_prefix;
    int default_width;
    const char* empty_message;
    bool stop_when_empty;
};

void setup_editing_grid(FlexGrid& grid, const GridKind& kind) {
    Program& p = program();
    int n = 0;
    for (int i = 0; i < kGridHeaderSlots; ++i)
        if (!kind.headers[i].isEmpty()) n = i;
    p.col_count = n;
    if (n == 0) {
        msg_box(QString::fromLatin1(kind.empty_message));
        if (kind.stop_when_empty) return;
    }

    grid.setRedraw(false);
    grid.setVisible(false);
    grid.Clear();
    grid.setCols(n + 1);
    grid.setRows(kind.data_rows + 1);
    grid.setRowHeight(0, kHeaderRowHeight);
    for (int r = 1; r < grid.Rows(); ++r) grid.setTextMatrix(r, 0, QString::number(r));
    grid.setColWidth(0, kNumberColumnWidth);
    grid.setColAlignment(0, kFlexAlignCenterCenter);
    for (int c = 1; c <= n; ++c) grid.setColAlignment(c, kFlexAlignLeftCenter);

    const QString default_text = QString::number(kind.default_width) + u'x';
    for (int c = 1; c <= n; ++c) {
        const QString stored =
            get_setting(QString::fromLatin1(kind.width_prefix) + QString::number(c), default_text,
                        QStringLiteral("colwidth"));
        // A column the user had hidden (width 0) or squeezed to nothing opens at the default.
        const bool usable = val(stored) > kLargestIgnoredWidth;
        grid.setColWidth(c, usable ? static_cast<int>(val_int(stored)) : kind.default_width);
        p.col_width_table[c][0] = grid.ColWidth(c);
    }

    grid.setTextMatrix(0, 0, QStringLiteral("#"));
    for (int c = 1; c <= n; ++c)
        if (!kind.headers[c].isEmpty()) grid.setTextMatrix(0, c, kind.headers[c]);

    grid.setVisible(true);
    grid.setRedraw(true);
}

}  // namespace

void setup_grid(FlexGrid& grid) {
    const Program& p = program();
    setup_editing_grid(grid, {grid_headers().channel_headers, p.num_chan, "ccol_width", 1200,
                              "setup_grid error", false});
}

void setup_tgrid(FlexGrid& grid) {
    const Program& p = program();
    setup_editing_grid(grid,
                       {grid_headers().talkgroup_headers, p.trunk_bank_size * p.num_trunk_banks,
                        "tcol_width", 1200, "setup_tgrid error", false});
}

void setup_ugrid(FlexGrid& grid) {
    const Program& p = program();
    setup_editing_grid(grid, {grid_headers().uid_headers, p.trunk_bank_size * p.num_trunk_banks,
                              "ucol_width", 1500, "setup_ugrid error", false});
}

void setup_fgrid(FlexGrid& grid) {
    const Program& p = program();
    setup_editing_grid(grid, {grid_headers().site_freq_headers, p.max_site_freqs, "fcol_width",
                              1200, "setup_fgrid error", true});
}
