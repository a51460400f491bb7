/*
 * Lets the user drag entries between eleven quick-key lists and keeps the window's size and place
 * in the settings. A drag notes its source list in the window; the drop moves the selected rows in
 * the editor's layout and redraws the two lists from it, so the widgets only mirror the layout.
 * The store changes when the editor writes back, on a change of choice or page or on Ok. Every way
 * of ending the dialog through done saves its geometry first.
 */
#include "quickkeys_ui/frm_qkview.h"

#include <QComboBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>

#include "core/settings_store.h"
#include "core_ui/widget_helpers.h"
#include "listfiles_ui/program_session.h"
#include "platform/numbers.h"
#include "store/store_state.h"

namespace {

const QString kSection = QStringLiteral("qkeymanager");
const QString kDragFormat = QStringLiteral("application/x-zorm-quick-key-list");
constexpr int kLoadHeight = 9780;

int px(int twips) {
    return twips_to_pixels(twips);
}

}  // namespace

QuickKeyList::QuickKeyList(frm_qkview* owner, int index, QWidget* parent)
    : QListWidget(parent), owner_(owner), index_(index) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    // A drop position would mean nothing, since moved entries go to the end of the target list.
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
}

// The lists change only through the window's layout, so the drag carries the source list and
// nothing is removed here when it ends.
void QuickKeyList::startDrag(Qt::DropActions) {
    if (selectedItems().isEmpty()) return;
    // Must run before exec, which returns only after the drop has been handled; the drop reads the
    // source from drag_source, not from the mime data.
    owner_->ListView1_OLEStartDrag(index_);
    auto* mime = new QMimeData;
    mime->setData(kDragFormat, QByteArray::number(index_));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->exec(Qt::MoveAction);
}

void QuickKeyList::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasFormat(kDragFormat))
        event->acceptProposedAction();
    else
        event->ignore();
}

void QuickKeyList::dragMoveEvent(QDragMoveEvent* event) {
    // Answered here rather than by the base class, so that just the drags carrying this format can
    // be dropped.
    if (event->mimeData()->hasFormat(kDragFormat))
        event->acceptProposedAction();
    else
        event->ignore();
}

void QuickKeyList::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasFormat(kDragFormat)) {
        event->ignore();
        return;
    }
    // The base handler is not called, because it would insert items of its own that the layout
    // does not know.
    event->acceptProposedAction();
    owner_->ListView1_OLEDragDrop(index_);
}

frm_qkview::frm_qkview(ListSession& list, SettingsStore& settings, QWidget* parent)
    : QDialog(parent), settings_(settings) {
    setWindowTitle(QStringLiteral("QuickKey Layout Viewer And Editor:"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowSystemMenuHint);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("frm_qkview { background: white; }"));
    // Creates the controls, so it has to precede every use of the combo box, labels, lists and
    // radio buttons below.
    build_layout();

    // Opening: the first page of every system, nothing to write back yet.
    editor_ = std::make_unique<QuickKeyEditor>(list.store.tv_data, list.store.system_table,
                                               list.settings);
    for (const QuickKeyChoice& c : editor_->choices) Combo1->addItem(c.text);
    Combo1->setCurrentIndex(0);
    set_key_captions();
    show_lists();
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    // Checked before the signals are connected, so opening does not trigger a needless write-back
    // and refill.
    Option1[0]->setChecked(true);
    for (int i = 0; i < 10; ++i) {
        Option1[size_t(i)]->setText(QStringLiteral("%1 - %2").arg(10 * i).arg(10 * i + 9));
        connect(Option1[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            // A page change toggles two buttons, one off and one on; reacting to the one switched
            // on handles it once.
            if (on) Option1_Click(i);
        });
    }

    // Sizes and places are stored in twips, as Form_QueryUnload writes them, and become pixels at
    // resize and move.
    int width = int(
        val(settings_.get_setting(QStringLiteral("qk_width"), QStringLiteral("9330x"), kSection)));
    int height = int(
        val(settings_.get_setting(QStringLiteral("qk_height"), QStringLiteral("9780x"), kSection)));
    const int left = int(
        val(settings_.get_setting(QStringLiteral("qk_left"), QStringLiteral("100x"), kSection)));
    const int top =
        int(val(settings_.get_setting(QStringLiteral("qk_top"), QStringLiteral("100x"), kSection)));
    if (width <= kMinWidth) width = kMinWidth;
    // A stored height of 9000 opens as 9780, whatever smaller height the user may have left.
    if (height <= kLoadHeight) height = kLoadHeight;
    // Never smaller than the controls need in the font in use, nor than drawn.
    set_window_least_twips(this, kMinWidth, kMinHeight);
    resize(px(width), px(height));
    // A stored place of zero or less is not used; the window keeps its present coordinate on that
    // axis.
    move(left > 0 ? px(left) : x(), top > 0 ? px(top) : y());
    keep_within_screen(this);
}

frm_qkview::~frm_qkview() = default;

void frm_qkview::set_key_captions() {
    for (int n = 0; n < quick_key::kKeyLists; ++n)
        Label1[size_t(n)]->setText(QStringLiteral("QuickKey: ") +
                                   QString::number(editor_->list_key(n)));
}

void frm_qkview::show_list(int index) {
    QuickKeyList* list = ListView1[size_t(index)];
    list->clear();
    // Items are added in the layout's order, so row r of the widget is entry r of the list. The
    // drop handler relies on this when it passes rows to move_entries.
    for (const QuickKeyEntry& e : editor_->layout.lists[size_t(index)]) {
        auto* item = new QListWidgetItem(e.text, list);
        item->setData(Qt::UserRole, e.key);
    }
}

void frm_qkview::show_lists() {
    for (int i = 0; i < quick_key::kLists; ++i) show_list(i);
}

void frm_qkview::Combo1_Click() {
    editor_->choose(Combo1->currentIndex());
    set_key_captions();
    show_lists();
}

void frm_qkview::Option1_Click(int index) {
    editor_->choose_page(index);
    set_key_captions();
    show_lists();
}

void frm_qkview::ListView1_OLEStartDrag(int index) {
    drag_source = index;
}

void frm_qkview::ListView1_OLEDragDrop(int index) {
    if (index == drag_source) return;
    QList<int> rows;
    QuickKeyList* source = ListView1[size_t(drag_source)];
    // The selection has to be collected before show_list clears the source widget.
    for (int r = 0; r < source->count(); ++r)
        if (source->item(r)->isSelected()) rows << r;
    editor_->layout.move_entries(drag_source, index, rows);
    show_list(drag_source);
    show_list(index);
}

void frm_qkview::ListView1_Click(int index) {
    QuickKeyList* list = ListView1[size_t(index)];
    // A list can hold items and still have no current one, so both cases end here.
    if (list->count() == 0 || !list->currentItem()) return;
    Label4->setText(list->currentItem()->text());
    list->setToolTip(list->currentItem()->text());
}

void frm_qkview::Command1_Click() {
    editor_->ok();
    accept();
}

void frm_qkview::Command3_Click() {
    // Drops the moves made since the last write-back; those already written by a change of choice
    // or page stay in the store.
    reject();
}

void frm_qkview::done(int result) {
    // accept and reject both come through here, so the geometry is saved for Ok and for
    // cancelling, while the window still has it.
    Form_QueryUnload();
    QDialog::done(result);
}

void frm_qkview::Form_QueryUnload() {
    // Saves once per dialog, even if called again.
    if (place_saved_) return;
    place_saved_ = true;
    const QRect g = geometry();
    settings_.save_setting(QStringLiteral("qk_width"), QString::number(pixels_to_twips(g.width())),
                           kSection);
    settings_.save_setting(QStringLiteral("qk_height"),
                           QString::number(pixels_to_twips(g.height())), kSection);
    settings_.save_setting(QStringLiteral("qk_left"), QString::number(pixels_to_twips(g.x())),
                           kSection);
    settings_.save_setting(QStringLiteral("qk_top"), QString::number(pixels_to_twips(g.y())),
                           kSection);
}
