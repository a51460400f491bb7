// The mapper's tab strip: the line filters of Open, the cell filters, and the import tab
// (the column each field of a department is taken from, and the import of the grid's rows
// into the department the main window's editor shows, or into a new one of the system
// selected there).
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "editors/department_files.h"
#include "editors/frm_mdi_editor.h"
#include "grid/grid_commands.h"
#include "grid/grid_rows.h"
#include "listfiles/list_session.h"
#include "listfiles_ui/program_session.h"
#include "platform/prompter.h"
#include "platform_ui/flex_grid_view.h"
#include "shell/shell_state.h"
#include "store/store_state.h"
#include "transfer_ui/frm_csvimport.h"

namespace {

// Where the mapper's rows go: the department the main window's editor shows, or a new one of
// the system selected in its browser.
struct ImportPlace {
    FlexGrid* grid = nullptr;  // the department's grid; nullptr for a new department
    int system = 0;            // 0: no department or system is selected
    // For a shown department this is read from its grid's heading, for a new one it follows from
    // the kind of system. It decides whether an import needs a Talkgroup or a Frequency column.
    bool talkgroups = false;
    QString caption;  // what the tab and the report call it
};

// The selection is read afresh on each call, so a caller that changes it has to call again.
// Whatever is neither a shown department nor a selected system leaves system at 0, which marks
// that there is nowhere to import into.
ImportPlace import_place(const ListSession& list, const ShellState& shell, const GridState& grid) {
    ImportPlace place;
    const QString selected = shell.labels.Label16;
    const int system = list.settings.current_system;
    // The department on screen is the current grid, the one every grid tool acts on.
    FlexGrid* shown = selected == u"GROUP" ? get_wobject(shell, grid) : nullptr;
    if (shown && system > 0) {
        place.grid = shown;
        place.system = system;
        place.talkgroups = place.grid->TextMatrix(0, 1) == u"Talkgroup";
        place.caption =
            QStringLiteral("department \"%1\"")
                .arg(list.store.group_table.row(system, list.settings.current_group).name);
    } else if (selected == u"SYSTEM" && system > 0) {
        // grid stays nullptr here, which tells the import that a department must be made first.
        place.system = system;
        place.talkgroups = !is_conventional_system(list.store, system);
        place.caption = QStringLiteral("a new department of the selected system");
    }
    return place;
}

// The row after the last one that holds anything.
int first_free_row(const FlexGrid& grid) {
    // Row 0 holds the headings and column 0 is not looked at. Counting from the end steps over
    // gaps: with text in rows 1, 2 and 5 the result is 6, and rows 3 and 4 stay empty. With the
    // last row filled the result equals Rows(), one past the grid's end.
    for (int r = grid.Rows() - 1; r >= 1; --r)
        for (int c = 1; c < grid.Cols(); ++c)
            if (!grid.TextMatrix(r, c).isEmpty()) return r + 1;
    return 1;
}

// A new department of the selected system, shown in the editor, named name unless it is
// empty; its grid, or nullptr.
FlexGrid* new_department_grid(const ListSession& list, const ShellState& shell,
                              const EditorSessions& editors, const GridState& grid,
                              const QString& name = QString()) {
    const int system = list.settings.current_system;
    const GroupTable& table = list.store.group_table;
    std::vector<bool> in_use;
    // The new department is found by comparing the flags from before and after the editor's
    // command. With 0 and 2 in use before and 0, 1 and 2 after, it is 1. If no flag was newly set,
    // no department was made and the result is nullptr.
    for (int g = 0; g <= list.settings.max_groups; ++g)
        in_use.push_back(table.row(system, g).in_use);
    dept_editor(editors).SonicClick2_Click();
    for (int g = 0; g <= list.settings.max_groups; ++g)
        if (table.row(system, g).in_use && !in_use[size_t(g)]) {
            // The department must be on screen before its grid is fetched, because get_wobject
            // gives the current grid and takes no department number.
            if (!dept_editor(editors).show_department(g)) return nullptr;
            if (!name.isEmpty()) dept_editor(editors).grp_text(g).setText(name);
            return shell.labels.Label16 == u"GROUP" ? get_wobject(shell, grid) : nullptr;
        }
    return nullptr;
}

// The mapper's field that names each row's department, which only rows going into new
// departments take: the file To CSV writes of a whole system holds it.
const QString kDepartmentField = QStringLiteral("Department");

// The rows by the text of their department column, in the order the names first come. The
// file's header line and the rows that give nothing make no department.
std::vector<std::pair<QString, std::vector<EnteredRow>>> rows_by_department(
    const FlexGrid& grid, const std::vector<EnteredRow>& rows, int column) {
    // A vector searched by name keeps the order of first appearance, which a sorted map would
    // lose. Rows named North, South, North give North with two rows, then South with one. Names
    // are trimmed first and compared with regard to case.
    std::vector<std::pair<QString, std::vector<EnteredRow>>> out;
    for (const EnteredRow& row : rows) {
        const QString name = grid.TextMatrix(row.source, column).trimmed();
        const bool gives_nothing =
            std::all_of(row.values.begin(), row.values.end(),
                        [](const auto& v) { return v.text.trimmed().isEmpty(); });
        // A row without a name but with a value is kept. Such rows gather under the empty name and
        // share one department, whose name new_department_grid then leaves as the editor made it.
        if (name == kDepartmentField || (name.isEmpty() && gives_nothing)) continue;
        auto it =
            std::find_if(out.begin(), out.end(), [&](const auto& d) { return d.first == name; });
        // Inserting may move the vector's contents, so the iterator is taken from insert and not
        // from the search before it.
        if (it == out.end()) it = out.insert(out.end(), {name, {}});
        it->second.push_back(row);
    }
    return out;
}

}  // namespace

// The page is made without a parent and owns the widgets on it, so whoever calls this has to put
// the page into a parent that will own it.
QWidget* frm_csvimport::build_filter_tab() {
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    const char* captions[] = {"Line must have at least one comma", "Line must include a frequency",
                              "Line must include a number of at least", "Line must include a dash",
                              "Line must include following string:"};
    // A caption's position is also the index in Check1. Moving a caption would change which filter
    // a box stands for, and the layout below picks the boxes by the same numbers.
    for (int i = 0; i < 5; ++i) Check1[size_t(i)] = new QCheckBox(QLatin1String(captions[i]), page);
    Check1[0]->setChecked(true);
    Combo1 = new QComboBox(page);
    Combo1->addItems({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    Combo1->setCurrentIndex(0);
    Text1 = new QLineEdit(page);
    l->addWidget(Check1[0]);
    l->addWidget(Check1[1]);
    auto* digits = new QHBoxLayout;
    digits->addWidget(Check1[2]);
    digits->addWidget(Combo1);
    digits->addWidget(new QLabel(QStringLiteral("digits."), page));
    digits->addStretch();
    l->addLayout(digits);
    l->addWidget(Check1[3]);
    auto* text = new QHBoxLayout;
    text->addWidget(Check1[4]);
    text->addWidget(Text1);
    l->addLayout(text);
    return page;
}

// The three radio buttons share one parent, so Qt lets just one of them be checked at a time. None
// is checked here at first.
QWidget* frm_csvimport::build_cell_tab() {
    auto* frame = new QGroupBox(QStringLiteral("Filter Options (selected cells):"));
    auto* l = new QVBoxLayout(frame);
    Option5[0] = new QRadioButton(QStringLiteral("Replace String:"), frame);
    Option5[1] = new QRadioButton(QStringLiteral("Convert Selection To Lower Case"), frame);
    Option5[2] = new QRadioButton(QStringLiteral("Convert Selection To Upper Case"), frame);
    Text10 = new QLineEdit(frame);
    Text11 = new QLineEdit(frame);
    Command3 = new QPushButton(QStringLiteral("Apply"), frame);
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    auto* replace = new QHBoxLayout;
    replace->addWidget(Option5[0]);
    replace->addWidget(Text10);
    replace->addWidget(new QLabel(QStringLiteral("by:"), frame));
    replace->addWidget(Text11);
    l->addLayout(replace);
    l->addWidget(Option5[1]);
    l->addWidget(Option5[2]);
    l->addWidget(Command3);
    return frame;
}

// The field grid is left empty here and is filled by refresh_import_fields. That method takes the
// parent for its new widgets from import_target, so the label has to be a child of this page.
QWidget* frm_csvimport::build_import_tab() {
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    import_target = new QLabel(page);
    l->addWidget(import_target);
    import_grid_ = new QGridLayout;
    l->addLayout(import_grid_);
    cmd_import = new QPushButton(QStringLiteral("Import"), page);
    connect(cmd_import, &QPushButton::clicked, this, [this] { mnu_import_Click(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmd_import);
    buttons->addStretch();
    l->addLayout(buttons);
    l->addStretch();
    return page;
}

// A type is the position of the entry chosen in its box, so the order of the entries in Combo4
// carries meaning and must agree with what default_mapper_fields expects.
MapperTypes frm_csvimport::column_types() const {
    MapperTypes types;
    for (int i = 0; i < kMapperTypeColumns; ++i)
        types[size_t(i)] = Combo4[size_t(i)]->currentIndex();
    return types;
}

// Rebuilds the tab for the present selection and grid. The order matters: the choices are read
// from the old boxes, the boxes are deleted, and new ones are made that look the choices up again.
void frm_csvimport::refresh_import_fields() {
    constexpr int kFieldsPerLine = 4;
    constexpr int kPreviewLength = 16;
    const ImportPlace place = import_place(list_, shell_, grid_);
    import_target->setText(place.system > 0
                               ? QStringLiteral("Rows go into ") + place.caption + u'.'
                               : QStringLiteral("Open a department or select a system in the "
                                                "main window to import into."));
    // Choices are kept by header, so a field that comes back after a change of selection finds its
    // column again. The column a box shows is stored whether or not the user picked it, and 0 is
    // stored too, so a field set to "(not imported)" stays that way.
    for (auto& [header, combo] : import_fields)
        if (combo->currentIndex() >= 0) chosen_columns_[header] = combo->currentData().toInt();
    if (import_code_mode && import_code_mode->currentIndex() >= 0)
        chosen_code_mode_ = import_code_mode->currentData().toString();
    // takeAt hands over the layout item but leaves its widget on the page, so both are deleted.
    while (QLayoutItem* item = import_grid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The list still points to the boxes just deleted, so it and import_code_mode are emptied
    // before anything can read them.
    import_fields.clear();
    import_code_mode = nullptr;
    QWidget* page = import_target->parentWidget();
    int slot = 0;
    auto place_field = [&](const QString& caption, QComboBox* combo) {
        import_grid_->addWidget(new QLabel(caption, page), slot / kFieldsPerLine,
                                2 * (slot % kFieldsPerLine));
        import_grid_->addWidget(combo, slot / kFieldsPerLine, 2 * (slot % kFieldsPerLine) + 1);
        ++slot;
    };
    const FlexGrid& g = grid();
    // A field's list of columns, each shown by its first value, the one chosen before (else
    // column) selected.
    auto column_box = [&](const QString& header, const QString& none, int column) {
        auto* combo = new QComboBox(page);
        combo->setObjectName(QStringLiteral("import_") + header);
        // The item's data is the column number, and 0 means no column. The grid's column 0 is
        // therefore not on offer, and the import can test for a choice with "greater than 0".
        combo->addItem(none, 0);
        for (int c = 1; c < g.Cols(); ++c) {
            QString preview = mapper_first_value(g, c);
            if (preview.size() > kPreviewLength)
                preview = preview.left(kPreviewLength) + QStringLiteral("...");
            combo->addItem(QStringLiteral("Column %1: %2").arg(c).arg(preview), c);
        }
        // findData gives -1 when the remembered column is gone, for example column 7 after a grid
        // with only five columns was opened. The max turns that into entry 0, the one that takes
        // no column.
        combo->setCurrentIndex(std::max(0, combo->findData(chosen_columns_.value(header, column))));
        place_field(header + u':', combo);
        import_fields.emplace_back(header, combo);
    };
    for (const MapperField& f : default_mapper_fields(column_types(), place.talkgroups)) {
        column_box(f.header, QStringLiteral("(not imported)"), f.column);
        if (f.header != u"SQ Code") continue;
        import_code_mode = new QComboBox(page);
        import_code_mode->setObjectName(QStringLiteral("import_code_mode"));
        for (const QString& mode : mapper_code_modes())
            import_code_mode->addItem(mode.isEmpty() ? QStringLiteral("as written") : mode, mode);
        // The mode chosen before wins over the one the column type suggests. A mode that is not in
        // the list falls back to the first entry.
        import_code_mode->setCurrentIndex(
            std::max(0, import_code_mode->findData(chosen_code_mode_.value_or(f.list_mode))));
        place_field(QStringLiteral("SQ Codes are:"), import_code_mode);
    }
    // Without this box import_fields has no Department entry, so mnu_import_Click keeps its
    // department column at 0 and the rows all go to one place.
    if (place.system <= 0 || place.grid) return;
    // Rows going into new departments may name theirs; a column headed so is taken at first.
    int headed = 0;
    // Going from right to left lets the leftmost match win: with columns 2 and 5 both headed so,
    // the result is 2. With no match it stays 0, which selects "(one new department)".
    for (int c = g.Cols() - 1; c >= 1; --c)
        if (mapper_first_value(g, c) == kDepartmentField) headed = c;
    column_box(kDepartmentField, QStringLiteral("(one new department)"), headed);
}

void frm_csvimport::mnu_import_Click() {
    const PromptOwner asking(this);
    // The selection in the main window may have changed since the tab was filled. Refreshing first
    // makes the fields agree with the place read on the next line.
    refresh_import_fields();
    ImportPlace place = import_place(list_, shell_, grid_);
    if (place.system <= 0) {
        msg_box(
            QStringLiteral("Please open a department or select a system in the main window "
                           "first: the rows are imported into it."));
        return;
    }
    std::vector<MapperField> fields;
    int department_column = 0;
    for (const auto& [header, combo] : import_fields) {
        // The department column only sorts rows into departments and is no cell of the channel
        // grid, so it is kept out of the fields handed to mapper_rows.
        if (header == kDepartmentField) {
            department_column = combo->currentData().toInt();
            continue;
        }
        fields.push_back({header, combo->currentData().toInt(),
                          header == u"SQ Code" && import_code_mode
                              ? import_code_mode->currentData().toString()
                              : QString()});
    }
    const QString key =
        place.talkgroups ? QStringLiteral("Talkgroup") : QStringLiteral("Frequency");
    const bool has_key = std::any_of(fields.begin(), fields.end(), [&](const MapperField& f) {
        return f.header == key && f.column > 0;
    });
    if (!has_key) {
        SSTab2->setCurrentIndex(kImportTab);
        msg_box(QStringLiteral("Please choose the column that holds the ") +
                (place.talkgroups ? QStringLiteral("talkgroups") : QStringLiteral("frequencies")) +
                QStringLiteral(" on the tab \"Import Into Department:\" first."));
        return;
    }
    const std::vector<EnteredRow> rows = mapper_rows(grid(), fields);
    if (!place.grid && department_column > 0) {
        import_by_department(rows, department_column, place.talkgroups);
        return;
    }
    if (!place.grid) {
        place.grid = new_department_grid(list_, shell_, editors_, grid_);
        if (!place.grid) return;  // the department command has said why
        // Making the department also selected it, so asking again gives the caption with its name.
        // The rest of the old place still holds and is kept.
        place = {place.grid, place.system, place.talkgroups,
                 import_place(list_, shell_, grid_).caption};
    }
    FlexGrid& target = *place.grid;
    const RowsEntered entered = enter_into(target, rows);
    msg_box(mapper_import_message(entered, place.talkgroups, place.caption));
    // After a new department was made the selection is a different one, so the target line and the
    // fields are brought up to date.
    refresh_import_fields();
}

// Rows are added below the last filled one, so what the department already holds is not
// overwritten. If no row was taken, nothing is marked as changed and the list does not ask to be
// saved on account of this import.
RowsEntered frm_csvimport::enter_into(FlexGrid& target, const std::vector<EnteredRow>& rows) {
    const RowsEntered entered = enter_rows(target, first_free_row(target), rows, list_.settings);
    if (entered.rows > 0) {
        g_band_rows_with(shell_, grid_, &target, true, false);
        mark_current_system_changed(list_);
        list_.settings.unsaved_changes = 1;
    }
    return entered;
}

void frm_csvimport::import_by_department(const std::vector<EnteredRow>& rows, int column,
                                         bool talkgroups) {
    RowsEntered all;
    int made = 0;
    for (const auto& [name, department_rows] : rows_by_department(grid(), rows, column)) {
        // From the second name on, the browser shows the department made before and no longer the
        // system. This still works because new_department_grid goes by current_system and not by
        // the label.
        FlexGrid* target = new_department_grid(list_, shell_, editors_, grid_, name);
        // Departments made before the failure stay, and the message below counts just those. The
        // names that follow are not tried.
        if (!target) break;  // the department command has said why
        ++made;
        const RowsEntered entered = enter_into(*target, department_rows);
        all.rows += entered.rows;
        all.not_kept += entered.not_kept;
    }
    msg_box(mapper_import_message(
        all, talkgroups,
        made == 1 ? QStringLiteral("1 new department of the selected system")
                  : QStringLiteral("%1 new departments of the selected system").arg(made)));
    refresh_import_fields();
}
