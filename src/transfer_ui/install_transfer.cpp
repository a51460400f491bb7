#include "transfer_ui/install_transfer.h"

#include "editors/editor_hooks.h"
#include "listfiles_ui/program_session.h"
#include "store/store_state.h"
#include "transfer/system_text_writer.h"
#include "transfer_ui/frm_csvimport.h"
#include "transfer_ui/transfer_menus.h"
#include "vocabulary_ui/grid_headers.h"

void install_transfer() {
    install_csv_mapper();
    register_transfer_commands();
    editor_hooks().save_qxf_file = [](const QString& path, int system, const SystemTextData& data,
                                      FileWriteError* error) {
        SystemTextSource source{
            data.save_sys_record, data.save_trn_record, data.save_qgl_record, {}};
        for (const auto& [g, grid] : data.departments) source.departments[g] = grid;
        return save_qxf_file(path, system, source, grid_headers(), list_settings(), store(), error);
    };
}
