/*
 * Carries out the department editor's button actions: adding channel rows, running the New and
 * Delete Department menu commands, and moving a department's latitude, longitude and range to and
 * from the location editor and the copied location. Location changes go through the per-department
 * text controls, so the stored values and the visible panel stay in step. Except for the delete,
 * which marks beforehand, the actions that alter data compare the state before and after and mark
 * the current system as changed only if something differs.
 */
#include <QLineEdit>
#include <tuple>

#include "core/csv_fields.h"
#include "editors/editor_state.h"
#include "editors/frm_mdi_editor.h"
#include "editors/location_handover.h"
#include "grid/grid_rows.h"
#include "grid/grid_state.h"
#include "listfiles_ui/program_session.h"
#include "shell/menus.h"
#include "shell/shell_state.h"
#include "shell/store_calls.h"
#include "shell/windows.h"
#include "store/store_state.h"

// --- buttons ---

void frm_mdi_editor::SonicClick1_Click() {
    // The two grid indexes are tested independently and a negative one means no grid of that kind
    // is current. If both are set, each grid gets a row; if neither is, nothing happens and the
    // system stays unmarked.
    const GridState& g = sessions_.grid;
    bool added = false;
    if (g.current_conv_grid >= 0) {
        FlexGrid& grid = convgrid0();
        grid.setRows(grid.Rows() + 1);
        g_band_rows_with(sessions_.shell, sessions_.grid, &grid, true, false);
        added = true;
    }
    if (g.current_trunk_grid >= 0) {
        FlexGrid& grid = trunkgrid0();
        grid.setRows(grid.Rows() + 1);
        g_band_rows_with(sessions_.shell, sessions_.grid, &grid, true, false);
        grid.setRedraw(true);
        added = true;
    }
    if (added) mark_current_system_changed(sessions_.list);
}

void frm_mdi_editor::SonicClick2_Click() {
    // The menu command reports no result, so the node count tells whether a department was really
    // added. With 40 nodes before and 40 after, the command added nothing and the system is not
    // marked.
    const int before = sessions_.list.store.tv_data.count();
    const QString menu = QStringLiteral("mnu_add1");
    const QString item = QStringLiteral("New Department");
    run_command(sessions_.commands, sessions_.shell, menu, item, menu_index(menu, item));
    if (sessions_.list.store.tv_data.count() > before) mark_current_system_changed(sessions_.list);
}

void frm_mdi_editor::SonicClick3_Click() {
    // The system is marked first: the delete resets the selection afterwards.
    if (sessions_.shell.labels.Label16 == u"GROUP") mark_current_system_changed(sessions_.list);
    const QString menu = QStringLiteral("mnu_ppop_tree");
    const QString item = QStringLiteral("Delete Department");
    run_command(sessions_.commands, sessions_.shell, menu, item, menu_index(menu, item));
}

void frm_mdi_editor::SonicClick4_Click() {
    const int group = sessions_.list.settings.current_group;
    // Null when the current group has no control set, for instance when no department is selected;
    // there is then no location to edit.
    const DepartmentValues* v = values(group);
    if (!v) return;
    EditorState& e = sessions_.family.state;
    e.gps_target_form = this;
    // The location editor works in decimal degrees, as the department keeps them.
    const QString before = v->latitude + u',' + v->longitude + u',' + v->range;
    // These three boxes carry the location both ways: they are filled before the window opens and
    // read again after show_window returns.
    lat_text->setText(v->latitude);
    long_text->setText(v->longitude);
    range->setText(v->range);
    if (!show_window(sessions_.windows, QStringLiteral("frm_gps"), true)) return;
    if (e.gps_cancelled) return;
    const std::tuple<QLineEdit*, QString DepartmentValues::*, PositionField> back[] = {
        {lat_text, &DepartmentValues::latitude, PositionField::Latitude},
        {long_text, &DepartmentValues::longitude, PositionField::Longitude},
        {range, &DepartmentValues::range, PositionField::Range}};
    // Each field is judged by itself. A text that pasted_position rejects leaves the department's
    // old value in place, while the other fields are still taken over.
    for (const auto& [box, field, kind] : back)
        if (const auto p = pasted_position(single_line_text(box->text()), kind))
            panel_->text_box(group, field).setText(*p);
    e.gps_cancelled = false;
    // v points at the live values, so this reads what the setters just stored. Going from
    // "40.5,-80.1,5" to "40.5,-80.1,7" marks the system; confirming the window without a change
    // does not.
    if (v->latitude + u',' + v->longitude + u',' + v->range != before)
        mark_current_system_changed(sessions_.list);
}

void frm_mdi_editor::SonicClick5_Click() {
    const int group = sessions_.list.settings.current_group;
    DepartmentValues* v = values(group);
    if (!v) return;
    const EditorState& e = sessions_.family.state;
    const QString before = v->latitude + u',' + v->longitude + u',' + v->range;
    // The copied texts pass the same check as typed ones, so an empty or unusable part of the
    // copied location leaves that field of the department alone.
    if (const auto lat = pasted_position(e.gps_clip_lat, PositionField::Latitude))
        txt_lat(group).setText(*lat);
    if (const auto lon = pasted_position(e.gps_clip_long, PositionField::Longitude))
        txt_long(group).setText(*lon);
    if (const auto r = pasted_position(e.gps_clip_range, PositionField::Range))
        txt_range(group).setText(*r);
    if (v->latitude + u',' + v->longitude + u',' + v->range != before)
        mark_current_system_changed(sessions_.list);
}

void frm_mdi_editor::SonicClick6_Click() {
    Command4_Click();
}

// Index 0 acts as a double click on the label of the current department, index 1 opens the lookup
// window; any other index does nothing.
void frm_mdi_editor::SonicClick7_Click(int index) {
    if (index == 0)
        grp_label_DblClick(sessions_.list.settings.current_group);
    else if (index == 1)
        show_window(sessions_.windows, QStringLiteral("frm_gpslookup"), false);
}
