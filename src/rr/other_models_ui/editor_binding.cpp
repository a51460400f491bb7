/*
 * Gives the other models' builders their access to the open department editor and to the grid
 * verbs. bind_editor_members first sets the verbs as lambdas that pass the shell and grid state
 * along, then adds a pointer to each grid the editor has. current_model_values copies the model's
 * settings and start-up values into one struct, which later changes to either source do not reach.
 */
#include "rr/other_models_ui/editor_binding.h"

#include "core/list_settings.h"
#include "editors/frm_mdi_editor.h"
#include "grid/bulk_fields.h"
#include "grid/grid_columns.h"
#include "grid/grid_rows.h"
#include "grid/grid_sessions.h"
#include "platform_ui/flex_grid_view.h"
#include "shell/shell_state.h"

void bind_editor_members(EditorMembers& members, const GridSessions& s) {
    const ShellState& shell = s.shell;
    // The verbs capture references, so the shell, bulk fields and grid state must outlive every
    // use of members.
    members.verbs.g_get_colnum = [&sh = s.shell](FlexGrid* grid, const QString& header) {
        return g_get_colnum(sh, grid, header);
    };
    members.verbs.g_r_elines = [&sh = s.shell](FlexGrid* grid, int mode) {
        g_r_elines(sh, grid, mode);
    };
    members.verbs.g_apply_bulk_fields = [&fields = s.bulk_fields, &sh = s.shell](
                                            FlexGrid* grid, int kind, int row) {
        g_apply_bulk_fields(fields, sh, grid, kind, row);
    };
    members.verbs.g_band_rows = [&sh = s.shell, &state = s.grid](FlexGrid* grid, bool renumber,
                                                                 bool skip) {
        g_band_rows_with(sh, state, grid, renumber, skip);
    };
    members.verbs.g_first_gol = [&sh = s.shell](FlexGrid* grid, int first_number, int mode) {
        g_first_gol(sh, grid, first_number, mode);
    };
    // Only the bank grids of element 0 exist here; the main window offers nothing, so its own
    // argument-less Command11_Click is never taken for the one the builders call.
    auto* editor = qobject_cast<frm_mdi_editor*>(shell.work_form.data());
    // The cast is null for no form or another kind; the verbs set above then stay, with no grid
    // added.
    if (!editor) return;
    // Each grid keeps its own slot number: with slot 1 empty, slots 0 and 2 still register as 0
    // and 2.
    for (size_t i = 0; i < editor->convgrid.size(); ++i)
        if (editor->convgrid[i])
            members.add_grid(EditorMember::convgrid, int(i), &editor->convgrid[i]->grid());
    for (size_t i = 0; i < editor->trunkgrid.size(); ++i)
        if (editor->trunkgrid[i])
            members.add_grid(EditorMember::trunkgrid, int(i), &editor->trunkgrid[i]->grid());
}

ModelValues current_model_values(const ListSettings& p, const ShellState& sh) {
    ModelValues m;
    m.model_code = p.model_code;
    m.product_variant = sh.product_variant;
    m.tag_width = p.tag_width;
    m.num_chan = p.num_chan;
    m.num_offs = sh.num_offs;
    m.num_banks = sh.num_banks;
    m.channel_limit = sh.channel_limit;
    m.has_mode_am = sh.has_mode_am;
    m.has_mode_nfm = sh.has_mode_nfm;
    m.has_ctcss_mode = sh.has_ctcss_mode;
    m.has_dcs_mode = sh.has_dcs_mode;
    m.dynamic_memory = sh.dynamic_memory;
    m.default_gps = sh.default_gps;
    m.work_folder_copy = sh.work_folder;
    return m;
}
