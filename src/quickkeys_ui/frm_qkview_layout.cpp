// The quick-key layout window's controls: the system choice and the page's keys above, the
// eleven lists in a grid that takes the window's size, the hints and buttons below. Each
// control is as large as its text needs, at least as large as it was drawn.

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core_ui/widget_helpers.h"
#include "quickkeys_ui/frm_qkview.h"

namespace {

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

QFrame* rule(QWidget* parent) {
    auto* r = new QFrame(parent);
    r->setStyleSheet(QStringLiteral("background: rgb(128,128,128);"));
    r->setFixedHeight(2);
    return r;
}

}  // namespace

void frm_qkview::build_layout() {
    auto* root = new QVBoxLayout(this);
    auto* select = new QHBoxLayout;
    Label3 = new QLabel(QStringLiteral("Select:"), this);
    Combo1 = new QComboBox(this);
    set_least_twips(Combo1, 4000);
    select->addWidget(Label3);
    select->addWidget(Combo1);
    select->addStretch(1);
    root->addLayout(select);
    rules[0] = rule(this);
    root->addWidget(rules[0]);
    auto* pages = new QHBoxLayout;
    for (int i = 0; i < 10; ++i) {
        Option1[size_t(i)] = new QRadioButton(this);
        pages->addWidget(Option1[size_t(i)]);
    }
    pages->addStretch(1);
    root->addLayout(pages);
    rules[1] = rule(this);
    root->addWidget(rules[1]);
    auto* grid = new QGridLayout;
    build_lists(grid);
    root->addLayout(grid, 1);
    root->addWidget(build_foot());
}

// Each list under its caption: row r of the window is grid rows 2r (caption) and 2r + 1
// (list); the list without a key reaches down to the third row's caption.
void frm_qkview::build_lists(QGridLayout* grid) {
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
        const int row = 2 * row_of(i), column = column_of(i);
        grid->addWidget(Label1[size_t(i)], row, column);
        grid->addWidget(ListView1[size_t(i)], row + 1, column, i == quick_key::kNoKeyList ? 3 : 1,
                        1);
    }
    for (int row : {1, 3, 5}) grid->setRowStretch(row, 1);
    for (int column = 0; column < 4; ++column) grid->setColumnStretch(column, 1);
    Label1[quick_key::kNoKeyList]->setText(QStringLiteral("No Key Assigned:"));
}

QWidget* frm_qkview::build_foot() {
    Picture2 = new QFrame(this);
    Picture2->setStyleSheet(QStringLiteral("QFrame { background: white; }"));
    auto* row = new QHBoxLayout(Picture2);
    Label2 = new QLabel(QStringLiteral("Use Mouse 'Drag and Drop' to reorganize your systems!"),
                        Picture2);
    Label2->setStyleSheet(QStringLiteral("color: blue;"));
    // The entry clicked last: a name of any length, shown in the room the row leaves.
    Label4 = new QLabel(QStringLiteral("-"), Picture2);
    Label4->setStyleSheet(QStringLiteral("color: blue; border: 1px solid black;"));
    set_least_twips(Label4, 2200);
    Label4->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Command3 = new QPushButton(QStringLiteral("Cancel"), Picture2);
    Command3->setStyleSheet(QStringLiteral("background: rgb(255,192,192);"));
    Command1 = new QPushButton(QStringLiteral("Ok"), Picture2);
    Command1->setStyleSheet(QStringLiteral("background: white;"));
    for (QPushButton* b : {Command3, Command1}) set_least_twips(b, 900, 375);
    row->addWidget(Label2);
    row->addWidget(Label4, 1);
    row->addWidget(Command3);
    row->addWidget(Command1);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    return Picture2;
}
