/*
 * Implements the page and drawing steps of PrintDevice with a QPrinter and one QPainter that stays
 * active from open_document until the document is closed or dropped. The base class reckons in
 * twips; px and twips convert at the printer's resolution, so layout and drawing agree. Failures
 * are kept in error_ for the caller to show.
 */
#include "print_ui/qt_print_device.h"

#include <QFontMetricsF>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

#include "platform/prompter.h"
#include "print_ui/print_session.h"

namespace {

constexpr double kTwipsPerInch = 1440.0;

bool printer_installed(const PrintState& ps) {
    if (ps.printer_installed) return ps.printer_installed();
    return !QPrinterInfo::availablePrinters().isEmpty();
}

QString ask_pdf_file() {
    FileDialogRequest r;
    r.mode = FileDialogRequest::Mode::Save;
    r.title = QStringLiteral("Print to file");
    r.filters = {{QStringLiteral("PDF Files"), QStringLiteral("*.pdf")}};
    r.default_extension = QStringLiteral("pdf");
    r.must_exist = false;
    return prompter().file_dialog(r);
}

}  // namespace

QtPrintDevice::QtPrintDevice(const QString& pdf_path)
    : printer_(std::make_unique<QPrinter>(QPrinter::ScreenResolution)) {
    if (!pdf_path.isEmpty()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(pdf_path);
    } else if (QPrinterInfo::defaultPrinter().isNull()) {
        // A constructor cannot report failure, so the device is only marked; open_document then
        // refuses and error_ already holds the reason.
        usable_ = false;
        error_ = QStringLiteral("no printer is installed");
    }
}

QtPrintDevice::~QtPrintDevice() {
    // Ends a document still open while the printer it paints on exists.
    if (painter_.isActive()) painter_.end();
}

double QtPrintDevice::px(int twips) const {
    // At 96 dots per inch, 720 twips become 48 pixels.
    return twips * printer_->resolution() / kTwipsPerInch;
}

int QtPrintDevice::twips(double px) const {
    const int res = printer_->resolution();
    // Guards the division against a printer that reports no resolution; the result is then 0.
    return res > 0 ? static_cast<int>(std::lround(px * kTwipsPerInch / res)) : 0;
}

int QtPrintDevice::page_width() const {
    return twips(printer_->pageRect(QPrinter::DevicePixel).width());
}

int QtPrintDevice::page_height() const {
    return twips(printer_->pageRect(QPrinter::DevicePixel).height());
}

QFont QtPrintDevice::current_font() const {
    QFont f(font_name());
    // Qt accepts only sizes above zero, so other values fall back to 9 points.
    f.setPointSizeF(font_size() > 0 ? font_size() : 9);
    return f;
}

int QtPrintDevice::char_width() const {
    // Measured against the printer and not the screen, so columns match what is drawn. The minimum
    // of 1 keeps fit_font from dividing by zero.
    const QFontMetricsF m(current_font(), printer_.get());
    return std::max(1, twips(m.horizontalAdvance(QLatin1Char('M'))));
}

int QtPrintDevice::line_height() const {
    const QFontMetricsF m(current_font(), printer_.get());
    return std::max(1, twips(m.height()));
}

bool QtPrintDevice::open_document() {
    if (!usable_) return false;
    // A successful begin also starts the first page, which is why the base class calls open_page
    // only for later ones.
    if (!painter_.begin(printer_.get())) {
        error_ = QStringLiteral("the printer could not start the document");
        return false;
    }
    return true;
}

bool QtPrintDevice::open_page() {
    if (!printer_->newPage()) {
        error_ = QStringLiteral("the printer could not start a page");
        return false;
    }
    return true;
}

void QtPrintDevice::put_text(int x, int y, const QString& text, int width) {
    if (text.isEmpty()) return;
    painter_.setFont(current_font());
    const QFontMetricsF m(current_font(), printer_.get());
    painter_.setPen(Qt::black);
    if (width <= 0) {
        // Drawing at a point places the baseline there, so the ascent is added to a y that means
        // the line's top. The boxed drawing below takes the top itself.
        painter_.drawText(QPointF(px(x), px(y) + m.ascent()), text);
        return;
    }
    // Drawn in its column's box, which clips it: a glyph wider than the font's columns (one
    // taken from another font) stays out of the next column.
    painter_.drawText(QRectF(px(x), px(y), px(width), m.height()),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

void QtPrintDevice::put_line(int x1, int y1, int x2, int y2) {
    painter_.setPen(Qt::black);
    painter_.drawLine(QPointF(px(x1), px(y1)), QPointF(px(x2), px(y2)));
}

bool QtPrintDevice::close_document() {
    if (!painter_.end()) {
        error_ = QStringLiteral("the printer could not finish the document");
        return false;
    }
    return true;
}

void QtPrintDevice::drop_document() {
    // Aborted before the painter ends, because ending it first would complete the document
    // normally.
    printer_->abort();
    if (painter_.isActive()) painter_.end();
}

std::unique_ptr<PrintDevice> make_desktop_printer(const PrintState& ps) {
    // With printers present but no default one, the device is still returned, and the failure
    // comes out when the document is opened.
    if (printer_installed(ps)) return std::make_unique<QtPrintDevice>();
    const QString path = ask_pdf_file();
    if (path.isEmpty()) return nullptr;
    return std::make_unique<QtPrintDevice>(path);
}
