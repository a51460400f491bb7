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
#include "platform/numbers.h"
#include "store/store_state.h"

namespace {

const QString kSection = QStringLiteral("qkeymanager");
const QString kDragFormat = QStringLiteral("application/x-zorm-quick-key-list");
constexpr int kMinWidth = 9330;
constexpr int kMinHeight = 8000;
constexpr int kLoadHeight = 9780;

int px(int twips) {
    return twips_to_pixels(twips);
}

void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(px(left), px(top), px(width), px(height));
}

// The list's column (0 to 3) and row (0 to 2) in the window: three rows of three, the list
// without a key on top of the fourth column and list 9 below it.
int column_of(int list) {
    if (list == quick_key::kNoKeyList || list == 9) return 3;
    return list % 3;
}
int row_of(int list) {
    if (list == quick_key::kNoKeyList) return 0;
    if (list == 9) return 2;
    return list / 3;
}

}  // namespace

QuickKeyList::QuickKeyList(frm_qkview* owner, int index, QWidget* parent)
    : QListWidget(parent), owner_(owner), index_(index) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
}

// The lists change only through the window's layout, so the drag carries the source list and
// nothing is removed here when it ends.
void QuickKeyList::startDrag(Qt::DropActions) {
    if (selectedItems().isEmpty()) return;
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
    event->acceptProposedAction();
    owner_->ListView1_OLEDragDrop(index_);
}

frm_qkview::frm_qkview(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("QuickKey Layout Viewer And Editor:"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowSystemMenuHint);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("frm_qkview { background: white; }"));
    setMinimumSize(px(kMinWidth), px(kMinHeight));

    Label3 = new QLabel(QStringLiteral("Select:"), this);
    place(Label3, 60, 90, 700, 300);
    Combo1 = new QComboBox(this);
    place(Combo1, 780, 60, 4000, 315);
    for (int i = 0; i < 10; ++i) {
        Option1[size_t(i)] = new QRadioButton(this);
        place(Option1[size_t(i)], 60 + 900 * i, 540, 900, 240);
    }
    for (int i = 0; i < quick_key::kLists; ++i) {
        Label1[size_t(i)] = new QLabel(this);
        ListView1[size_t(i)] = new QuickKeyList(this, i, this);
        QString colour;
        if (i == quick_key::kNoKeyList)
            colour = QStringLiteral("rgb(255,255,192)");
        else if (i == 1 || i == 4 || i == 7 || i == 9)
            colour = QStringLiteral("white");
        if (!colour.isEmpty())
            ListView1[size_t(i)]->setStyleSheet(
                QStringLiteral("QListWidget { background: %1; }").arg(colour));
        connect(ListView1[size_t(i)], &QListWidget::itemClicked, this,
                [this, i] { ListView1_Click(i); });
    }
    Label1[quick_key::kNoKeyList]->setText(QStringLiteral("No Key Assigned:"));
    for (QFrame*& rule : rules) {
        rule = new QFrame(this);
        rule->setStyleSheet(QStringLiteral("background: rgb(128,128,128);"));
    }
    Picture2 = new QFrame(this);
    Picture2->setStyleSheet(QStringLiteral("QFrame { background: white; }"));
    Label2 = new QLabel(QStringLiteral("Use Mouse 'Drag and Drop' to reorganize your systems!"),
                        Picture2);
    Label2->setStyleSheet(QStringLiteral("color: blue;"));
    place(Label2, 120, 120, 4500, 300);
    Label4 = new QLabel(QStringLiteral("-"), Picture2);
    Label4->setStyleSheet(QStringLiteral("color: blue; border: 1px solid black;"));
    place(Label4, 4700, 90, 2200, 330);
    Command3 = new QPushButton(QStringLiteral("Cancel"), Picture2);
    Command3->setStyleSheet(QStringLiteral("background: rgb(255,192,192);"));
    Command1 = new QPushButton(QStringLiteral("Ok"), Picture2);
    Command1->setStyleSheet(QStringLiteral("background: white;"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    // Opening: the first page of every system, nothing to write back yet.
    editor_ = std::make_unique<QuickKeyEditor>(store().tv_data, store().system_table);
    for (const QuickKeyChoice& c : editor_->choices) Combo1->addItem(c.text);
    Combo1->setCurrentIndex(0);
    set_key_captions();
    show_lists();
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    Option1[0]->setChecked(true);
    for (int i = 0; i < 10; ++i) {
        Option1[size_t(i)]->setText(QStringLiteral("%1 - %2").arg(10 * i).arg(10 * i + 9));
        connect(Option1[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) Option1_Click(i);
        });
    }

    int width =
        int(val(get_setting(QStringLiteral("qk_width"), QStringLiteral("9330x"), kSection)));
    int height =
        int(val(get_setting(QStringLiteral("qk_height"), QStringLiteral("9780x"), kSection)));
    const int left =
        int(val(get_setting(QStringLiteral("qk_left"), QStringLiteral("100x"), kSection)));
    const int top =
        int(val(get_setting(QStringLiteral("qk_top"), QStringLiteral("100x"), kSection)));
    if (width <= kMinWidth) width = kMinWidth;
    if (height <= kLoadHeight) height = kLoadHeight;
    resize(px(width), px(height));
    move(left > 0 ? px(left) : x(), top > 0 ? px(top) : y());
    Form_Resize();
}

frm_qkview::~frm_qkview() = default;

void frm_qkview::set_key_captions() {
    for (int n = 0; n < quick_key::kKeyLists; ++n)
        Label1[size_t(n)]->setText(QStringLiteral("QuickKey:") +
                                   QString::number(editor_->list_key(n)));
}

void frm_qkview::show_list(int index) {
    QuickKeyList* list = ListView1[size_t(index)];
    list->clear();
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
    for (int r = 0; r < source->count(); ++r)
        if (source->item(r)->isSelected()) rows << r;
    editor_->layout.move_entries(drag_source, index, rows);
    show_list(drag_source);
    show_list(index);
}

void frm_qkview::ListView1_Click(int index) {
    QuickKeyList* list = ListView1[size_t(index)];
    if (list->count() == 0 || !list->currentItem()) return;
    Label4->setText(list->currentItem()->text());
    list->setToolTip(list->currentItem()->text());
}

void frm_qkview::Command1_Click() {
    editor_->ok();
    accept();
}

void frm_qkview::Command3_Click() {
    reject();
}

void frm_qkview::done(int result) {
    Form_QueryUnload();
    QDialog::done(result);
}

void frm_qkview::Form_QueryUnload() {
    if (place_saved_) return;
    place_saved_ = true;
    const QRect g = geometry();
    save_setting(QStringLiteral("qk_width"), QString::number(pixels_to_twips(g.width())), kSection);
    save_setting(QStringLiteral("qk_height"), QString::number(pixels_to_twips(g.height())),
                 kSection);
    save_setting(QStringLiteral("qk_left"), QString::number(pixels_to_twips(g.x())), kSection);
    save_setting(QStringLiteral("qk_top"), QString::number(pixels_to_twips(g.y())), kSection);
}

void frm_qkview::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Form_Resize();
}

void frm_qkview::Form_Resize() {
    const int w = std::max(kMinWidth, pixels_to_twips(width()));
    const int h_all = std::max(kMinHeight, pixels_to_twips(height()));
    place(rules[0], 0, 480, w + 100, 30);
    place(rules[1], 0, 780, w + 100, 30);
    const int d = w / 4 - 60;
    const int h = (h_all - 3000) / 3;
    const int list_tops[3] = {1080, 1080 + h + 60 + 240, 1080 + h + 60 + 240 + h + 60 + 240};
    for (int i = 0; i < quick_key::kLists; ++i) {
        const int left = 60 + column_of(i) * d;
        const int top = list_tops[row_of(i)];
        const int height = i == quick_key::kNoKeyList ? 2 * h + 300 : h;
        place(ListView1[size_t(i)], left, top, d - 120, height);
        place(Label1[size_t(i)], column_of(i) == 0 ? 120 : left, top - 240, d - 120, 240);
    }
    place(Picture2, 0, list_tops[2] + h + 60, w, 700);
    place(Command1, w - 1500, 120, 900, 375);
    place(Command3, w - 2500, 120, 900, 375);
}
