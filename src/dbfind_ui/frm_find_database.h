#pragma once
// "Find in Database": one search box over every channel and talkgroup of the card's Sentinel
// database, by frequency, talkgroup, name or place. The index opens in the background the
// first time the window shows, with a progress bar and Cancel; the window stays usable
// meanwhile and a search asked for then runs once the index is there. The results import into
// the loaded data as the system importer's systems do.

#include <QDialog>
#include <QPointer>
#include <QString>
#include <atomic>
#include <memory>
#include <optional>

#include "dbfind/database_search.h"

class DatabaseResultsFilter;
class DatabaseResultsModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QThread;
class QTimer;
class QVBoxLayout;
class SettingsStore;
struct ListSession;
struct ShellState;

class frm_find_database : public QDialog {
    Q_OBJECT
  public:
    frm_find_database(ListSession& list, ShellState& shell, const SettingsStore& settings,
                      QWidget* parent = nullptr);
    ~frm_find_database() override;

    // Shows a query of kind typed as the user would type it, and runs it (once the index is
    // there).
    void find(DatabaseQuery::Kind kind, const QString& typed);
    // Runs the query the boxes hold; told when it cannot be read.
    void run_query();
    // "Import Selected": the selected rows into the loaded data.
    void import_selected();

    // Whether the index is open (built or read), and the index itself.
    bool index_ready() const { return index_.has_value(); }
    bool index_building() const { return thread_ != nullptr; }
    const std::optional<DatabaseIndex>& index() const { return index_; }
    DatabaseResultsModel& results() { return *model_; }

    QComboBox* kind_box = nullptr;
    QLabel* search_label = nullptr;  // what the box takes, by the kind chosen
    QLineEdit* search_box = nullptr;
    QLabel* tolerance_label = nullptr;
    QLineEdit* tolerance_box = nullptr;
    QCheckBox* near_box = nullptr;
    QLabel* radius_label = nullptr;
    QLineEdit* radius_box = nullptr;
    QPushButton* find_button = nullptr;
    QComboBox* state_filter = nullptr;
    QComboBox* service_filter = nullptr;
    QTableView* table = nullptr;
    QLabel* status_label = nullptr;   // how many were found, or why not
    QLabel* skipped_label = nullptr;  // the state files left out of the index
    QProgressBar* progress = nullptr;
    QPushButton* cancel_button = nullptr;
    QPushButton* import_button = nullptr;
    QPushButton* close_button = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    struct Build;
    void make_query_rows(QVBoxLayout* outer);
    void make_results(QVBoxLayout* outer);
    void make_buttons(QVBoxLayout* outer);
    void open_index();
    void poll_build();
    void build_finished();
    void cancel_build();
    void kind_changed();
    void fill_filters();
    void apply_filters();
    void show_hits(std::vector<DatabaseHit> hits, int limit);
    // The query of the boxes as the model reads it; told and nullopt when it cannot be read.
    std::optional<DatabaseQuery> read_query();

    ListSession& list_;
    ShellState& shell_;
    const SettingsStore& settings_;
    DatabaseResultsModel* model_ = nullptr;
    DatabaseResultsFilter* filter_ = nullptr;
    std::optional<DatabaseIndex> index_;
    std::shared_ptr<Build> build_;
    QThread* thread_ = nullptr;
    QTimer* poll_ = nullptr;
    bool query_waiting_ = false;  // a search asked for while the index was being built
    bool busy_ = false;           // importing
};
