// Frequencies pasted from any text into the key column of the active frequency grid.
#include <QClipboard>
#include <QGuiApplication>

#include "grid/check_hooks.h"
#include "grid/grid_commands.h"
#include "grid/grid_fixture.h"
#include "listfiles_ui/program_session.h"
#include "shell/menus.h"
#include "support/test_sessions.h"

using namespace Qt::StringLiterals;

TEST_F(GridTest, PastedFrequenciesFillTheKeyColumnFromTheCursorRowDown) {
    install_grid_checks(grid_sessions());
    install_grid_commands(grid_sessions());
    const QString edit = u"mnu_editt"_s;
    for (int r = 1; r <= 4; ++r) set_cell(r, u"Frequency"_s, QString::number(r));
    grid_state().current_conv_grid = 0;
    host.conv = &grid;
    grid.setRows(5);  // four data rows
    go_to(3, u"Mode"_s);
    // A tone after the frequencies of its line stays out.
    QGuiApplication::clipboard()->setText(u"146.52 x 155.34 PL 67.0\r\n460.025 851.0125 154.1"_s);
    EXPECT_TRUE(run_command(edit, u"Paste Frequencies"_s));
    EXPECT_EQ(key_column(), u"1|2|146.520000|155.340000|460.025000|851.012500|154.100000"_s);
    EXPECT_EQ(grid.TextMatrix(7, 0), u"7"_s) << "the grown grid is numbered again";

    // The site editor's grid is not grown: what does not fit is dropped.
    FlexGrid site;
    setup_fgrid(site, grid_headers(), list_settings(), settings_store());
    site.setRows(4);
    site.set_cursor(2, 1);
    grid_state().current_conv_grid = -1;
    grid_state().active_site_grid = [&] { return &site; };
    EXPECT_TRUE(run_command(edit, u"Paste Frequencies"_s));
    EXPECT_EQ(site.Rows(), 4);
    // In the site layout, as a site's frequencies are read.
    EXPECT_EQ(site.TextMatrix(2, 1) + u'|' + site.TextMatrix(3, 1), u"0146.520000|0155.340000"_s);

    QGuiApplication::clipboard()->setText(u"no frequency here, 12.5"_s);
    EXPECT_TRUE(run_command(edit, u"Paste Frequencies"_s));
    EXPECT_EQ(site.TextMatrix(2, 1), u"0146.520000"_s);
}
