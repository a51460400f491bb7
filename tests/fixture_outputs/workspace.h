#pragma once
// A fresh program state for each fixture: the program-wide values reset, and a list document
// of the walk's own whose data and session folders are empty folders of the scratch folder.
// The program's model functions are given its parts as the windows give them theirs.

#include <QString>
#include <QStringList>
#include <memory>

#include "core/list_settings.h"
#include "listfiles/list_document.h"
#include "listfiles/list_file_sink.h"
#include "listfiles/list_file_state.h"
#include "outputs.h"
#include "rr/client/rr_session.h"
#include "store/list_tables.h"
#include "store/store_state.h"

// Keeps the status, panel and caption texts of the list-file operations in the record.
class RecordingSink final : public ListFileSink {
  public:
    explicit RecordingSink(Outputs& out) : out_(out) {}
    void show_status(const QString& t) override { out_.field(QStringLiteral("status"), t); }
    void show_panel(const QString& t) override { out_.field(QStringLiteral("panel"), t); }
    void show_caption(const QString& t) override { out_.field(QStringLiteral("caption"), t); }

  private:
    Outputs& out_;
};

struct Workspace {
    Workspace(const WalkFolders& folders, Outputs& out);

    QString data_folder, temp_folder;
    std::unique_ptr<ListSettings> program = std::make_unique<ListSettings>();
    std::unique_ptr<StoreState> store = std::make_unique<StoreState>();
    std::unique_ptr<ListTables> lists = std::make_unique<ListTables>();
    std::unique_ptr<ListFileState> files = std::make_unique<ListFileState>();
    // The web service's session of the fixture: its replies are read into it.
    std::unique_ptr<RrSession> rr = std::make_unique<RrSession>();
    RecordingSink sink;
    // The settings file the backend was pointed at for the walk.
    BackendSettingsStore settings;

    ListDocument doc() { return {*program, *store, *lists, *files}; }
};

// The store's nodes in store order, each with its record, then the department files of the
// session folder.
void store_outputs(Workspace& w, Outputs& out);
// The entry of a list as its settings file holds it.
void list_entry_outputs(const Workspace& w, int list, Outputs& out);
// The store written as a list file of list (0: every system) at path, with what the write said.
void written_list_outputs(Workspace& w, const QString& path, int list, Outputs& out);

// The paths the file dialogs of the walk's commands choose, in order.
void queue_dialog_paths(const QStringList& paths);
