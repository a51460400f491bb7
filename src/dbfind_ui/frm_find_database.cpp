/*
 * Runs a search window over a database index that a worker thread opens. The first show starts the
 * thread; a timer copies its counters to the progress bar, and the finished signal moves the index
 * into the window and runs a search asked for meanwhile. A search turns the boxes into a query,
 * caps the hits, puts them into the model and rebuilds the service filter from them. An import
 * maps the selected rows back through the filter to the model's hits. The thread pointer is set
 * while a build runs and the busy flag while an import does, and the other methods check these
 * before they act.
 */
#include "dbfind_ui/frm_find_database.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/settings_store.h"
#include "dbfind_ui/database_import.h"
#include "dbfind_ui/database_results.h"
#include "listfiles/list_session.h"
#include "platform/prompter.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/shell_state.h"
#include "shell/windows.h"
#include "store/node_keys.h"

namespace {

// The most hits a search shows: a short query ("1") matches most of a state, and a table of
// half a million rows helps nobody.
constexpr int kMostHits = 5000;
// Milliseconds between two looks at the counters. The thread only stores numbers, so the bar moves
// at this pace and no signal is sent for each file.
constexpr int kPollMs = 100;

const QString kGpsSection = QStringLiteral("gps");
const QString kAllStates = QStringLiteral("All States");
const QString kAllServices = QStringLiteral("All Services");

QPushButton* make_button(const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    // Buttons in a dialog are auto-default and would take Enter once focused; with this off, Enter
    // stays with Find.
    b->setAutoDefault(false);
    return b;
}

QLabel* buddy_label(const QString& caption, QWidget* buddy, QWidget* parent) {
    auto* l = new QLabel(caption, parent);
    l->setBuddy(buddy);
    return l;
}

}  // namespace

// The build's state, shared with the thread that builds: the window may go before the thread
// does, and the thread touches nothing else.
struct frm_find_database::Build {
    // These three are read and written while both threads run, so they are atomic. The result is a
    // plain value and may be read only after the thread has been waited for.
    std::atomic<int> done{0};
    std::atomic<int> total{0};
    std::atomic<bool> cancel{false};
    std::optional<DatabaseIndex> result;  // written by the thread before it ends
};

frm_find_database::frm_find_database(ListSession& list, ShellState& shell,
                                     const SettingsStore& settings, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinMaxButtonsHint),
      list_(list),
      shell_(shell),
      settings_(settings) {
    setObjectName(QStringLiteral("frm_find_database"));
    // An accepted close deletes the window, so whoever keeps a pointer to it needs one that
    // notices, such as a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Find in Database"));
    auto* outer = new QVBoxLayout(this);
    make_query_rows(outer);
    make_results(outer);
    make_buttons(outer);

    connect(kind_box, &QComboBox::currentIndexChanged, this, [this] { kind_changed(); });
    connect(near_box, &QCheckBox::toggled, this, [this] { kind_changed(); });
    connect(find_button, &QPushButton::clicked, this, [this] { run_query(); });
    connect(cancel_button, &QPushButton::clicked, this, [this] { cancel_build(); });
    connect(import_button, &QPushButton::clicked, this, [this] { import_selected(); });
    connect(close_button, &QPushButton::clicked, this, [this] { close(); });
    // The activated signal comes from the user's choice only. Rebuilding the lists in fill_filters
    // therefore does not set off a filter run at each step.
    connect(state_filter, &QComboBox::activated, this, [this] { apply_filters(); });
    connect(service_filter, &QComboBox::activated, this, [this] { apply_filters(); });
    poll_ = new QTimer(this);
    poll_->setInterval(kPollMs);
    connect(poll_, &QTimer::timeout, this, [this] { poll_build(); });

    // Both calls touch widgets of all three make_ methods, so they come after them. With no index
    // and no hits yet, each filter list gets just its "All" entry.
    fill_filters();
    kind_changed();
    resize(1100, 560);
    search_box->setFocus(Qt::OtherFocusReason);
}

void frm_find_database::make_query_rows(QVBoxLayout* outer) {
    kind_box = new QComboBox(this);
    // The order is binding: the index is cast to DatabaseQuery::Kind, find() casts back, and
    // kind_changed picks its caption by the same number.
    kind_box->addItems({QStringLiteral("Frequency"), QStringLiteral("Talkgroup"),
                        QStringLiteral("Name"), QStringLiteral("Place")});
    // The box hands its text over as typed: no completer or validator rewrites it.
    search_box = new QLineEdit(this);
    search_box->setObjectName(QStringLiteral("search_box"));
    search_box->setClearButtonEnabled(true);
    find_button = new QPushButton(QStringLiteral("Find"), this);
    // Enter in one of the text boxes presses this button.
    find_button->setDefault(true);
    auto* query_row = new QHBoxLayout;
    query_row->addWidget(buddy_label(QStringLiteral("Find:"), kind_box, this));
    query_row->addWidget(kind_box);
    search_label = buddy_label(QString(), search_box, this);
    query_row->addWidget(search_label);
    query_row->addWidget(search_box, 1);
    query_row->addWidget(find_button);

    tolerance_box = new QLineEdit(this);
    tolerance_box->setPlaceholderText(QStringLiteral("auto"));
    tolerance_box->setToolTip(QStringLiteral(
        "How far from the frequency a channel may lie, in kHz; empty for half the channel step of "
        "the frequency's band"));
    tolerance_label = buddy_label(QStringLiteral("Tolerance (kHz):"), tolerance_box, this);
    near_box = new QCheckBox(QStringLiteral("Near my location"), this);
    near_box->setToolTip(
        QStringLiteral("Around the home position of the GPS window, within the radius"));
    radius_box = new QLineEdit(this);
    // The radius is read once, when the window is made, and can then be edited. The home position
    // is read anew at each search.
    const QString home_range =
        settings_.get_setting(QStringLiteral("home_range"), QStringLiteral("x"), kGpsSection);
    radius_box->setText(home_range.isEmpty() ? QStringLiteral("25") : home_range);
    radius_label = buddy_label(QStringLiteral("Radius (miles):"), radius_box, this);
    auto* option_row = new QHBoxLayout;
    option_row->addWidget(tolerance_label);
    option_row->addWidget(tolerance_box);
    option_row->addWidget(near_box);
    option_row->addWidget(radius_label);
    option_row->addWidget(radius_box);
    option_row->addStretch(1);

    state_filter = new QComboBox(this);
    service_filter = new QComboBox(this);
    auto* filter_row = new QHBoxLayout;
    filter_row->addWidget(buddy_label(QStringLiteral("State:"), state_filter, this));
    filter_row->addWidget(state_filter, 1);
    filter_row->addWidget(buddy_label(QStringLiteral("Service:"), service_filter, this));
    filter_row->addWidget(service_filter, 1);
    outer->addLayout(query_row);
    outer->addLayout(option_row);
    outer->addLayout(filter_row);
}

void frm_find_database::make_results(QVBoxLayout* outer) {
    model_ = new DatabaseResultsModel(this);
    filter_ = new DatabaseResultsFilter(this);
    filter_->setSourceModel(model_);
    // Sorting by the shown text would put TGID "1000" before "200"; this role compares them as
    // numbers.
    filter_->setSortRole(DatabaseResultsModel::kSortRole);
    table = new QTableView(this);
    table->setObjectName(QStringLiteral("results"));
    table->setModel(filter_);
    table->setSortingEnabled(true);
    table->sortByColumn(-1, Qt::AscendingOrder);  // database order until a header is clicked
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->resizeColumnsToContents();

    status_label = new QLabel(this);
    status_label->setWordWrap(true);
    skipped_label = new QLabel(this);
    skipped_label->setWordWrap(true);
    skipped_label->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    skipped_label->hide();
    outer->addWidget(table, 1);
    outer->addWidget(status_label);
    outer->addWidget(skipped_label);
}

void frm_find_database::make_buttons(QVBoxLayout* outer) {
    progress = new QProgressBar(this);
    progress->setFormat(QStringLiteral("Reading the database: %p%"));
    cancel_button = make_button(QStringLiteral("Cancel"), this);
    import_button = make_button(QStringLiteral("Import Selected"), this);
    close_button = make_button(QStringLiteral("Close"), this);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(progress, 1);
    bottom->addWidget(cancel_button);
    bottom->addStretch(1);
    bottom->addWidget(import_button);
    bottom->addWidget(close_button);
    progress->hide();
    cancel_button->hide();
    outer->addLayout(bottom);
}

frm_find_database::~frm_find_database() {
    if (!thread_) return;
    // The thread must be done before its object goes; it stops at the next state file.
    build_->cancel = true;
    // Cut first, so that a thread ending now starts no build_finished on a window being destroyed.
    // The wait then blocks until the worker has returned, because deleting a running QThread
    // aborts the program.
    disconnect(thread_, nullptr, this, nullptr);
    thread_->wait();
    delete thread_;
}

void frm_find_database::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Show events can come again, for instance when a minimized window is restored. Only a window
    // with neither an index nor a running thread starts a build, which includes one whose last
    // build was cancelled.
    if (!index_ && !thread_) open_index();
}

void frm_find_database::closeEvent(QCloseEvent* event) {
    // The list reader of an import lets events run: the window stays until it is done.
    if (busy_) {
        event->ignore();
        return;
    }
    // Told to stop already here, so that the wait in the destructor is shorter.
    if (build_) build_->cancel = true;
    event->accept();
}

void frm_find_database::open_index() {
    // Each run gets its own Build, so a cancel flag set in an earlier run cannot stop this one.
    // Callers check that thread_ is null first, as it is overwritten below.
    build_ = std::make_shared<Build>();
    const QString folder = shell_.sentinel_db_folder;
    const QString kept = database_index_path(shell_.work_folder, folder);
    // The captures are copies: the folder names and a share in the Build. The thread thus needs
    // nothing from the window or the shell while it runs.
    thread_ = QThread::create([build = build_, folder, kept] {
        build->result = open_database_index(folder, kept, [&build](int done, int total) {
            build->done = done;
            build->total = total;
            // False asks the reader to stop. The result then stays empty, which build_finished
            // reports as a cancelled build.
            return !build->cancel;
        });
    });
    // With this window as the context, the lambda runs on the window's thread although the signal
    // is sent from the worker, so it may touch widgets.
    connect(thread_, &QThread::finished, this, [this] { build_finished(); });
    // A range of 0 to 0 shows a bar without a percentage, until poll_build learns the total.
    progress->setRange(0, 0);
    progress->show();
    cancel_button->show();
    cancel_button->setEnabled(true);
    skipped_label->hide();
    poll_->start();
    thread_->start();
}

void frm_find_database::poll_build() {
    if (!build_) return;
    const int total = build_->total;
    // The total is 0 until the reader first reports, and the bar keeps its busy look until then.
    if (total <= 0) return;
    progress->setRange(0, total);
    // The worker stores done and total one after the other, so a poll may see a new count beside
    // an old total. The cap keeps the value within the range.
    progress->setValue(std::min(int(build_->done), total));
}

void frm_find_database::cancel_build() {
    if (!build_) return;
    // This only raises the flag. The thread ends in its own time, and build_finished then hides
    // the bar and reports the cancel.
    build_->cancel = true;
    // Greyed out to show that the request was taken; open_index enables it for the next run.
    cancel_button->setEnabled(false);
}

void frm_find_database::build_finished() {
    poll_->stop();
    // The finished signal is sent shortly before the thread has really ended, so it must be waited
    // for before it is deleted. The wait also makes the plain result readable here.
    thread_->wait();
    delete thread_;
    // Null again, so that index_building() turns false and a later Find or show may start a new
    // build.
    thread_ = nullptr;
    progress->hide();
    cancel_button->hide();
    // Moving the pointer out leaves build_ empty, and poll_build and cancel_build do nothing from
    // here on.
    const std::shared_ptr<Build> build = std::move(build_);
    if (!build->result) {
        // The waiting search is dropped with the build, or it would run by itself after a later
        // one.
        query_waiting_ = false;
        status_label->setText(
            QStringLiteral("Reading the database was cancelled. Find reads it again."));
        return;
    }
    index_ = std::move(build->result);
    const QStringList& skipped = index_->skipped();
    if (!skipped.isEmpty()) {
        skipped_label->setText(QStringLiteral("Left out of the search: ") +
                               skipped.join(QStringLiteral("; ")));
        skipped_label->show();
    }
    // The state names come from the index, so the list can be filled only now.
    fill_filters();
    // An index with an error is kept all the same, and index_ready() is then true. The next
    // run_query discards it and reads again.
    if (!index_->error().isEmpty()) {
        query_waiting_ = false;
        status_label->setText(index_->error());
        return;
    }
    status_label->setText(QStringLiteral("%1 channels and talkgroups to search.")
                              .arg(QLocale::c().toString(index_->entries())));
    // Only the wish to search was kept, not the query: run_query reads the boxes again, so an edit
    // made during the build counts.
    if (query_waiting_) {
        query_waiting_ = false;
        run_query();
    }
}

void frm_find_database::kind_changed() {
    const auto kind = DatabaseQuery::Kind(kind_box->currentIndex());
    const bool frequency = kind == DatabaseQuery::Kind::Frequency;
    const bool place = kind == DatabaseQuery::Kind::Place;
    static const char* const captions[] = {"MHz:", "TGID:", "Name:", "Place:"};
    // With nothing chosen the index is -1, which the clamp turns into 0, the caption "MHz:".
    search_label->setText(QString::fromLatin1(captions[std::clamp(int(kind), 0, 3)]));
    tolerance_label->setVisible(frequency);
    tolerance_box->setVisible(frequency);
    near_box->setVisible(place);
    radius_label->setVisible(place);
    radius_box->setVisible(place);
    radius_box->setEnabled(near_box->isChecked());
    // Near the home position, the place is the home position: nothing to type.
    search_box->setEnabled(!(place && near_box->isChecked()));
}

void frm_find_database::fill_filters() {
    // Clearing the list loses the choice, so its text is kept and looked up again in the new list.
    const QString state = state_filter->currentText();
    state_filter->clear();
    state_filter->addItem(kAllStates);
    if (index_) state_filter->addItems(index_->state_names());
    // A state that is no longer listed gives -1, which becomes 0, the "All States" entry.
    state_filter->setCurrentIndex(std::max(0, state_filter->findText(state)));

    // The services of the hits shown, so that no choice leaves the table empty.
    const QString service = service_filter->currentText();
    // The set finds repeats and the list holds each service once: hits with "Fire", "EMS" and
    // "Fire" give two entries. Empty services get none.
    QStringList services;
    QSet<QString> seen;
    for (const DatabaseHit& h : model_->hits())
        if (!h.service.isEmpty() && !seen.contains(h.service)) {
            seen.insert(h.service);
            services << h.service;
        }
    services.sort(Qt::CaseInsensitive);
    service_filter->clear();
    service_filter->addItem(kAllServices);
    service_filter->addItems(services);
    service_filter->setCurrentIndex(std::max(0, service_filter->findText(service)));
    // Setting an index by code sends no activated signal, so the filter is brought up to date by
    // hand.
    apply_filters();
}

void frm_find_database::apply_filters() {
    // Entry 0 of each list is its "All" entry and becomes an empty string, which the filter takes
    // as no restriction.
    filter_->set_filter(
        state_filter->currentIndex() > 0 ? state_filter->currentText() : QString(),
        service_filter->currentIndex() > 0 ? service_filter->currentText() : QString());
}

std::optional<DatabaseQuery> frm_find_database::read_query() {
    const auto kind = DatabaseQuery::Kind(kind_box->currentIndex());
    QString typed = search_box->text();
    if (kind == DatabaseQuery::Kind::Place && near_box->isChecked()) {
        const QString lat =
            settings_.get_setting(QStringLiteral("home_lat"), QStringLiteral("x"), kGpsSection);
        const QString lon =
            settings_.get_setting(QStringLiteral("home_long"), QStringLiteral("x"), kGpsSection);
        if (lat.isEmpty() || lon.isEmpty()) {
            status_label->setText(
                QStringLiteral("No home position is set: enter it on the Home: page of the GPS "
                               "Location Data Editor."));
            beep();
            return std::nullopt;
        }
        // The home position is put in the form of a typed place, so one reader serves both: 40.1,
        // -75.2 and a radius of 25 become "40.1, -75.2, 25". The disabled search box is not used.
        typed = lat + QStringLiteral(", ") + lon + QStringLiteral(", ") + radius_box->text();
    }
    // The tolerance box is hidden for the other kinds but keeps its text, so it is passed on for a
    // frequency only.
    const QueryRead read = read_database_query(
        kind, typed, kind == DatabaseQuery::Kind::Frequency ? tolerance_box->text() : QString());
    if (!read.query) {
        status_label->setText(read.error);
        beep();
    }
    return read.query;
}

void frm_find_database::find(DatabaseQuery::Kind kind, const QString& typed) {
    kind_box->setCurrentIndex(int(kind));
    // A ticked box would make a Place query use the home position in place of the text given here.
    near_box->setChecked(false);
    search_box->setText(typed);
    run_query();
}

void frm_find_database::run_query() {
    // An import lets events run, so a search could be asked for in the middle of it and would
    // replace the hits.
    if (busy_) return;
    // Read before the index is looked at: a query that cannot be read is reported at once, even
    // during a build, and leaves no search waiting.
    const std::optional<DatabaseQuery> query = read_query();
    if (!query) return;
    // A database that could not be read may be there now (a card put in since): Find reads it
    // again rather than repeat what kept it away.
    if (index_ && !index_->error().isEmpty()) index_.reset();
    // A second Find during the build only sets the flag again, so one search runs at the end, not
    // two.
    if (!index_) {
        query_waiting_ = true;
        status_label->setText(
            QStringLiteral("The database is being read; the search runs once it is ready."));
        if (!thread_) open_index();
        return;
    }
    // One hit more than the limit is asked for, to tell a full table from a cut one. With 5001
    // hits back, 5000 are shown with the advice to narrow the search; with exactly 5000, the label
    // reads "5000 found."
    show_hits(index_->search(*query, kMostHits + 1), kMostHits);
}

void frm_find_database::show_hits(std::vector<DatabaseHit> hits, int limit) {
    const bool more = int(hits.size()) > limit;
    if (more) hits.resize(size_t(limit));
    // Switching sorting on sorts at once by the header's current column. The column is therefore
    // set to -1 before that, so that new hits start in database order.
    table->setSortingEnabled(false);
    model_->set_hits(std::move(hits));
    table->sortByColumn(-1, Qt::AscendingOrder);
    table->setSortingEnabled(true);
    // Must follow set_hits, as the service list is drawn from the model's hits. The state chosen
    // earlier stays in force.
    fill_filters();
    table->resizeColumnsToContents();
    // Counts the hits in the model, before the state and service filters.
    const int n = int(model_->hits().size());
    if (n == 0)
        status_label->setText(QStringLiteral("Nothing found."));
    else if (more)
        status_label->setText(
            QStringLiteral("The first %1 found are shown: narrow the search.").arg(limit));
    else
        status_label->setText(n == 1 ? QStringLiteral("1 found.")
                                     : QStringLiteral("%1 found.").arg(n));
    if (n > 0) table->selectRow(0);
}

void frm_find_database::import_selected() {
    if (busy_) return;
    std::vector<int> rows;
    // The selection holds rows of the filtered, sorted table; hits_ is indexed by the model's
    // rows, so each one is mapped back.
    for (const QModelIndex& i : table->selectionModel()->selectedRows())
        rows.push_back(filter_->mapToSource(i).row());
    if (rows.empty()) {
        beep();
        return;
    }
    // In database order, whatever the table's order: the systems come in as the file has them.
    std::sort(rows.begin(), rows.end());
    std::vector<DatabaseHit> chosen;
    chosen.reserve(rows.size());
    for (const int r : rows) chosen.push_back(model_->hits()[size_t(r)]);
    // The window may be gone when the import returns, as events run during it. The pointer is then
    // null, and the two resets below are skipped.
    const QPointer<frm_find_database> self(this);
    // Disabling the window stops the user's input but not a call to find() from elsewhere, so
    // run_query, import_selected and closeEvent check this flag too.
    busy_ = true;
    setEnabled(false);
    const DatabaseImportOutcome outcome =
        import_database_hits(list_, shell_.sentinel_db_folder, chosen);
    if (self) {
        busy_ = false;
        setEnabled(true);
    }
    if (!outcome.added.isEmpty()) {
        // The browser opens the branch that holds them and shows the first.
        NodeTree& tv = shell_.TreeView2;
        tv.set_expanded(tv.find(fav_key(0)), true);
    }
    msg_box(outcome.told.isEmpty() ? QStringLiteral("No system was added.")
                                   : outcome.told.join(u'\n'));
}
