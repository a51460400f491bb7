#pragma once
// The printer as the listings speak to it: lengths in twips, an origin, a font by name and
// size, lines of text items at character-column tab stops, rules and page breaks. The page
// handling lives here; a concrete printer only opens pages and puts text and lines at
// absolute places, so the recording printer of the tests paginates as the real one does.

#include <QList>
#include <QString>

struct PrintItem {
    int tab = 0;  // 1-based character column; 0: where the line stands
    QString text;
    // The character columns the text may fill; 0: up to the paper's edge. Nothing of it is
    // drawn beyond them, so a text too long for them cannot run into the next item.
    int width = 0;
};

class PrintDevice {
  public:
    virtual ~PrintDevice() = default;

    void set_origin(int x, int y);
    void set_font(const QString& name, double points);
    // Makes the font smaller, when needed, until a line of columns characters fits in width
    // twips.
    void fit_font(int columns, int width);
    QString font_name() const { return font_name_; }
    double font_size() const { return font_size_; }
    int current_x() const { return x_; }
    void set_current_x(int x) { x_ = x; }
    int current_y() const { return y_; }
    void set_current_y(int y) { y_ = y; }
    // The printable area, in twips.
    virtual int page_width() const = 0;
    virtual int page_height() const = 0;

    // Each returns false when the printer could not start the document or a page; error_text
    // then says why.
    bool print_line(const QList<PrintItem>& items);
    bool print_empty_line();
    // Starts a new page when the next lines lines would not fit on the rest of this one but
    // would on a fresh one, so a block of them is not split between two sheets.
    bool keep_together(int lines);
    bool draw_line(int x1, int y1, int x2, int y2);
    // Marks a page break. The next page opens with the next output, so a break right before
    // the end of the document leaves no blank sheet.
    void new_page();
    // Ends the document; false when it could not be finished.
    bool end_document();
    // Drops the document after a failure.
    void abort_document();
    bool document_open() const { return open_; }
    virtual QString error_text() const = 0;

  protected:
    // Width of one character column and height of one line in the current font, in twips.
    virtual int char_width() const = 0;
    virtual int line_height() const = 0;
    virtual bool open_document() = 0;
    virtual bool open_page() = 0;
    // At absolute page places (the origin already added), in twips; y is the line's top.
    // width > 0: the text is clipped to that many twips from x.
    virtual void put_text(int x, int y, const QString& text, int width) = 0;
    virtual void put_line(int x1, int y1, int x2, int y2) = 0;
    virtual bool close_document() = 0;
    virtual void drop_document() = 0;

  private:
    bool ensure_page();

    int origin_x_ = 0;
    int origin_y_ = 0;
    QString font_name_;
    double font_size_ = 9;
    int x_ = 0;
    int y_ = 0;
    bool open_ = false;
    bool break_pending_ = false;
};
