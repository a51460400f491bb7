/*
 * Runs the import window: it joins the controls' signals to the parts that do the work and
 * forwards window events to the layout. The constructor makes the controls, then the parts, then
 * the connections, and loads last because loading uses all of them. Loading restores saved
 * settings and fills the fixed lists, and closing saves the settings once. An import goes through
 * a hook that receives a selection read from the window, whose changes are then shown again.
 */
#include "rr/import_ui/frm_import_rr.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <QTimer>

#include "core/file_helpers.h"
#include "core/list_settings.h"
#include "core/settings_store.h"
#include "platform/numbers.h"
#include "platform_ui/node_tree_model.h"
#include "rr/client/rr_client_state.h"
#include "rr/client/rr_session.h"
#include "rr/import_ui/data_list_view.h"
#include "rr/import_ui/import_busy_scope.h"
#include "rr/import_ui/import_cascade_steps.h"
#include "rr/import_ui/import_connection.h"
#include "rr/import_ui/import_filter_checks.h"
#include "rr/import_ui/import_filter_pages.h"
#include "rr/import_ui/import_login_strip.h"
#include "rr/import_ui/import_option_pages.h"
#include "rr/import_ui/import_selection_form.h"
#include "rr/import_ui/import_selection_trees.h"
#include "rr/import_ui/import_status_bar.h"
#include "rr/import_ui/import_step_guard.h"
#include "rr/import_ui/import_step_status.h"
#include "rr/import_ui/import_views.h"
#include "rr/import_ui/import_web_pages.h"
#include "rr/import_ui/import_window_frames.h"
#include "rr/import_ui/import_window_layout.h"
#include "rr/import_ui/import_window_settings.h"
#include "vocabulary/service_types.h"

namespace {

// The hourglass for as long as the import runs, whichever way it ends.
class WaitCursor {
  public:
    // Qt keeps override cursors on a stack, so each set needs its own restore. The destructor
    // supplies it on an early return or an exception as well.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

// Each part receives references to parts made before it, so these steps cannot be swapped freely:
// the filters, for example, need the trees, the cascade steps and the views. The members are
// declared in the same order and so destroyed in reverse, which lets a part go before the ones it
// refers to.
FrmImportRR::FrmImportRR(const ImportSessions& s, QWidget* parent)
    : QWidget(parent, Qt::Window), sessions_(s) {
    setObjectName(QStringLiteral("FrmImportRR"));
    setWindowTitle(QStringLiteral("RadioReference Import"));
    // The window itself is the controls, the lists and the progress by inheritance. These
    // references pick the base that a part gets to see.
    ImportControls& c = *this;
    ImportLists& lists = *this;
    ImportProgress& progress = *this;
    build_import_frames(this, this, lists, c);
    layout_ = std::make_unique<ImportWindowLayout>(this, c, s.state.surroundings);
    report_ = std::make_unique<ImportStepStatus>(status_bar, steps, Command2);
    trees_ = std::make_unique<ImportSelectionTrees>(
        s, ImportSelectionTrees::Controls{service_tags, Label3, Timer4, steps, Command2}, lists,
        progress);
    views_ = std::make_unique<ImportViews>(this, s, c, lists, progress, *report_, *trees_);
    // The callback lets a step show or hide the talkgroups without knowing the layout, which
    // already exists by now.
    cascade_steps_ = std::make_unique<ImportCascadeSteps>(
        this, s, c, lists, progress, *report_, *trees_, *views_,
        [this](bool on) { layout_->show_talkgroups(on); });
    filters_ = std::make_unique<ImportFilterChecks>(
        ImportFilterChecks::Controls{service_tags, talkgroup_kinds, status_bar, cascade, steps},
        *report_, *trees_, *cascade_steps_, *views_);
    connection_ =
        std::make_unique<ImportConnection>(this, s, c, progress, *report_, *cascade_steps_);
    pages_ = std::make_unique<ImportWebPages>(s.settings, cascade, login, progress);
    settings_ = std::make_unique<ImportWindowSettings>(s, c, progress, *filters_);
    // Connected before loading, so that signals raised while Form_Load sets the controls already
    // reach their handlers.
    connect_reactions();
    Form_Load();
}

// Child widgets are deleted by the QWidget base, whose destructor runs after the parts and the
// ImportLists base are gone. The timers are stopped and the tables detached here, while everything
// they reach still exists.
FrmImportRR::~FrmImportRR() {
    for (QTimer* t : {Timer2, Timer4, Timer5, Timer6, Timer7})
        if (t) t->stop();
    // The lists go before the tables that show them.
    for (DataListView* v : {ListView1_view, ListView2_view, ListView3_view, ListView4_view,
                            ListView5_view, ListView6_view, ListView7_view, LV1_view})
        if (v) v->list_model()->detach();
}

// Signals that carry no index get one from a lambda. Command15_Click receives 0 for the types'
// "All On", 1 for the tags' "All On" and 2 for the tags' "All Off"; Command16_Click receives 0 for
// types and 1 for tags.
void FrmImportRR::connect_reactions() {
    connect(login, &ImportLoginStrip::connect_clicked, this, &FrmImportRR::LogInBtn_Click);
    connect(login, &ImportLoginStrip::debug_switched, this, &FrmImportRR::Check10_Click);
    connect(Command2, &QPushButton::clicked, this, &FrmImportRR::Command2_Click);
    connect(talkgroup_kinds, &ImportTalkgroupTypePage::kind_switched, this,
            &FrmImportRR::Check12_Click);
    connect(service_tags, &ImportServiceTagPage::filter_changed, this,
            &FrmImportRR::check_service_tags);
    connect(talkgroup_kinds, &ImportTalkgroupTypePage::all_on_clicked, this,
            [this] { Command15_Click(0); });
    connect(service_tags, &ImportServiceTagPage::all_on_clicked, this,
            [this] { Command15_Click(1); });
    connect(service_tags, &ImportServiceTagPage::all_off_clicked, this,
            [this] { Command15_Click(2); });
    connect(talkgroup_kinds, &ImportTalkgroupTypePage::apply_clicked, this,
            [this] { Command16_Click(0); });
    connect(service_tags, &ImportServiceTagPage::apply_clicked, this,
            [this] { Command16_Click(1); });
    // i is captured by value, because the loop variable is long gone when a button is clicked.
    for (int i = 0; i < 9; ++i)
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    // Indexes 2, 4 and 5 have no caption and stay hidden, as build_page_buttons shows, so only
    // these four are wired.
    for (int i : {0, 1, 3, 6})
        connect(Command7[i], &QPushButton::clicked, this, [this, i] { Command7_Click(i); });
    connect(service_tags, &ImportServiceTagPage::reset_clicked, this, [this] { Re_Click(0); });
    connect(cascade, &ImportCascade::selection_changed, this, &FrmImportRR::cascade_changed);
    connect(cascade, &ImportCascade::views_row_clicked, this, &FrmImportRR::Picture4_Click);
    connect(status_bar, &ImportStatusBar::status_shown, this,
            [this](bool waiting) { Picture4->setEnabled(!waiting); });
    connect(status_bar, &ImportStatusBar::letter_double_clicked, this,
            &FrmImportRR::Label13_DblClick);
    connect(TV1_view->node_model(), &NodeTreeModel::node_check_changed, this,
            &FrmImportRR::TV1_NodeCheck);
    connect(tv2_view->node_model(), &NodeTreeModel::node_check_changed, this,
            &FrmImportRR::tv2_NodeCheck);
    connect(ListView6_view, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { ListView6_Click(index.row()); });
    // Qt numbers header sections from 0 and ListView6_ColumnClick takes columns from 1, so a click
    // on the first header sends 1.
    connect(ListView6_view->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { ListView6_ColumnClick(section + 1); });
    connect(Timer2, &QTimer::timeout, this, &FrmImportRR::Timer2_Timer);
    connect(Timer4, &QTimer::timeout, this, &FrmImportRR::Timer4_Timer);
    connect(Timer5, &QTimer::timeout, this, &FrmImportRR::Timer5_Timer);
    connect(Timer6, &QTimer::timeout, this, &FrmImportRR::Timer6_Timer);
    connect(Timer7, &QTimer::timeout, this, &FrmImportRR::Timer7_Timer);
    // The casts give the braced list a single element type; with mixed widget classes the loop
    // would not compile.
    for (QWidget* w : {static_cast<QWidget*>(cmb_country), static_cast<QWidget*>(LogInBtn),
                       static_cast<QWidget*>(Command1[8]), static_cast<QWidget*>(Command2),
                       static_cast<QWidget*>(Command16[0]), static_cast<QWidget*>(Command16[1])})
        steps->guard(w);
}

// ---- Load and close ----

void FrmImportRR::Form_Load() {
    // IsLoaded stays false until the controls are set up. Form_Resize hands it to the layout, so a
    // resize during loading is marked as coming too early.
    IsLoading = true;
    IsLoaded = false;
    logged_in = false;
    retry_count = 0;
    // Zero counts as unset and becomes 16; any other width is kept.
    if (sessions_.list_settings.tag_width == 0) sessions_.list_settings.tag_width = 16;
    clear_tags();
    fill_service_types();
    layout_->restore_placement(sessions_.settings);
    align();
    // The client's work folder.
    QString app_data = sessions_.state.surroundings.app_data;
    // A folder given in the surroundings wins, and the system's is looked up only when that one is
    // empty.
    if (app_data.isEmpty()) app_data = get_special_folder(kFolderAppData);
    // The path is built in two steps: app data "/d" and an edition "X" give "/d/merrowsoap/X". The
    // folder is made before the client is told of it.
    const QString soap = QDir(app_data).filePath(QStringLiteral("merrowsoap"));
    const QString work = QDir(soap).filePath(sessions_.list_settings.edition_name);
    make_folder_tree(work);
    sessions_.rr.client.rr_work_folder = work;
    // Talkgroup types.
    talkgroup_kinds->restore(sessions_.settings);
    filters_->show_kind_letters_warned();
    fill_trunk_type_names(sessions_.rr.lookup);
    // The tree's width in twips has to be in the measures before apply() lays the controls out.
    layout_->measures().TV1.width = 11195;
    layout_->apply();
    login->set_account(sessions_.settings.get_rr_setting(QStringLiteral("user"), QString()),
                       sessions_.settings.get_rr_setting(QStringLiteral("pass"), QString()));
    sessions_.rr.client.rr_base_url = rr_configured_base_url(sessions_.settings);
    // Hidden tabs keep their index, so page numbers stay valid whatever is shown. Page 2 is shown
    // again further down, and pages 0, 1 and 10 are left as they are.
    for (int p : {2, 3, 4, 5, 6}) SSTab1->setTabVisible(p, false);
    for (int p : {7, 8, 9}) SSTab1->setTabVisible(p, true);
    if (login->user() == u"quellmarinofx")
        for (int p : {2, 3, 4, 5, 7}) SSTab1->setTabVisible(p, true);
    // Read back from the strip and not from the settings, so the client's copies match what the
    // boxes hold.
    sessions_.rr.client.rr_user_copy = login->user();
    sessions_.rr.client.rr_password_copy = login->password();
    ResetControls();
    IsLoaded = true;
    TypeOpt[0]->show();
    SSTab1->setTabVisible(2, true);
    option1[1]->setChecked(true);
    check8[5]->show();
    fill_fixed_lists();
    // The lists' columns take their shares of the lists' widths as they are now.
    const int list_width = layout_->measures().SSTab1.width - 200;
    // These seven tables share one width, the tab control's less 200 twips. ListView6 is measured
    // by its own width.
    for (DataListView* v : {ListView1_view, ListView2_view, ListView4_view, ListView3_view,
                            ListView7_view, ListView5_view, LV1_view})
        v->set_column_widths(list_width);
    ListView6_view->set_column_widths(layout_->measures().ListView6.width);
    // Comes after the defaults set above, so that a restored choice replaces a default and not the
    // other way round.
    settings_->restore();
    Timer7->start(sessions_.state.timings.blink);
}

// Ids from 1 to 37 without a name are left out, so the rows have no blanks. The names are sorted
// without regard to case, so a name's position says nothing about its id.
void FrmImportRR::fill_fixed_lists() {
    QStringList names;
    for (int id = 1; id <= 37; ++id)
        if (!service_types().value(id).isEmpty()) names << service_types().value(id);
    names.sort(Qt::CaseInsensitive);
    untagged->fill();
    led_rows->fill(names);
    cascade->fill_countries();
}

// closed_ lets only the first call save; a second close returns at once and cannot overwrite the
// settings with a later state.
void FrmImportRR::Form_QueryUnload() {
    if (closed_) return;
    closed_ = true;
    IsLoaded = false;
    settings_->save(layout_->placement());
}

void FrmImportRR::closeEvent(QCloseEvent* event) {
    Form_QueryUnload();
    event->accept();
}

void FrmImportRR::mouseDoubleClickEvent(QMouseEvent*) {
    Form_DblClick();
}

// Starting a running QTimer begins its wait anew, so a double-click sets the keep-alive back to
// the first interval and adds no second timer.
void FrmImportRR::Form_DblClick() {
    Timer6->start(sessions_.state.timings.refresh_first);
}

// ---- Layout, the colour band and the drag ----

void FrmImportRR::moveEvent(QMoveEvent* event) {
    // Spontaneous events come from the window system, others from the program's own calls. The
    // flag lets the layout tell the two apart.
    layout_->moved(event->spontaneous());
}

void FrmImportRR::resizeEvent(QResizeEvent* event) {
    layout_->resized(event->spontaneous());
    Form_Resize();
}

void FrmImportRR::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // This event arrives when the window gains and when it loses activation; isActiveWindow()
    // keeps only the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
    if (event->type() == QEvent::WindowStateChange) Form_Resize();
}

void FrmImportRR::paintEvent(QPaintEvent*) {
    if (layout_->band().empty()) return;
    QPainter p(this);
    layout_->paint(p);
}

void FrmImportRR::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // A press on a control's area is ignored, so a drag can begin only on the background.
    if (!layout_->on_background(at)) return event->ignore();
    Form_MouseDown(import_button_code(event->button()), import_shift_code(event->modifiers()),
                   float(pixels_to_twips(at.x())), float(pixels_to_twips(at.y())));
}

void FrmImportRR::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // A move event has no button of its own and button() would report none, so the held buttons()
    // are converted here, unlike in press and release.
    Form_MouseMove(import_button_code(event->buttons()), import_shift_code(event->modifiers()),
                   float(pixels_to_twips(at.x())), float(pixels_to_twips(at.y())));
}

void FrmImportRR::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    Form_MouseUp(import_button_code(event->button()), import_shift_code(event->modifiers()),
                 float(pixels_to_twips(at.x())), float(pixels_to_twips(at.y())));
}

void FrmImportRR::Picture4_Click() {
    steps->enable(TypeOpt[3], true);
}

// Turns mouse presses and double-clicks on the captions into calls with the caption's index. It
// returns false for them, so the label still gets the event.
bool FrmImportRR::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    // The cast holds because the test above lets only mouse event types through.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    for (int i = 0; i < int(Label1.size()); ++i) {
        if (watched != Label1[i]) continue;
        if (type == QEvent::MouseButtonPress)
            Label1_MouseDown(i, import_button_code(mouse->button()));
        if (type == QEvent::MouseButtonDblClick) Label1_DblClick(i);
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Trees, pages and filters ----

void FrmImportRR::ListView6_Click(int row) {
    // A row without a key gives an empty optional, and the title stays as it was.
    if (const auto key = trees_->update_key(row)) setWindowTitle(*key);
}

// Button 8 is "Reset" and belongs to the filters, which show the item again; 0 to 7 only work on
// the trees.
void FrmImportRR::Command1_Click(int index) {
    if (index == 8)
        filters_->reset_and_show();
    else
        trees_->strip_button(index);
}

// ---- Import and status ----

void FrmImportRR::Command2_Click() {
    if (busy()) return;
    // The import command belongs to the record builders; without them the button does nothing.
    const auto& command = sessions_.state.hooks.Command2_Click;
    if (!command) return;
    // One import at a time: the county lookup of a site lets events run while it waits.
    const ImportBusyScope busy(steps);
    // Declared after busy and therefore destroyed first: the cursor is back before the busy scope
    // ends.
    const WaitCursor wait;
    set_status(QStringLiteral("Wait processing data"));
    // The command changes s in place, so the window is read before it and updated after it.
    ImportSelection s = import_selection();
    command(s);
    apply_import(s);
    set_status(QStringLiteral("Done"));
}

// The same object is passed three times, and each parameter takes the base class it needs.
ImportSelection FrmImportRR::import_selection() const {
    return read_import_selection(*this, *this, *this);
}

void FrmImportRR::apply_import(const ImportSelection& s) {
    show_import_result(*this, *this, s);
}
