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

#include "vc/log/log_commands.h"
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
    loggrid->verticalHeader()->setDefaultSectionSize(loggrid->fontMetrics().height() + 4);
    loggrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(loggrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        connect(menu.addAction(QStringLiteral("Copy To Clipboard")), &QAction::triggered, this,
                &VcLogPage::mnu_copy_Click);
        menu.exec(loggrid->viewport()->mapToGlobal(at));
    });
    page->addWidget(loggrid);
}

int VcLogPage::current_table_row() const {
    const QModelIndex current = loggrid->currentIndex();
    return current.isValid() ? LogGridModel::table_row(current.row()) : 0;
}

void VcLogPage::mnu_copy_Click() {
    const QModelIndexList chosen = loggrid->selectionModel()->selectedIndexes();
    if (chosen.isEmpty()) return;
    int top = chosen[0].row(), bottom = top, left = chosen[0].column(), right = left;
    for (const QModelIndex& i : chosen) {
        top = std::min(top, i.row());
        bottom = std::max(bottom, i.row());
        left = std::min(left, i.column());
        right = std::max(right, i.column());
    }
    const QString text = log_copy_text(log_.table, LogGridModel::table_row(top), left,
                                       LogGridModel::table_row(bottom), right);
    if (text.isEmpty()) return;
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(text);
}
