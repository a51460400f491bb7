/*
 * Lays out four combo boxes and a row of four radio buttons and turns each choice into one
 * selection_changed signal that carries a snapshot of them all. A user's choice comes in through
 * activated and clicked, which a change made by code through setCurrentIndex or setChecked does
 * not raise; choose and choose_view therefore emit the signal themselves. Filling and clearing run
 * under a QSignalBlocker and leave nothing chosen, so whoever fills a list has to choose a row
 * afterwards. Every entry carries its CascadeItem as item data, and item reads it back from the
 * current row.
 */
#include "rr/import_ui/import_cascade.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

namespace {

struct Country {
    const char* name;
    int id;
};
// The order of the first two rows matters: country_chosen takes row 0 for "nothing chosen", and
// select_country_quietly falls back to row 1, the USA.
constexpr Country kCountries[] = {
    {"Select", 0},           {"USA", 1},
    {"Canada", 2},           {"Australia", 16},
    {"United Kingdom", 223}, {"Belgium", 22},
    {"Denmark", 57},         {"Finland", 68},
    {"France", 73},          {"Germany", 55},
    {"Italy", 106},          {"Ireland", 99},
    {"Japan", 109},          {"The Netherlands", 159},
    {"New Zealand", 165},    {"Norway", 160},
};

// Row -1, a combo box with no current entry, gives a default CascadeItem, so callers need not test
// for it first.
CascadeItem item_at(const QComboBox* box, int row) {
    if (row < 0) return {};
    return box->itemData(row).value<CascadeItem>();
}

}  // namespace

ImportCascade::ImportCascade(int spacing, QWidget* parent) : QWidget(parent) {
    grid_ = new QGridLayout(this);
    // The grid stands in the window's header as a grid of its layout did: no margins of its own,
    // and no more height than its controls take when the header has room to spare.
    grid_->setSizeConstraint(QLayout::SetMinAndMaxSize);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setSpacing(spacing);
    country_ = new QComboBox(this);
    state_ = new QComboBox(this);
    county_ = new QComboBox(this);
    system_ = new QComboBox(this);
    county_caption_ = new QLabel(QStringLiteral("County:"), this);
    system_caption_ = new QLabel(QStringLiteral("Trunk Systems:"), this);
    grid_->addWidget(new QLabel(QStringLiteral("Country:"), this), 0, 0);
    grid_->addWidget(country_, 0, 1);
    grid_->addWidget(new QLabel(QStringLiteral("State:"), this), 0, 3);
    grid_->addWidget(state_, 0, 4);
    grid_->addWidget(county_caption_, 1, 0);
    grid_->addWidget(county_, 1, 1);
    grid_->addWidget(system_caption_, 1, 3);
    grid_->addWidget(system_, 1, 4);
    views_row_ = new QWidget(this);
    // A click between the radio buttons lands on this plain widget, which has no click signal of
    // its own; eventFilter turns it into views_row_clicked.
    views_row_->installEventFilter(this);
    auto* row = new QHBoxLayout(views_row_);
    const char* const names[] = {"Trunk Systems", "Conventional Frequencies", "Agencies",
                                 "NationWide"};
    for (int i = 0; i < 4; ++i) {
        views_[size_t(i)] = new QRadioButton(QString::fromLatin1(names[i]), views_row_);
        row->addWidget(views_[size_t(i)]);
        connect(views_[size_t(i)], &QRadioButton::clicked, this, [this, i] {
            CascadeSelection s = selection(CascadeLevel::View);
            s.view = i;
            Q_EMIT selection_changed(s);
        });
    }
    grid_->addWidget(views_row_, 2, 0, 1, 6);
    const std::pair<QComboBox*, CascadeLevel> lists[] = {{country_, CascadeLevel::Country},
                                                         {state_, CascadeLevel::State},
                                                         {county_, CascadeLevel::County},
                                                         {system_, CascadeLevel::System}};
    for (const auto& list : lists) {
        const CascadeLevel level = list.second;
        // activated comes also when the user picks the entry that is already current, so a step
        // can be repeated by choosing the same entry again.
        connect(list.first, &QComboBox::activated, this,
                [this, level] { Q_EMIT selection_changed(selection(level)); });
    }
    for (QComboBox* box : {state_, county_, system_})
        connect(box, &QComboBox::currentTextChanged, box, &QWidget::setToolTip);
}

// changed is only passed through; everything else is read from the controls at the moment of the
// call. With no radio button checked, view stays -1.
CascadeSelection ImportCascade::selection(CascadeLevel changed) const {
    CascadeSelection s;
    s.changed = changed;
    s.country = item(CascadeLevel::Country);
    s.state = item(CascadeLevel::State);
    s.county = item(CascadeLevel::County);
    s.system = item(CascadeLevel::System);
    s.county_row = county_->currentIndex();
    s.system_row = system_->currentIndex();
    s.county_text = county_->currentText();
    s.system_text = system_->currentText();
    for (int i = 0; i < 4; ++i)
        if (views_[size_t(i)]->isChecked()) s.view = i;
    return s;
}

// The views have no combo box, so View gives the system list, just as System does.
QComboBox* ImportCascade::list(CascadeLevel level) const {
    switch (level) {
        case CascadeLevel::Country:
            return country_;
        case CascadeLevel::State:
            return state_;
        case CascadeLevel::County:
            return county_;
        case CascadeLevel::View:
        case CascadeLevel::System:
            break;
    }
    return system_;
}

CascadeItem ImportCascade::item(CascadeLevel level) const {
    const QComboBox* box = list(level);
    return item_at(box, box->currentIndex());
}

bool ImportCascade::country_chosen() const {
    return country_->currentIndex() > 0;
}

void ImportCascade::fill_countries() {
    const QSignalBlocker block(country_);
    country_->clear();
    for (const Country& c : kCountries)
        country_->addItem(QString::fromLatin1(c.name),
                          QVariant::fromValue(CascadeItem{-1, c.id, RrSource::Country}));
    // Qt makes the first entry added to an empty combo box current, so the choice has to be taken
    // back here.
    country_->setCurrentIndex(-1);
}

// Relies on fill_countries having run. The search starts at row 1, so the Select entry's id 0
// never matches: id 55 gives row 9, Germany, while 0 or an unlisted id leaves row 1.
void ImportCascade::select_country_quietly(qint32 id) {
    int entry = 1;
    for (int i = 1; i < country_->count(); ++i)
        if (item_at(country_, i).id == id) entry = i;
    const QSignalBlocker block(country_);
    country_->setCurrentIndex(0);
    country_->setCurrentIndex(entry);
}

// Replaces the whole list. The sort ignores case and is stable, so entries with equal text stay in
// the order given. The Select entry goes in before the sorted ones and takes no part in the sort.
void ImportCascade::fill(CascadeLevel level, const QString& select,
                         std::vector<CascadeEntry> entries) {
    QComboBox* box = list(level);
    const QSignalBlocker block(box);
    box->clear();
    if (!select.isEmpty()) box->addItem(select, QVariant::fromValue(CascadeItem{}));
    std::stable_sort(entries.begin(), entries.end(),
                     [](const CascadeEntry& a, const CascadeEntry& b) {
                         return QString::compare(a.text, b.text, Qt::CaseInsensitive) < 0;
                     });
    for (const CascadeEntry& e : entries) box->addItem(e.text, QVariant::fromValue(e.item));
    box->setCurrentIndex(-1);
}

// Collects the new entries and the present ones and fills the list again: "Select, Alpha, Delta"
// with "beta" added becomes "Select, Alpha, beta, Delta". Rows shift and the current choice is
// lost, so a caller must choose again. Where texts are equal, the new entry comes first.
void ImportCascade::add(CascadeLevel level, const std::vector<CascadeEntry>& more) {
    const QComboBox* box = list(level);
    std::vector<CascadeEntry> all = more;
    QString select;
    for (int i = 0; i < box->count(); ++i) {
        const CascadeItem it = item_at(box, i);
        // Only row 0 can be the Select entry, and it is known by its source None; it is handed
        // over apart so that it isn't sorted among the others.
        if (i == 0 && it.source == RrSource::None)
            select = box->itemText(i);
        else
            all.push_back({box->itemText(i), it});
    }
    fill(level, select, std::move(all));
}

void ImportCascade::clear(CascadeLevel level) {
    QComboBox* box = list(level);
    const QSignalBlocker block(box);
    box->clear();
}

void ImportCascade::choose(CascadeLevel level, int row) {
    QComboBox* box = list(level);
    {
        // The box itself stays silent; the choice is announced once, by the signal below, even if
        // the row was already current.
        const QSignalBlocker block(box);
        box->setCurrentIndex(row);
    }
    Q_EMIT selection_changed(selection(level));
}

// view indexes the array unchecked and must be 0 to 3. The button is checked before the signal
// goes out because the view step ignores a view that isn't checked.
void ImportCascade::choose_view(int view) {
    views_[size_t(view)]->setChecked(true);
    CascadeSelection s = selection(CascadeLevel::View);
    s.view = view;
    Q_EMIT selection_changed(s);
}

void ImportCascade::clear_view() {
    for (int i = 0; i < 3; ++i) {
        QRadioButton* b = views_[size_t(i)];
        // Qt refuses to uncheck the checked button of an exclusive group, so exclusiveness is
        // lifted for the moment of unchecking.
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}

bool ImportCascade::view_checked(int view) const {
    return views_[size_t(view)]->isChecked();
}

void ImportCascade::set_system_caption(const QString& text) {
    system_caption_->setText(text);
}

// Takes the cells the constructor left free in row 1, columns 2 and 5. The layout makes this
// widget the buttons' parent.
void ImportCascade::place_page_buttons(QPushButton* county, QPushButton* system) {
    grid_->addWidget(county, 1, 2);
    grid_->addWidget(system, 1, 5);
}

bool ImportCascade::eventFilter(QObject* watched, QEvent* event) {
    // The release counts, not the press, and only inside the row: a press dragged out of it is no
    // click. The event is passed on, not consumed.
    if (watched == views_row_ && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            views_row_->rect().contains(mouse->position().toPoint()))
            Q_EMIT views_row_clicked();
    }
    return QWidget::eventFilter(watched, event);
}
