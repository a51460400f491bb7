#pragma once
// The CSV Mapper: a tool window that opens a comma-separated or other text file into a grid,
// keeps the lines that pass the chosen filters, guesses the columns' types, lets the user
// clean and edit the cells, and saves the grid as a CSV file.

#include <QMainWindow>
#include <array>

#include "platform/flex_grid.h"
#include "transfer/csv_mapper.h"
#include "transfer/mapper_import.h"
#include "transfer_ui/transfer_session.h"

class FlexGridView;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class QVBoxLayout;
class QLabel;
class SettingsStore;

class frm_csvimport : public QMainWindow {
    Q_OBJECT
  public:
    // The rows are imported into the department of the list that the shell's browser
    // selection names: the grid engine's current grid, or a new department the editors make.
    explicit frm_csvimport(const TransferSessions& s, QWidget* parent = nullptr);
    ~frm_csvimport() override;

    FlexGridView* trunkgrid = nullptr;
    FlexGrid tempgrid;
    std::array<QComboBox*, kMapperTypeColumns> Combo4{};
    std::array<QCheckBox*, 5> Check1{};
    QComboBox* Combo1 = nullptr;
    QLineEdit* Text1 = nullptr;
    std::array<QRadioButton*, 3> Option5{};
    QLineEdit* Text10 = nullptr;
    QLineEdit* Text11 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command3 = nullptr;
    // The import tab: where the rows go, and the column each department field is taken from.
    QLabel* import_target = nullptr;
    std::vector<std::pair<QString, QComboBox*>> import_fields;
    QComboBox* import_code_mode = nullptr;  // the kind the SQ Code column's texts are read as
    QPushButton* cmd_import = nullptr;
    QLineEdit* Text7 = nullptr;  // the in-cell editor
    QTabWidget* SSTab2 = nullptr;
    // SSTab2's tabs: the file options, the cell filters, the import into a department.
    static constexpr int kImportTab = 2;
    QMenu* ppop = nullptr;
    QTimer* Timer1 = nullptr;
    int sort_toggle = 0;
    // The line limit of Open; the window keeps the documented one.
    int line_limit = kMapperLineLimit;

    FlexGrid& grid();
    // The line filters as the tab's controls hold them.
    MapperFilters filters() const;

    void fil_new_Click();   // File "New": an empty grid
    void mnu_open_Click();  // File "Open": a file chosen and read into the grid
    // Reads the file at path into the grid, as Open does after its dialog.
    void open_file(const QString& path);
    void Command6_Click();  // New From Clipboard
    void mnu_csv_Click();   // Save As CSV
    // File "Import Into Department": the rows into the department open in the main window's
    // editor, or into a new department of the system selected there.
    void mnu_import_Click();
    // The import tab's fields for the department the rows would go to, each column list
    // showing every column by its first value, the column chosen before or the one its type
    // names selected.
    void refresh_import_fields();
    // The column types the header row shows.
    MapperTypes column_types() const;
    void Command1_Click();  // Add Column
    void Command2_Click();  // Remove Empty Lines
    void Command3_Click();  // Apply
    void copy_selection();
    void cut_selection();
    void paste_clipboard();
    void select_all_cells();
    void delete_cells();
    void remove_selected_rows();
    void Fill_down();
    void trunkgrid_DblClick();  // a double click edits the cell in place
    void commit_editor();
    void statbar();
    QString status_panel(int panel) const;
    // Runs a menu entry of the window by its caption; false when there is none.
    bool run_menu(const QString& caption);

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ListSession& list_;
    ShellState& shell_;
    SettingsStore& settings_;  // the window's placement
    const GridState& grid_;
    EditorSessions editors_;

    void build_menus();
    void build_column_bar(QWidget* central, QVBoxLayout* layout);
    void build_trunk_grid(QWidget* central, QVBoxLayout* layout);
    void restore_placement();
    QWidget* build_filter_tab();
    QWidget* build_cell_tab();
    QWidget* build_import_tab();
    void set_types(const std::array<int, kMapperTypeColumns>& types);
    // The rows entered below the last filled row of target, the system marked changed.
    RowsEntered enter_into(FlexGrid& target, const std::vector<EnteredRow>& rows);
    // The rows into new departments of the selected system, one for each name the column of
    // the grid gives them, each named so; one report for all.
    void import_by_department(const std::vector<EnteredRow>& rows, int column, bool talkgroups);
    void cleardata();
    void align_combos();

    // Follows the grid's selection for the status bar.
    class SelectionWatch final : public FlexGridListener {
      public:
        explicit SelectionWatch(frm_csvimport& w) : w_(w) {}
        void flex_cells_changed(const FlexRange&) override {}
        void flex_shape_changed() override {}
        void flex_measures_changed() override {}
        void flex_cursor_changed() override { w_.statbar(); }
        void flex_redraw_changed(bool) override {}
        void flex_visible_changed(bool) override {}
        void flex_refresh() override {}

      private:
        frm_csvimport& w_;
    };

    std::array<QLabel*, 7> panels_{};
    QGridLayout* import_grid_ = nullptr;
    // The columns the user chose on the import tab, by field; a new grid forgets them.
    QHash<QString, int> chosen_columns_;
    std::optional<QString> chosen_code_mode_;
    QHash<QString, QAction*> actions_;
    SelectionWatch selection_watch_{*this};
};

// Registers the window by its name; the one window opened is kept in ts.csv_mapper.
void install_csv_mapper(const TransferSessions& ts);
