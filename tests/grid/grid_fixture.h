#pragma once
// A channel grid as the program sets it up, with a minimal editor window and main window
// around it that record what the engine asks of them.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <map>

#include "core/squelch_code.h"
#include "grid/grid_host.h"
#include "grid/grid_sessions.h"
#include "grid/grid_state.h"
#include "listfiles_ui/program_session.h"
#include "platform/flex_grid.h"
#include "shell/shell_state.h"
#include "support/test_env.h"
#include "support/test_sessions.h"
#include "vocabulary/grid_layouts.h"
#include "vocabulary/grid_setup.h"
#include "vocabulary/value_tables.h"

class TestHost : public QWidget, public GridEditorHost, public GridMainHost {
  public:
    // Editor window.
    void hide_editboxes() override {
        ++hidden;
        txt_conv.setVisible(false);
        cmb_conv.setVisible(false);
    }
    QString grid_kind_caption() const override { return kind_caption; }
    int grid_index(const FlexGrid&) const override { return index; }
    QString system_type_text() const override { return system_type; }
    int mouse_row(const FlexGrid&) const override { return mouse; }
    void focus_grid(FlexGrid&) override { ++grid_focused; }
    FlexGrid* conv_grid(int i) override { return i == 0 ? conv : nullptr; }
    FlexGrid* trunk_grid(int i) override { return i == 0 ? trunk : nullptr; }
    void activate_current_cell(FlexGrid&) override { ++activated; }
    void show_set_bar(const SetBarState& state) override { set_bar = state; }
    void set_set_bar_visible(bool visible) override { set_bar_visible = visible; }
    void set_edit_text(const QString& text) override { edit_text = text; }
    // Main window.
    void set_status_panel(int panel, const QString& text) override { panels[panel] = text; }
    void show_text_edit_menu(bool text_menu) override { text_menu_shown = text_menu; }
    void set_grid_delete_enabled(bool enabled) override { delete_enabled = enabled; }
    void set_popup_enabled(int item, bool enabled) override { popup_enabled[item] = enabled; }
    void set_popup_visible(int item, bool visible) override { popup_visible[item] = visible; }

    QLineEdit txt_conv{this};
    QComboBox cmb_conv{this};
    QComboBox ctc{this};
    QLabel count_label{this};

    QString kind_caption = QStringLiteral("FREQ");
    int index = 0;
    QString system_type;
    int mouse = 3;  // over a data row
    int hidden = 0;
    int grid_focused = 0;
    FlexGrid* conv = nullptr;   // the window's first channel grid
    FlexGrid* trunk = nullptr;  // and its first talkgroup grid
    int activated = 0;
    SetBarState set_bar;
    bool set_bar_visible = true;
    QString edit_text;
    std::map<int, QString> panels;
    bool text_menu_shown = false;
    bool delete_enabled = true;
    std::map<int, bool> popup_enabled;
    std::map<int, bool> popup_visible;
};

class GridTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        build_value_tables();
        load_grid_headers(grid_headers());
        setup_grid(grid, grid_headers(), list_settings(), settings_store());
        sessions->shell.work_form = &host;
        sessions->shell.main_form = &host;
        grid_state().current_grid = &grid;
        host.cmb_conv.setEditable(true);
        host.ctc.setEditable(true);
    }

    // The sessions the engine's installs and verbs are given: the test's own.
    GridSessions grid_sessions() const {
        return {sessions->list,    sessions->shell,       sessions->grid_headers,
                sessions->grid,    sessions->bulk_fields, sessions->grid_main_host,
                sessions->windows, sessions->commands};
    }
    // The column with this header; fails the test when the grid has none.
    int col_of(const QString& header) const {
        for (int c = 1; c < grid.Cols(); ++c)
            if (grid.TextMatrix(0, c) == header) return c;
        ADD_FAILURE() << "no column " << header.toStdString();
        return 1;
    }
    void go_to(int row, const QString& header) { grid.set_cursor(row, col_of(header)); }
    QString cell(int row, const QString& header) const {
        return grid.TextMatrix(row, col_of(header));
    }
    void set_cell(int row, const QString& header, const QString& text) {
        grid.setTextMatrix(row, col_of(header), text);
    }
    // A squelch code as the grid holds one that entered with its kind.
    void set_code(int row, SquelchKind kind, const QString& text) {
        grid.set_typed_text(row, col_of(QStringLiteral("SQ Code")), text, int(kind));
    }
    SquelchKind code_kind(int row) const {
        return SquelchKind(grid.cell_kind(row, col_of(QStringLiteral("SQ Code"))));
    }
    // Column 1 of rows 1, 2, ... as one text.
    QString key_column() const {
        QStringList out;
        for (int r = 1; r < grid.Rows(); ++r) out << grid.TextMatrix(r, 1);
        return out.join(u'|');
    }

    TestHost host;
    FlexGrid grid;
};
