#pragma once
// The hit log behind a virtual-control window's log grid: 1001 rows of 16 text cells (the
// columns LogColumn names), row 0
// standing for the grid's header row, rows 1 to 1000 the hits with the newest on top. The grid
// is a view over this table; every change tells the rows it touched, so the view redraws those
// rows and nothing else.

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "vc/log/log_policy.h"

class SettingsStore;

class LogTable : public QObject {
    Q_OBJECT
  public:
    static constexpr int kRows = 1001;  // rows 0 to 1000
    static constexpr int kCols = int(LogColumn::kLastKept) + 1;
    static constexpr int kLastRow = 1000;
    static constexpr int kNotFound = 1001;
    // log_columns: the grid view's last column, the view's number of LogColumn::kLastShown.
    static constexpr int log_columns = log_view_column(LogColumn::kLastShown);

    explicit LogTable(const VcLogPolicy& policy, QObject* parent = nullptr);
    // A table of rows 1 to last_row only (1 to kLastRow), as the program's would be for a file
    // too short to reach past them: a fuzzer's input of a few KB fills a few hundred rows at
    // most, and reading, writing and comparing the rest for every input took most of its time.
    LogTable(const VcLogPolicy& policy, int last_row);

    const VcLogPolicy& policy() const { return policy_; }
    // The last row: kLastRow in the program.
    int last_row() const { return last_row_; }
    const QString& cell(int row, LogColumn col) const;
    // Writes one cell of rows 1 to 1000 (the hit logger's refresh of a found row).
    void set_cell(int row, LogColumn col, const QString& text);
    // The cells of a row from kType to kLastShown.
    QStringList row_cells(int row) const;

    // Rows 1 to 999 move one row down; row 1000's hit is lost and row 1 keeps its cells.
    void shift_log_rows();
    // A new top row from a comma-separated line: fields 0 to 15 into columns 0 to 15, fields
    // after the sixteenth dropped; cells the line does not reach keep what the shift left.
    void add_log_line(const QString& line);
    // Row found_row (1 to 1000) to the top, the rows above it one row down.
    void move_log_row_top(int found_row);
    // Rows 1 to 1000, columns kType to kLastShown, emptied.
    void clear_log_rows();

    // The next hit count of a hit without a frequency, or -1 (the empty result) when no LOG
    // row has this talkgroup and tag; found_row is then kNotFound.
    long long gethitcount(const QString& talkgroup, const QString& tag, int& found_row) const;
    // The same for a hit with a frequency; a row whose subtone cell is not empty must also
    // match the subtone text.
    long long gethitcountfa(const QString& frequency, const QString& tag, const QString& subtone,
                            int& found_row) const;

  Q_SIGNALS:
    // Rows first to last (1 to 1000) changed.
    void rows_changed(int first, int last);

  private:
    class LogRow {
      public:
        const QString& operator[](LogColumn c) const { return cells_[size_t(c)]; }
        QString& operator[](LogColumn c) { return cells_[size_t(c)]; }

      private:
        std::array<QString, kCols> cells_;
    };
    static bool holds(LogColumn c) { return int(c) >= 0 && int(c) < kCols; }

    const VcLogPolicy& policy_;
    int last_row_ = kLastRow;
    std::vector<LogRow> cells_;
};

// "Copy To Clipboard": the cells of rows top to bottom and columns left to right, cells joined
// by TAB and rows by CR; "" when the block holds no text (the clipboard is then left alone).
QString log_copy_text(const LogTable& table, int top, int left, int bottom, int right);

// The grid file (the work folder's "loggridsds.ini" or "loggrid.ini"): a line of fifteen
// quoted cells for each row, 1000 in the program. A quote inside a cell is written doubled.
QByteArray grid_file_bytes(const LogTable& table);
// Fills rows 1 to last_row(), columns kType to kLastShown, from the file's bytes; what the file
// does not hold (a short or damaged file) stays empty. Cells past the last row are not read.
void read_grid_file_bytes(LogTable& table, QByteArrayView bytes);

// open_grid: false (the table unchanged) when the file cannot be read.
bool open_grid(LogTable& table, const QString& path);
// save_grid: written aside and put in place, so a failed write keeps the old file.
bool save_grid(const LogTable& table, const QString& path);

// The column widths of the grid's set-up, by column 0 to 14, from the window's settings.
std::array<int, 15> log_column_widths(const VcLogPolicy& policy, const SettingsStore& store);
// Stores the widths of columns 1 to 14.
void save_log_column_widths(const VcLogPolicy& policy, const std::array<int, 15>& widths,
                            SettingsStore& store);
