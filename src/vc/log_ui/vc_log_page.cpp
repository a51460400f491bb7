/*
 * Shows the hit log's table in a grid and acts on its cells through a popup menu. Saving, clearing
 * and searching go out as signals, while copying and the database lookup are done here. Opening
 * the popup stores its row in menu_row_, which the lookup actions read later, so they depend on
 * that step. The view counts grid rows and the log counts table rows; LogGridModel::table_row
 * turns the first into the second and has to be applied before the table is read.
 */
#include "vc/log_ui/vc_log_page.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "core/frequency.h"
#include "vc/log/log_commands.h"
#include "vc/log/vc_log_session.h"
#include "vc/log/vc_window_log.h"
#include "vc/log_ui/log_grid_model.h"

VcLogPage::VcLogPage(VcWindowLog& log, QWidget* parent) : QWidget(parent), log_(log) {
    setObjectName(QStringLiteral("log_page"));
    auto* page = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    const char* const captions[] = {"Save Log", "Clear Log", "Fr.Search"};
    for (int i = 0; i < 3; ++i) {
        Command2[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        buttons->addWidget(Command2[i]);
    }
    connect(Command2[0], &QPushButton::clicked, this, &VcLogPage::save_requested);
    connect(Command2[1], &QPushButton::clicked, this, &VcLogPage::clear_requested);
    connect(Command2[2], &QPushButton::clicked, this,
            [this] { Q_EMIT search_requested(current_table_row()); });
    buttons->addStretch();
    page->addLayout(buttons);
    loggrid = new QTableView(this);
    loggrid->setObjectName(QStringLiteral("loggrid"));
    model_ = new LogGridModel(log_.table, this);
    loggrid->setModel(model_);
    loggrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The row height follows the font: a font 16 pixels high gives rows of 20.
    loggrid->verticalHeader()->setDefaultSectionSize(loggrid->fontMetrics().height() + 4);
    loggrid->setContextMenuPolicy(Qt::CustomContextMenu);
    row_menu = new QMenu(this);
    connect(row_menu->addAction(QStringLiteral("Copy To Clipboard")), &QAction::triggered, this,
            &VcLogPage::mnu_copy_Click);
    find_frequency_ = row_menu->addAction(QStringLiteral("Find this frequency in the database"));
    find_talkgroup_ = row_menu->addAction(QStringLiteral("Find this talkgroup"));
    connect(find_frequency_, &QAction::triggered, this, [this] { find_in_database(false); });
    connect(find_talkgroup_, &QAction::triggered, this, [this] { find_in_database(true); });
    connect(loggrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const QModelIndex clicked = loggrid->indexAt(at);
        // 0 stands for a click beside the rows; row_frequency and row_talkgroup answer with an
        // empty text for it, which hides both lookup entries.
        menu_row_ = clicked.isValid() ? LogGridModel::table_row(clicked.row()) : 0;
        // The hook is read each time the popup opens, so the entries follow whether one is set at
        // that moment.
        const auto& find = log_.session().hooks.find_in_database;
        find_frequency_->setVisible(find && !row_frequency().isEmpty());
        find_talkgroup_->setVisible(find && !row_talkgroup().isEmpty());
        row_menu->popup(loggrid->viewport()->mapToGlobal(at));
    });
    page->addWidget(loggrid);
}

int VcLogPage::current_table_row() const {
    const QModelIndex current = loggrid->currentIndex();
    return current.isValid() ? LogGridModel::table_row(current.row()) : 0;
}

QString VcLogPage::row_frequency() const {
    if (menu_row_ < 1) return {};
    QString text = log_.table.cell(menu_row_, LogColumn::kFrequency);
    text.remove(QStringLiteral("MHz"));
    // The parse serves only as a test that the cell holds a frequency; the text itself is
    // returned. "155.25 MHz" gives "155.25", and a cell that does not parse gives an empty text.
    return Frequency::from_mhz_text(text.trimmed()) ? text.trimmed() : QString();
}

QString VcLogPage::row_talkgroup() const {
    return menu_row_ < 1 ? QString()
                         : log_.table.cell(menu_row_, LogColumn::kTalkgroupId).trimmed();
}

void VcLogPage::find_in_database(bool talkgroup) {
    const QString text = talkgroup ? row_talkgroup() : row_frequency();
    // The hook is tested again because calling an empty std::function throws.
    if (const auto& find = log_.session().hooks.find_in_database; find && !text.isEmpty())
        find(talkgroup, text);
}

void VcLogPage::mnu_copy_Click() {
    const QModelIndexList chosen = loggrid->selectionModel()->selectedIndexes();
    if (chosen.isEmpty()) return;
    // The copy takes the smallest rectangle that holds the selection. Choosing only the cells at
    // row 2, column 1 and row 4, column 3 copies rows 2 to 4 of columns 1 to 3, with the cells
    // between them that were not chosen.
    int top = chosen[0].row(), bottom = top, left = chosen[0].column(), right = left;
    for (const QModelIndex& i : chosen) {
        top = std::min(top, i.row());
        bottom = std::max(bottom, i.row());
        left = std::min(left, i.column());
        right = std::max(right, i.column());
    }
    const QString text = log_copy_text(log_.table, LogGridModel::table_row(top), left,
                                       LogGridModel::table_row(bottom), right);
    // Leaving before the clear keeps what the clipboard held when there is nothing to copy.
    if (text.isEmpty()) return;
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(text);
}
