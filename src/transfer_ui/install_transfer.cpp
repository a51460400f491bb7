/*
 * Hands the sessions to the mapper and the menu commands, and gives the editors' save hook a
 * writer that turns a system's records and department grids into one source.
 */
#include "transfer_ui/install_transfer.h"

#include "editors/editor_hooks.h"
#include "editors/editor_sessions.h"
#include "listfiles/list_session.h"
#include "transfer/system_text_writer.h"
#include "transfer_ui/frm_csvimport.h"
#include "transfer_ui/transfer_menus.h"

void install_transfer(const TransferSessions& ts) {
    install_csv_mapper(ts);
    register_transfer_commands(ts);
    // The lambda copies ts, but its references still lead to the caller's sessions, which must
    // outlive the hook.
    ts.editors.family.hooks.save_qxf_file =
        [ts](const QString& path, int system, const SystemTextData& data, FileWriteError* error) {
            SystemTextSource source{
                data.save_sys_record, data.save_trn_record, data.save_qgl_record, {}};
            for (const auto& [g, grid] : data.departments) source.departments[g] = grid;
            return save_qxf_file(path, system, source, ts.grid_headers, ts.list.settings,
                                 ts.list.store, error);
        };
}
