/*
 * Runs a duplicate-channel search and lets the user act on what it found. The constructor builds
 * the window and starts a short timer, whose tick runs the search and fills the list; the buttons
 * then work on the rows' check boxes. The search runs on the window's own thread and lets events
 * through as it reports progress, so Done or a close can arrive midway. They set state_.find_stop
 * and closed_, which the progress callback reads to end the search.
 */
#include "find_ui/frm_find_enh.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core_ui/list_view_helpers.h"
#include "core_ui/widget_helpers.h"
#include "find/duplicate_search.h"
#include "find/find_state.h"
#include "listfiles_ui/program_session.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "shell/shell_state.h"
#include "store/store_state.h"
#include "vocabulary/grid_setup.h"

namespace {

// A button at least as large as drawn (twips), wider where its caption needs it.
QPushButton* button(QWidget* parent, const QString& text, int width, int height,
                    const char* color) {
    auto* b = new QPushButton(text, parent);
    set_least_twips(b, width, height);
    b->setStyleSheet(QStringLiteral("background-color: %1").arg(QLatin1String(color)));
    return b;
}

// Takes off one override cursor if one is set. Both the end of the search and Done call it, so it
// has to cope with finding none.
void restore_cursor() {
    if (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

}  // namespace

frm_find_enh::frm_find_enh(ListSession& list, const ShellState& shell, FindState& state,
                           QWidget* parent)
    : QDialog(parent), list_(list), shell_(shell), state_(state) {
    // Clears a stop left by an earlier window's Done; with -1 still here the first progress report
    // would end a mode 10 or 11 search at once.
    state_.find_stop = 0;
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setStyleSheet(QStringLiteral("QDialog { background: white; }"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    auto* root = new QVBoxLayout(this);
    // As large as the captions need in the window's font; each control at least as drawn.
    root->setSizeConstraint(QLayout::SetFixedSize);

    ListView1 = new QTreeWidget(this);
    set_least_twips(ListView1, 11115, 6615);
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setHeaderLabels({QStringLiteral("#"), QStringLiteral("Data:"),
                                QStringLiteral("Subtone:"), QStringLiteral("Alpha Tag:"),
                                QStringLiteral("System:"), QStringLiteral("Department:"),
                                QStringLiteral("Channel:"), QStringLiteral("Key:")});
    // Column widths are shares of the list's least width: at 1000 pixels the first three are 80,
    // 140 and 80. A share of 0 hides the column, so Channel and Key are in the list but not shown.
    const int w = ListView1->minimumWidth();
    const double widths[] = {0.08, 0.14, 0.08, 0.25, 0.25, 0.25, 0, 0};
    for (int c = 0; c < 8; ++c) {
        ListView1->setColumnWidth(c, int(w * widths[c]));
        if (widths[c] == 0) ListView1->setColumnHidden(c, true);
    }
    fit_list_columns(ListView1);
    fit_tag_column(ListView1, 3, free_text_value_limit());
    root->addWidget(ListView1);
    lbl_compared = new QLabel(this);
    root->addWidget(lbl_compared);
    Command3 =
        button(this, QStringLiteral("Delete Selected Channels"), 2295, 400, "rgb(255,192,192)");
    Command6 = button(this, QStringLiteral("Select Dups"), 1035, 400, "rgb(224,224,224)");
    Command7 = button(this, QStringLiteral("UnSelect All"), 1035, 400, "rgb(224,224,224)");
    Command2 = button(this, QStringLiteral("Copy To Clipboard"), 1515, 435, "rgb(255,192,192)");
    Command4 = button(this, QStringLiteral("Done"), 975, 435, "white");
    auto* strip = new QHBoxLayout;
    for (QPushButton* b : {Command3, Command6, Command7}) strip->addWidget(b);
    strip->addStretch(1);
    for (QPushButton* b : {Command2, Command4}) strip->addWidget(b);
    root->addLayout(strip);
    ProgressBar1 = new QProgressBar(this);
    set_least_twips(ProgressBar1, 0, 255);
    ProgressBar1->setRange(0, 100);
    root->addWidget(ProgressBar1);
    // Lays the window out now, so that center_on_screen below works with its final size.
    root->activate();

    connect(Command3, &QPushButton::clicked, this, &frm_find_enh::Command3_Click);
    connect(Command6, &QPushButton::clicked, this, &frm_find_enh::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &frm_find_enh::Command7_Click);
    connect(Command2, &QPushButton::clicked, this, &frm_find_enh::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &frm_find_enh::Command4_Click);
    connect(ListView1, &QTreeWidget::itemClicked, this, &frm_find_enh::ListView1_Click);

    setWindowTitle(QStringLiteral("Find: %1").arg(shell_.find_mode));
    center_on_screen(this);
    set_topmost(this, -1);
    // The search waits for a single tick after 200 ms, which gives the event loop time to show the
    // window before the search takes over the thread.
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &frm_find_enh::Timer1_Timer);
    Timer1->start();
}

// Modes 10 and 11 search the current system and need its number to be 1 or more; 12 and 13 take no
// system and report no progress. Any other mode ends with an empty list.
void frm_find_enh::Timer1_Timer() {
    Timer1->stop();
    const int mode = shell_.find_mode;
    const int system = list_.settings.current_system;
    const StoreState& st = list_.store;
    const NodeTree& index = st.TreeView1;
    std::vector<DupRow> rows;
    bool stopped = false;
    if ((mode == 10 || mode == 11) && system >= 1) {
        // The callback lets events run, and one of them may delete this window. The QPointer turns
        // null then, so it is tested before members are used, and the callback's false asks the
        // search to end.
        QPointer<frm_find_enh> self(this);
        rows = find_dup_channels(index, st, system, mode == 10, [self](int percent) {
            if (self) self->ProgressBar1->setValue(percent);
            QCoreApplication::processEvents();
            return self && !self->closed_ && self->state_.find_stop == 0;
        });
        if (!self) return;
        // A stopped search has seen just part of the channels, so its rows are dropped and the
        // count below stays blank.
        stopped = closed_ || state_.find_stop != 0;
        if (stopped) rows.clear();
    } else if (mode == 12 || mode == 13) {
        rows = find_dup_channels_tmp(index, st, mode == 12);
    }
    QList<ListItemData> items;
    items.reserve(qsizetype(rows.size()));
    for (const DupRow& r : rows) {
        const std::vector<QString> t = r.texts();
        items.push_back({r.key, QStringList(t.begin(), t.end())});
    }
    add_listitems(ListView1, items);
    // True when one of the searches above really ran: mode 11 with system 0 leaves the label
    // blank, while mode 12 needs no system.
    const bool searched = mode >= 10 && mode <= 13 && (mode >= 12 || system >= 1);
    lbl_compared->setText(searched && !stopped ? compared_text(st.channel_index_count) : QString());
    ProgressBar1->setValue(0);
    ProgressBar1->hide();
    restore_cursor();
}

void frm_find_enh::Command3_Click() {
    if (count_checked_listitems(ListView1) == 0) {
        msg_box(QStringLiteral("Please select at least one duplicate."));
        return;
    }
    if (msg_box(QStringLiteral("Warning: data will be lost!\r\nAre you sure you want to delete "
                               "this data?"),
                MsgButtons::YesNo, MsgIcon::Critical, QStringLiteral("Warning")) != MsgAnswer::Yes)
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<QString> keys;
    const int n = ListView1->topLevelItemCount();
    for (int i = 0; i < n; ++i) {
        QTreeWidgetItem* item = ListView1->topLevelItem(i);
        if (item->checkState(0) == Qt::Checked) keys.push_back(listitem_key(item));
    }
    delete_row_channels(keys, list_.settings);
    beep();
    beep();
    QGuiApplication::restoreOverrideCursor();
    beep();
    activateWindow();
}

void frm_find_enh::Command6_Click() {
    // Ticks set by hand are cleared first, so just the rows with DUP in the Data column end up
    // ticked; the match is case-sensitive.
    uncheck_all_listitems(ListView1);
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = ListView1->topLevelItem(i);
        if (item->text(1).contains(QStringLiteral("DUP"), Qt::CaseSensitive))
            item->setCheckState(0, Qt::Checked);
    }
}

void frm_find_enh::Command7_Click() {
    uncheck_all_listitems(ListView1);
}

void frm_find_enh::Command2_Click() {
    copy_listview_to_clipboard(ListView1, 2);
}

void frm_find_enh::Command4_Click() {
    // Set before the close, so a search that is waiting inside its progress callback ends when the
    // callback returns.
    state_.find_stop = -1;
    restore_cursor();
    close();
}

void frm_find_enh::ListView1_Click() {
    if (QTreeWidgetItem* item = ListView1->currentItem()) setWindowTitle(listitem_key(item));
}

// A close that does not come from Done leaves find_stop at 0, so closed_ is what ends a running
// search. Stopping the timer keeps a window closed within its first 200 ms from searching at all.
void frm_find_enh::closeEvent(QCloseEvent* event) {
    closed_ = true;
    Timer1->stop();
    QDialog::closeEvent(event);
}
