#pragma once
// The fixtures of the format tests. The tests of the readers and writers own a document with a
// session folder and read back its records and the lines of its departments' channel files;
// the tests that drive the windows use the program-wide state with a session folder.

#include <QStringList>

#include "core/csv_fields.h"
#include "listfiles_ui/program_session.h"
#include "platform/ansi_codec.h"
#include "store/channel_files.h"
#include "store/node_primitives.h"
#include "store/store_state.h"
#include "support/document_test.h"
#include "support/test_env.h"
#include "support/test_sessions.h"
#include "vocabulary/grid_layouts.h"

// The files a format test reads: the fixtures of tests/data/transfer and files of given bytes,
// in the test's folder.
template <typename Base>
class TransferFiles : public Base {
  protected:
    // The fixture of tests/data/transfer copied into the test's folder.
    QString fixture(const QString& name) {
        return copy_fixture(QStringLiteral("transfer/") + name,
                            this->tmp_path(QStringLiteral("in")));
    }
    // A file of the given bytes in the test's folder.
    QString file_with(const QString& name, const QByteArray& bytes) {
        const QString path = this->tmp_path(QStringLiteral("in/") + name);
        write_bytes(path, bytes);
        return path;
    }
};

// A document of the test's own with a session folder, and grid headers of its own for the
// department records.
class FormatsDocumentTest : public TransferFiles<DocumentTest> {
  protected:
    void SetUp() override {
        DocumentTest::SetUp();
        use_session_folder();
        load_grid_headers(headers);
        doc.settings.options[Option::DefaultServiceType] = QStringLiteral("Fire Dispatch");
    }
    QString record(const QString& key) const { return get_record(key, doc.store.tv_data); }
    // The lines of a department's channel file; empty when it has none.
    QStringList channel_lines(int system, int group) const {
        const QString path = group_file_path(system, group, doc.settings.temp_folder);
        if (!QFile::exists(path)) return {};
        QStringList lines = decode_ansi(read_bytes(path)).split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }

    GridHeaders headers;
};

// A fresh program with a session folder, for the windows.
class FormatsTest : public TransferFiles<ZormTest> {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        use_session_folder();
        load_grid_headers(grid_headers());
        list_settings().options[Option::DefaultServiceType] = QStringLiteral("Fire Dispatch");
    }
};
