// The "Log:" page of the virtual-control windows: the hit log's grid and its buttons.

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

#include "core_ui/program_settings.h"
#include "vc/log/log_commands.h"
#include "vc/log/vc_window_log.h"
#include "vc/log_ui/log_grid_model.h"
#include "vc/log_ui/vc_window.h"

void VcWindow::build_log_page() {
    // "Log:".
    auto* log = new QVBoxLayout(Picture15[0]);
    auto* buttons = new QHBoxLayout;
    const char* const captions[] = {"Save Log", "Clear Log", "Fr.Search"};
    for (int i = 0; i < 3; ++i) {
        Command2[i] = new QPushButton(QString::fromLatin1(captions[i]), Picture15[0]);
        buttons->addWidget(Command2[i]);
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
    buttons->addStretch();
    log->addLayout(buttons);
    loggrid = new QTableView(Picture15[0]);
    loggrid->setObjectName(QStringLiteral("loggrid"));
    log_model_ = new LogGridModel(window_log_->table, this);
    loggrid->setModel(log_model_);
    loggrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    loggrid->verticalHeader()->setDefaultSectionSize(loggrid->fontMetrics().height() + 4);
    loggrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(loggrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        connect(menu.addAction(QStringLiteral("Copy To Clipboard")), &QAction::triggered, this,
                &VcWindow::mnu_copy_Click);
        menu.exec(loggrid->viewport()->mapToGlobal(at));
    });
    log->addWidget(loggrid);
}

void VcWindow::Command2_Click(int index) {
    LogTable& table = window_log_->table;
    if (index == 0) save_log(table, QDateTime::currentDateTime());
    if (index == 1)
        change_log([&] { clear_log(table, window_log_->logger, window_log_->grid_file_path()); });
    if (index == 2) {
        const QModelIndex current = loggrid->currentIndex();
        frequency_search(table, current.isValid() ? LogGridModel::table_row(current.row()) : 0,
                         window_log_->session().hooks, settings_store());
    }
    setFocus();
}

void VcWindow::mnu_copy_Click() {
    const QModelIndexList chosen = loggrid->selectionModel()->selectedIndexes();
    if (chosen.isEmpty()) return;
    int top = chosen[0].row(), bottom = top, left = chosen[0].column(), right = left;
    for (const QModelIndex& i : chosen) {
        top = std::min(top, i.row());
        bottom = std::max(bottom, i.row());
        left = std::min(left, i.column());
        right = std::max(right, i.column());
    }
    const QString text = log_copy_text(window_log_->table, LogGridModel::table_row(top), left,
                                       LogGridModel::table_row(bottom), right);
    if (text.isEmpty()) return;
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(text);
}
