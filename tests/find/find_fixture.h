#pragma once
// Systems, departments and department files to search: the store's tables hold the names, the
// session folder the channel lines.

#include <QString>

#include "listfiles_ui/program_session.h"
#include "store/node_keys.h"
#include "store/store_state.h"
#include "support/test_env.h"

class FindTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        use_session_folder();
    }
    QString temp_file(const QString& name) const { return tmp_path("temp/" + name); }

    void name_system(int s, const QString& name) { store().system_table.edit(s)->name = name; }
    void name_group(int s, int g, const QString& name) {
        store().group_table.set_row(s, g, {.name = name});
    }
    void write_group(int s, int g, const QByteArray& lines) {
        write_bytes(temp_file(group_file_name(s, g)), lines);
    }
    QByteArray group_bytes(int s, int g) const {
        return read_bytes(temp_file(group_file_name(s, g)));
    }
};
