/*
 * Shows the quick keys read from the scanner's card in a window of fixed size. A one-shot timer
 * starts the first scan; a scan that finds the card keeps its folder and goes on to read it into
 * rows_, from which the table is filled and the HTML page written. Sorting reorders rows_ itself,
 * so a later page follows the sorted order until the card is read again. The window can be closed
 * while a scan waits, so the scan checks for that before going on.
 */
#include "quickkeys_ui/frm_qkey_browser.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "card/card_locator.h"
#include "core/desktop_utils.h"
#include "core/file_dialog.h"
#include "core/list_settings.h"
#include "core/settings_store.h"
#include "core_ui/list_view_helpers.h"
#include "core_ui/widget_helpers.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "quickkeys/overview_html.h"

namespace {

constexpr int kSortColumn = 6;

void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twips_to_pixels(left), twips_to_pixels(top), twips_to_pixels(width),
                   twips_to_pixels(height));
}

}  // namespace

frm_qkey_browser::frm_qkey_browser(ListSettings& list, const CardSession& card,
                                   SettingsStore& settings, QWidget* parent)
    : QWidget(parent, Qt::Window), list_(list), card_(card), settings_(settings) {
    setWindowTitle(QStringLiteral("Scanner QuickKey Overview:"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setStyleSheet(QStringLiteral("frm_qkey_browser { background: white; }"));
    setFixedSize(twips_to_pixels(12045), twips_to_pixels(8685));

    ListView1 = new QTreeWidget(this);
    place(ListView1, 120, 120, 11805, 7095);
    ListView1->setRootIsDecorated(false);
    // Keeps the items in the order of rows_; the sort button reorders rows_ and refills the table
    // instead.
    ListView1->setSortingEnabled(false);
    ListView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListView1->header()->setStretchLastSection(false);
    ListView1->setHeaderLabels({QStringLiteral("#"), QStringLiteral("Name:"),
                                QStringLiteral("FL QuickKey:"), QStringLiteral("SYS QuickKey:"),
                                QStringLiteral("DEP QuickKey:"), QStringLiteral("Shortcut:"),
                                QStringLiteral("hiddensort:")});
    const double widths[] = {0.10, 0.45, 0.11, 0.11, 0.11, 0.20};
    const int table = ListView1->width();
    // The six shares add up to 1.08, so at this point the columns are wider than the table. The
    // sort column gets no width because it is hidden.
    for (int c = 0; c < 6; ++c) ListView1->setColumnWidth(c, int(widths[c] * table));
    // The sort key orders the rows and is never shown.
    ListView1->setColumnHidden(kSortColumn, true);
    fit_list_columns(ListView1);

    // The references let the loop store each new button in its class member, which the connects
    // below need.
    const struct {
        QPushButton*& button;
        const char* caption;
    } buttons[] = {{Command6, "Scan For Scanner"},
                   {Command5, "Copy To Clipboard"},
                   {Command7, "Create HTML"},
                   {Command8, "Sort by FL Qkey"},
                   {Command4, "Close"}};
    // Buttons 2280 twips wide in steps of 2385 start at 120, 2505, 4890, 7275 and 9660; the last
    // ends at 11940, inside the window's 12045.
    int left = 120;
    for (const auto& b : buttons) {
        b.button = new QPushButton(QString::fromLatin1(b.caption), this);
        place(b.button, left, 7335, 2280, 495);
        left += 2385;
    }
    Command4->setStyleSheet(QStringLiteral("background: rgb(128,255,128);"));
    Shape1 = new QFrame(this);
    place(Shape1, 120, 8010, 375, 375);
    Label3 = new QLabel(QStringLiteral("---"), this);
    place(Label3, 615, 7980, 11310, 555);
    Label3->setWordWrap(true);
    set_lamp(QColor(255, 0, 0));

    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { close(); });

    // Every opening looks for the scanner once by itself.
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(250);
    connect(Timer1, &QTimer::timeout, this, [this] { Command6_Click(); });
    Timer1->start();
}

void frm_qkey_browser::set_lamp(const QColor& colour) {
    lamp = colour;
    Shape1->setStyleSheet(QStringLiteral("background: %1;").arg(colour.name()));
}

void frm_qkey_browser::show_rows() {
    // Deletes the old items; addTopLevelItems hands the new ones to the table. Their strings must
    // follow the column order, with the sort key at kSortColumn.
    ListView1->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(rows_.size());
    for (const QuickKeyRow& r : rows_)
        items << new QTreeWidgetItem(QStringList{r.kind, r.name, r.list_key, r.system_key,
                                                 r.group_key, r.shortcut, r.sort_key});
    ListView1->addTopLevelItems(items);
}

void frm_qkey_browser::Command6_Click() {
    Label3->clear();
    set_lamp(QColor(255, 0, 0));
    // Has to be made before the wait. It turns null if the window is destroyed meanwhile, and
    // testing it first keeps closing_ from being read in a dead object.
    const QPointer<frm_qkey_browser> self(this);
    busy_pause(0.5f, list_, pause_clock_);
    // Closed during the wait: the scan ends with the window.
    if (!self || closing_) return;
    const QStringList roots = card_candidates(card_, settings_);
    const QuickKeyScan scan = scan_for_quick_key_card(roots, roots, list_.data_folder, settings_);
    Label3->setText(scan.status_text);
    // A failed scan leaves the lamp red and keeps the rows, root and folder of an earlier
    // successful one.
    if (!scan.found) return;
    scanner_drive = scan.root;
    card_folder = scan.card_folder;
    set_lamp(QColor(0, 255, 0));
    Command3_Click();
}

void frm_qkey_browser::Command3_Click() {
    if (card_folder.isEmpty()) return;
    QStringList refused;
    rows_ = read_card_quick_keys(card_folder, &refused);
    show_rows();
    // The rows are already listed when the message appears. Refusals a and b read "a." and "b."
    // with a carriage return between them: join ends all but the last, which gets its full stop
    // here.
    if (!refused.isEmpty()) msg_box(refused.join(QStringLiteral(".\r")) + u'.');
}

void frm_qkey_browser::Command8_Click() {
    sort_quick_key_rows(rows_);
    show_rows();
}

void frm_qkey_browser::Command5_Click() {
    if (ListView1->topLevelItemCount() > 0) copy_listview_to_clipboard(ListView1, 2);
}

void frm_qkey_browser::Command7_Click() {
    if (rows_.isEmpty()) return;
    const QString path = show_file_dialog(kDialogSave, kFormatHtml, 0, QString(), QString(), list_);
    if (path.isEmpty()) return;
    if (!write_quick_key_html(path, rows_))
        msg_box(QStringLiteral("The HTML file could not be written: ") + path);
}

void frm_qkey_browser::closeEvent(QCloseEvent* event) {
    closing_ = true;
    // A window closed within the first 250 ms must not start a scan; closing_ ends one that is
    // already waiting.
    Timer1->stop();
    QWidget::closeEvent(event);
}
