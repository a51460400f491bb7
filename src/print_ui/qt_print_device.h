#pragma once
// The printer of the listings on Qt: the default printer, or a PDF file (the tests' printer).

#include <QFont>
#include <QPainter>
class QPrinter;
struct PrintState;
#include <memory>

#include "print/print_device.h"

class QtPrintDevice : public PrintDevice {
  public:
    // pdf_path empty: the default printer with its current settings.
    explicit QtPrintDevice(const QString& pdf_path = QString());
    ~QtPrintDevice() override;

    int page_width() const override;
    int page_height() const override;
    QString error_text() const override { return error_; }

  protected:
    int char_width() const override;
    int line_height() const override;
    bool open_document() override;
    bool open_page() override;
    void put_text(int x, int y, const QString& text, int width) override;
    void put_line(int x1, int y1, int x2, int y2) override;
    bool close_document() override;
    void drop_document() override;

  private:
    QFont current_font() const;
    double px(int twips) const;
    int twips(double px) const;

    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    bool usable_ = true;
    QString error_;
};

// The desktop's printer: the default printer, or on a desktop without a printer a PDF file the
// user chooses; nullptr when the user declines the choice.
std::unique_ptr<PrintDevice> make_desktop_printer(const PrintState& ps);
