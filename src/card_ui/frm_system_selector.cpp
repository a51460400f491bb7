/*
 * Lists the store's systems with a check box each and deletes the ticked ones from the store after
 * a warning. The dialog stays open after a removal with its list filled anew, so several removals
 * can follow one another. The browser tree is not touched meanwhile: Command1_Click only sets
 * systems_removed, and the closing paths, done and closeEvent, both go through
 * rebuild_browser_once, which rebuilds the tree a single time.
 */
#include "card_ui/frm_system_selector.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "card/store_systems.h"
#include "core_ui/list_view_helpers.h"
#include "listfiles/list_session.h"
#include "platform/prompter.h"
#include "shell/store_calls.h"
#include "store/list_tables.h"
#include "store/node_keys.h"
#include "store/store_state.h"
#include "store/systems.h"

namespace {

constexpr double kListWidthPixels = 7035.0 / 15.0;
// These follow the order of the texts in vul_list: empty, name, first group, type, key. A column
// added there shifts them, and the removal would then read something else as the key.
constexpr int kNameColumn = 1;
constexpr int kGroupColumn = 2;
constexpr int kTypeColumn = 3;
constexpr int kKeyColumn = 4;

}  // namespace

frm_system_selector::frm_system_selector(ListSession& list, QWidget* parent)
    : QDialog(parent), list_(list) {
    setWindowTitle(QStringLiteral("System Selector:"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    auto* main = new QVBoxLayout(this);
    ListView1 = make_report_list(this);
    ListView1->setMinimumSize(int(kListWidthPixels), 5400 / 15);
    main->addWidget(ListView1);
    auto* buttons = new QHBoxLayout;
    Command3[0] = new QPushButton(QStringLiteral("Select All"), this);
    Command3[1] = new QPushButton(QStringLiteral("UnSelect All"), this);
    Command1 = new QPushButton(QStringLiteral("Remove Selected Systems"), this);
    Command2 = new QPushButton(QStringLiteral("Close"), this);
    for (QPushButton* b : {Command3[0], Command3[1], Command1, Command2}) buttons->addWidget(b);
    main->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, &frm_system_selector::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frm_system_selector::Command2_Click);
    // Capturing i by value gives each button its own index, 0 or 1, after the loop has ended.
    for (int i = 0; i < 2; ++i)
        connect(Command3[i], &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
    connect(ListView1->header(), &QHeaderView::sectionClicked, this,
            &frm_system_selector::ListView1_ColumnClick);
    Form_Load();
}

// Resetting systems_removed means that a call after a removal would make closing skip the rebuild
// of the browser tree. The constructor calls this once, before anything can be removed.
void frm_system_selector::Form_Load() {
    systems_removed = false;
    set_report_columns(
        ListView1,
        {{"#", 0.05}, {"System:", 0.3}, {"First Groupie:", 0.3}, {"Type:", 0.3}, {"Key:", 0}},
        kListWidthPixels);
    vul_list();
}

void frm_system_selector::vul_list() {
    ListView1->clear();
    for (const StoreSystemRow& r : store_system_rows(list_.store.tv_data))
        add_listitem(ListView1, r.key, {QString(), r.name, r.first_group, r.type, r.key});
    // Needed after each fill, the one after a removal included, since the new rows come in the
    // order of store_system_rows.
    sort_.resort(ListView1);
}

// The "#" and "Key:" columns do not sort.
void frm_system_selector::ListView1_ColumnClick(int column) {
    if (column == kNameColumn || column == kGroupColumn || column == kTypeColumn)
        sort_.column_click(ListView1, column);
}

void frm_system_selector::Command3_Click(int index) {
    if (index == 0) check_listitems_by_prefix(ListView1, QString());
    if (index == 1) uncheck_all_listitems(ListView1);
}

void frm_system_selector::Command1_Click() {
    if (count_checked_listitems(ListView1) == 0) {
        msg_box(QStringLiteral("Please select one or more systems"));
        return;
    }
    // Any answer but Yes returns before the store or a flag has changed.
    if (msg_box(QStringLiteral("Warning: data from selected systems will be lost. Continue?"),
                MsgButtons::YesNo, MsgIcon::Critical) != MsgAnswer::Yes)
        return;
    systems_removed = true;
    // The keys are gathered as texts before the first deletion, so the deleting loop does not
    // depend on the rows. It skips a key the store no longer holds, as the list shows the store
    // only as it was when last filled.
    QStringList keys;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = ListView1->topLevelItem(i);
        if (item->checkState(0) == Qt::Checked) keys << item->text(kKeyColumn);
    }
    // A removed system takes its departments' channel files and its table rows with it, so
    // a system given its number later starts clean.
    for (const QString& key : keys)
        if (list_.store.tv_data.contains(key))
            delete_system(key_number(key, 5, 3), list_.store.tv_data, true, list_.settings,
                          list_.store, list_.lists);
    // Marks the store as changed, so the removal counts as unsaved work.
    list_.settings.unsaved_changes = 1;
    // Refilling from the store drops the removed systems from view and clears the remaining ticks.
    vul_list();
}

void frm_system_selector::Command2_Click() {
    close();
}

// Closing by any means after a removal shows the store as it now is.
void frm_system_selector::rebuild_browser_once() {
    // One closing can get here twice: closeEvent calls it, and QDialog::closeEvent on a visible
    // dialog goes on to reject, which ends in done. Without a removal nothing is rebuilt.
    if (!systems_removed || browser_rebuilt_) return;
    // Set before the rebuild starts, so a second call arriving during it returns at once. It is
    // not reset, so one dialog object rebuilds the tree at most once.
    browser_rebuilt_ = true;
    create_browser_tree(list_.store);
    goto_def(list_.store);
}

// Escape reaches the dialog through reject and done without a close event, which is why closeEvent
// alone would not be enough.
void frm_system_selector::done(int result) {
    rebuild_browser_once();
    QDialog::done(result);
}

void frm_system_selector::closeEvent(QCloseEvent* event) {
    rebuild_browser_once();
    QDialog::closeEvent(event);
}
