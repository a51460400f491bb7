#pragma once
// The flexible grid: a table of text cells with a cursor, a rectangular selection and column
// and row measures in twips. It is a plain model: the program's hidden record and scratch grids
// are a FlexGrid alone, and FlexGridView shows one on screen.
//
// Naming: the grid's own properties keep their program names, read as P() and written as
// setP(...) (Rows()/setRows(n), TextMatrix(r, c)/setTextMatrix(r, c, text)); write-only
// properties have only the setter (setSort). The grid's methods keep their names (Clear,
// Refresh). Additions of our own are lower_snake_case (set_cursor, add_listener).
//
// Row 0 and column 0 are ordinary, addressable cells; FixedRows and FixedCols only say how
// many of the first rows and columns a view shows as headers. A setter given a row or column
// outside the grid refuses it, returns false and changes nothing.

#include <QColor>
#include <QString>
#include <functional>
#include <vector>

enum FlexFillStyle : int { kFlexFillSingle = 0, kFlexFillRepeat = 1 };

enum FlexAlignment : int {
    kFlexAlignLeftTop = 0,
    kFlexAlignLeftCenter = 1,
    kFlexAlignLeftBottom = 2,
    kFlexAlignCenterTop = 3,
    kFlexAlignCenterCenter = 4,
    kFlexAlignCenterBottom = 5,
    kFlexAlignRightTop = 6,
    kFlexAlignRightCenter = 7,
    kFlexAlignRightBottom = 8,
    kFlexAlignGeneral = 9,  // text left, numbers right, both centred vertically
};

enum FlexSortOrder : int {
    kFlexSortNone = 0,
    kFlexSortGenericAscending = 1,  // numerically when both cells are numbers, else as text
    kFlexSortGenericDescending = 2,
    kFlexSortNumericAscending = 3,
    kFlexSortNumericDescending = 4,
    kFlexSortStringNoCaseAscending = 5,
    kFlexSortStringNoCaseDescending = 6,
    kFlexSortStringAscending = 7,
    kFlexSortStringDescending = 8,
};

// Rows top..bottom and columns left..right, both ends included.
struct FlexRange {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    bool operator==(const FlexRange&) const = default;
};

// What a view needs to hear. Every call comes after the change.
class FlexGridListener {
  public:
    virtual ~FlexGridListener() = default;
    virtual void flex_cells_changed(const FlexRange& cells) = 0;
    // Row or column count, fixed counts, or many cells at once (Clear, Sort).
    virtual void flex_shape_changed() = 0;
    virtual void flex_measures_changed() = 0;  // widths, heights, alignment
    virtual void flex_cursor_changed() = 0;    // cursor or selection
    virtual void flex_redraw_changed(bool on) = 0;
    virtual void flex_visible_changed(bool on) = 0;
    virtual void flex_refresh() = 0;
};

class FlexGrid {
  public:
    static constexpr int kDefaultColWidth = 960;   // twips
    static constexpr int kDefaultRowHeight = 285;  // twips

    // Two rows and two columns, one of each fixed, the cursor on cell (1, 1).
    FlexGrid();
    FlexGrid(const FlexGrid&) = delete;
    FlexGrid& operator=(const FlexGrid&) = delete;

    // Lowering drops rows at the bottom (columns at the right), raising adds empty ones; the
    // other cells keep their text. A cursor or selection corner beyond the new end moves to
    // the last row (column); a cursor moved that way raises enter-cell. The fixed count
    // shrinks with the grid. Negative counts are refused.
    int Rows() const { return static_cast<int>(cells_.size()); }
    bool setRows(int n);
    int Cols() const { return cols_; }
    bool setCols(int n);
    int FixedRows() const { return fixed_rows_; }
    bool setFixedRows(int n);  // 0 to Rows
    int FixedCols() const { return fixed_cols_; }
    bool setFixedCols(int n);  // 0 to Cols

    // Setting Row or Col moves the cursor and collapses the selection onto it; enter-cell is
    // raised when the cursor cell changes.
    int Row() const { return row_; }
    bool setRow(int r);
    int Col() const { return col_; }
    bool setCol(int c);
    // The far corner of the selection; it may lie above or left of the cursor.
    int RowSel() const { return row_sel_; }
    bool setRowSel(int r);
    int ColSel() const { return col_sel_; }
    bool setColSel(int c);

    FlexFillStyle FillStyle() const { return fill_style_; }
    void setFillStyle(FlexFillStyle style) { fill_style_ = style; }

    // The cursor cell; while FillStyle is repeat, a write fills every selected cell.
    QString Text() const { return TextMatrix(row_, col_); }
    void setText(const QString& text);

    // The selected block: cells joined by TAB, rows by CR. A write fills the selection from
    // its top-left cell; text beyond the selection is ignored and selected cells beyond the
    // text keep theirs.
    QString Clip() const;
    void setClip(const QString& text);

    // The cursor cell's back colour; a write colours the selection while FillStyle is repeat.
    // An invalid colour is the view's own background.
    QColor CellBackColor() const { return cell_back_color(row_, col_); }
    void setCellBackColor(const QColor& color);
    QColor BackColorFixed() const { return back_color_fixed_; }
    void setBackColorFixed(const QColor& color);

    // "" outside the grid.
    QString TextMatrix(int r, int c) const;
    bool setTextMatrix(int r, int c, const QString& text);

    // Twips; 0 hides the column (row). A negative width gives the default back.
    int ColWidth(int c) const;
    bool setColWidth(int c, int twips);
    int RowHeight(int r) const;
    bool setRowHeight(int r, int twips);
    FlexAlignment ColAlignment(int c) const;
    bool setColAlignment(int c, FlexAlignment alignment);

    // Drawing on/off: a view shows no change while it is off and catches up when it is on.
    bool Redraw() const { return redraw_; }
    void setRedraw(bool on);
    bool Visible() const { return visible_; }
    void setVisible(bool on);
    QString Tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    // Sorts rows Row to RowSel (every non-fixed row when the two are equal) by the columns Col
    // to ColSel, the left one first. Rows move whole, cell colours included; equal rows keep
    // their order. The cursor and selection stay where they are.
    void setSort(FlexSortOrder order);

    // Empties every cell, fixed cells included, and drops cell colours; keeps the shape, the
    // measures and the cursor.
    void Clear();
    void Refresh();

    // --- additions of our own ---

    // Moves the cursor to (r, c) and collapses the selection onto it as one move: leave-cell
    // and enter-cell are raised at most once. Refused outside the grid.
    bool set_cursor(int r, int c);
    // The selection rectangle between the cursor and the far corner.
    FlexRange selection() const;
    QColor cell_back_color(int r, int c) const;
    bool set_cell_back_color(int r, int c, const QColor& color);
    bool contains(int r, int c) const { return r >= 0 && r < Rows() && c >= 0 && c < cols_; }
    // A width the user gave the column (dragged in a view, or kept from an earlier run): the
    // program's own fitting of widths leaves such a column as it is. Setting ColWidth by code
    // does not change it.
    bool col_width_by_user(int c) const;
    bool set_col_width_by_user(int c, bool by_user);

    // A cell's kind: a number the grid's owner gives the kind of value the cell's text is (a
    // squelch code's kind), 0 for none. Writing another text into the cell by any other call
    // drops it, so a kind never stays with a text it was not given for; a sort moves it with
    // its row, and Clear drops it.
    int cell_kind(int r, int c) const;
    bool set_typed_text(int r, int c, const QString& text, int kind);
    // Cell (to_r, to_c) takes the text and kind of cell (from_r, from_c), of this grid or of
    // another.
    bool copy_cell(const FlexGrid& from, int from_r, int from_c, int to_r, int to_c);

    // What a view shows over a cell beyond its text: a back colour in place of the cell's own
    // and a tip, given by the grid's owner from the cell's row as it stands (a code its row's
    // mode does not take). A view asks again for a whole row when any cell of it changed.
    struct CellNote {
        QColor back;
        QString tip;
    };
    void set_cell_notes(std::function<CellNote(int r, int c)> notes) { notes_ = std::move(notes); }
    bool has_cell_notes() const { return bool(notes_); }
    CellNote cell_note(int r, int c) const;

    // Raised after the cursor cell changed, by code or by the user (leave-cell just before).
    void set_enter_cell_handler(std::function<void()> handler) { enter_cell_ = std::move(handler); }
    void set_leave_cell_handler(std::function<void()> handler) { leave_cell_ = std::move(handler); }

    void add_listener(FlexGridListener* listener);
    void remove_listener(FlexGridListener* listener);

  private:
    struct Cell {
        QString text;
        QColor back;
        int kind = 0;
        void set(const QString& t) {
            if (t != text) kind = 0;
            text = t;
        }
    };
    using RowCells = std::vector<Cell>;

    bool move_cursor(int r, int c);
    void fill_selection(const std::function<void(Cell&)>& apply);
    template <typename F>
    void notify(F&& f);

    std::vector<RowCells> cells_;
    int cols_ = 0;
    std::vector<int> col_widths_;
    std::vector<char> col_widths_by_user_;
    std::vector<FlexAlignment> col_alignments_;
    std::vector<int> row_heights_;
    int fixed_rows_ = 1;
    int fixed_cols_ = 1;
    int row_ = 1;
    int col_ = 1;
    int row_sel_ = 1;
    int col_sel_ = 1;
    FlexFillStyle fill_style_ = kFlexFillSingle;
    QColor back_color_fixed_;
    bool redraw_ = true;
    bool visible_ = true;
    QString tag_;
    std::function<void()> enter_cell_;
    std::function<void()> leave_cell_;
    std::function<CellNote(int r, int c)> notes_;
    std::vector<FlexGridListener*> listeners_;
};
