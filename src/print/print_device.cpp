/*
 * Keeps the writing place of a listing in twips below an origin and hands text and rules at
 * absolute places to the concrete printer. Lines and rules first pass ensure_page, which opens the
 * document on the first output and carries out a page break that new_page left pending. A false
 * return leaves the document open, so the caller has to finish with abort_document.
 */
#include "print/print_device.h"

#include <algorithm>

void PrintDevice::set_origin(int x, int y) {
    origin_x_ = x;
    origin_y_ = y;
}

void PrintDevice::set_font(const QString& name, double points) {
    font_name_ = name;
    font_size_ = points;
}

void PrintDevice::fit_font(int columns, int width) {
    constexpr double kSmallestPoints = 1;
    constexpr double kStep = 0.1;
    // At 120 twips a character, 100 columns take 12000; for a width of 9000 a 9 point font drops
    // to 6.75. The size is never raised, and it stops at 1 point even if the line is still too
    // wide.
    if (columns <= 0 || width <= 0 || columns * char_width() <= width) return;
    // The width of a fixed-pitch line follows the size; the steps take up what the rounding
    // of glyph widths leaves over.
    font_size_ = std::max(kSmallestPoints, font_size_ * width / (columns * char_width()));
    while (font_size_ > kSmallestPoints && columns * char_width() > width)
        font_size_ = std::max(kSmallestPoints, font_size_ - kStep);
}

bool PrintDevice::ensure_page() {
    if (!open_) {
        if (!open_document()) return false;
        open_ = true;
        break_pending_ = false;
        return true;
    }
    if (break_pending_) {
        if (!open_page()) return false;
        break_pending_ = false;
        y_ = 0;
    }
    return true;
}

bool PrintDevice::print_line(const QList<PrintItem>& items) {
    if (!ensure_page()) return false;
    // A line that would cross the bottom goes to the top of a new page.
    if (origin_y_ + y_ + line_height() > page_height()) {
        if (!open_page()) return false;
        y_ = 0;
    }
    int x = x_;
    for (const PrintItem& item : items) {
        // Tab 11 at 120 twips a column starts at 1200; without a tab the item follows the text
        // before it.
        if (item.tab > 0) x = (item.tab - 1) * char_width();
        put_text(origin_x_ + x, origin_y_ + y_, item.text,
                 item.width > 0 ? item.width * char_width() : 0);
        x += static_cast<int>(item.text.size()) * char_width();
    }
    x_ = 0;
    y_ += line_height();
    return true;
}

bool PrintDevice::print_empty_line() {
    return print_line({});
}

bool PrintDevice::keep_together(int lines) {
    if (!ensure_page()) return false;
    const int needed = lines * line_height();
    // A block taller than a whole page is left to flow, since a fresh page would not hold it
    // either.
    if (y_ > 0 && origin_y_ + y_ + needed > page_height() && origin_y_ + needed <= page_height()) {
        if (!open_page()) return false;
        y_ = 0;
    }
    return true;
}

bool PrintDevice::draw_line(int x1, int y1, int x2, int y2) {
    if (!ensure_page()) return false;
    put_line(origin_x_ + x1, origin_y_ + y1, origin_x_ + x2, origin_y_ + y2);
    return true;
}

void PrintDevice::new_page() {
    if (open_) break_pending_ = true;
    x_ = 0;
    y_ = 0;
}

bool PrintDevice::end_document() {
    if (!open_) return true;
    // Cleared before closing, so an abort_document after a failed close does not drop the document
    // a second time.
    open_ = false;
    break_pending_ = false;
    return close_document();
}

void PrintDevice::abort_document() {
    if (open_) drop_document();
    open_ = false;
    break_pending_ = false;
}
