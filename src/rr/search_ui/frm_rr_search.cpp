// The window, its load and close, and the login.

#include "rr/search_ui/frm_rr_search.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>

#include "core/key_filters.h"
#include "core/settings_store.h"
#include "platform/key_codes.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "rr/client/rr_client_state.h"
#include "rr/client/rr_methods.h"
#include "rr/client/rr_session.h"
#include "rr/client/rr_tables.h"
#include "rr/client/service_description.h"
#include "rr/client/soap_exchange.h"
#include "rr/client_ui/state_combo.h"
#include "rr/search/search_text.h"
#include "rr/search_ui/search_busy.h"
#include "shell/shell_state.h"
#include "shell/windows.h"
#include "vocabulary/service_types.h"
#include "vocabulary/tone_tables.h"

namespace {

const QString kSelectState = QStringLiteral(">> Select State <<");
const QString kServiceName = QStringLiteral("RadioReference");
const QString kGridSection = QStringLiteral("grid");
const QString kListWidth = QStringLiteral("listwidth");
// Setting names in the order CboState, cbostate1, cbostate2; restore_states and Form_QueryUnload
// both rely on that order.
const char* const kStateTextNames[3] = {"rr_src_state_text", "rr_src_state1_text",
                                        "rr_src_state2_text"};
constexpr int kDefaultWidth = 1500;  // twips
constexpr int kMaxWidth = 10000;

void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twips_to_pixels(left), twips_to_pixels(top), twips_to_pixels(width),
                   twips_to_pixels(height));
}

// Sets both roles, so the colour shows whether the widget paints its background with Button or
// Window.
void set_back_color(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Button, c);
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace

frm_rr_search::frm_rr_search(const RrSearchSessions& s, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(s) {
    // Only the controls are made here; tables, saved choices and the login come with Form_Load,
    // which must be called before the window is of use.
    build();
}

frm_rr_search::~frm_rr_search() = default;

// Frame1 must exist before build_search_modes puts more controls in it, and connect_controls comes
// last because it needs the senders made.
void frm_rr_search::build() {
    setWindowTitle(kServiceName + QStringLiteral(" USA Search build 005"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(twips_to_pixels(14565), twips_to_pixels(6615));
    // Centred after the size is fixed, since rect() must already have its final extent.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(8.25);
    setFont(tahoma);
    build_search_frame();
    build_search_modes();
    build_results_frame();
    build_bottom_row();
    connect_controls();
}

void frm_rr_search::build_search_frame() {
    Frame1 = new QGroupBox(QStringLiteral("Search:"), this);
    place(Frame1, 60, 60, 14355, 735);
    // Disabling the frame disables everything in it, so no search can be typed or clicked until
    // LogInBtn_Click enables it again.
    Frame1->setEnabled(false);
    Text1 = new QLineEdit(Frame1);
    place(Text1, 180, 300, 1275, 315);
    Text1->setToolTip(QStringLiteral("Enter search frequency in MHz"));
    install_key_filter(Text1, filter_decimal_key);
    // Installed after the key filter, so it sees Enter first.
    Text1->installEventFilter(this);
    Combo2 = new QComboBox(Frame1);
    place(Combo2, 1560, 300, 1155, 315);
    Combo2->setToolTip(QStringLiteral("select subtone"));
    Command2 = new QPushButton(QStringLiteral("Search"), Frame1);
    place(Command2, 2880, 300, 1335, 315);
    set_back_color(Command2, QColor(128, 255, 128));
    QFont tahoma9(QStringLiteral("Tahoma"));
    tahoma9.setPointSizeF(9);
    int left = 4320;
    // The boxes stand 2520 twips apart, at 4320, 6840 and 9360. Each is disabled on its own, so
    // enabling Frame1 alone does not open it.
    for (QComboBox** box : {&CboState, &cbostate1, &cbostate2}) {
        *box = new QComboBox(Frame1);
        place(*box, left, 300, 2460, 330);
        QPalette p = (*box)->palette();
        p.setColor(QPalette::Base, Qt::white);
        (*box)->setPalette(p);
        (*box)->setFont(tahoma9);
        (*box)->setEnabled(false);
        left += 2520;
    }
}

void frm_rr_search::build_search_modes() {
    // The search modes lie below the frame's visible height; only the state search is offered.
    const char* const modes[3] = {"Search County", "Search State", "Search Metro"};
    const int mode_places[3][2] = {{480, 840}, {480, 1140}, {540, 1440}};
    for (int i = 0; i < 3; ++i) {
        Option2[size_t(i)] = new QRadioButton(QLatin1String(modes[i]), Frame1);
        place(Option2[size_t(i)], mode_places[i][0], mode_places[i][1], 1500, 255);
    }
    Option2[1]->setChecked(true);
    for (int i : {0, 2}) {
        Option2[size_t(i)]->hide();
        Option2[size_t(i)]->setFocusPolicy(Qt::NoFocus);
    }
    Option1[0] = new QRadioButton(QStringLiteral("County By Tag:"), Frame1);
    place(Option1[0], 2880, 840, 1500, 255);
    Option1[0]->hide();
    Option1[1] = new QRadioButton(QStringLiteral("Agency By Tag:"), Frame1);
    place(Option1[1], 2880, 1140, 1500, 255);
    Option1[1]->setEnabled(false);
    for (int i = 0; i < 2; ++i) {
        Combo1[size_t(i)] = new QComboBox(Frame1);
        place(Combo1[size_t(i)], 4440, 840 + 300 * i, 2460, 315);
    }
    Combo1[1]->setEnabled(false);
    Command1 = new QPushButton(QStringLiteral("Search"), Frame1);
    place(Command1, 7020, 840, 1335, 315);
}

void frm_rr_search::build_results_frame() {
    Frame2 = new QGroupBox(QStringLiteral("Results:"), this);
    place(Frame2, 60, 840, 14415, 5295);
    ListView2 = new QTreeWidget(Frame2);
    place(ListView2, 120, 240, 14205, 4935);
    ListView2->setRootIsDecorated(false);
    ListView2->setAllColumnsShowFocus(true);
    // A minimum of 0 permits the zero width make_columns gives the id columns.
    ListView2->header()->setMinimumSectionSize(0);
    ListView1 = new QTreeWidget(Frame2);
    place(ListView1, 5880, 3720, 4500, 1200);
    ListView1->setRootIsDecorated(false);
    ListView1->hide();
}

void frm_rr_search::build_bottom_row() {
    const char* const pages[4] = {"View County", "View System", "View Agency",
                                  "View Callsign Info"};
    // The buttons start at 60, 1680, 3300 and 4920 twips. The lambda copies i, as the loop
    // variable is gone by the time of a click.
    for (int i = 0; i < 4; ++i) {
        Command3[size_t(i)] = new QPushButton(QLatin1String(pages[i]), this);
        place(Command3[size_t(i)], 60 + 1620 * i, 6240, 1515, 315);
        set_page_button(i, false);
        connect(Command3[size_t(i)], &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
    }
    // Hidden but still made, so indexes 0 to 3 of Command3 and page_on_ stay in step.
    Command3[3]->hide();
    Command4 = new QPushButton(QStringLiteral("Copy  to Clipboard"), this);
    place(Command4, 6540, 6240, 1755, 315);
    lbl_status = new QLabel(QStringLiteral("---"), this);
    place(lbl_status, 8460, 6300, 7455, 255);
    LogInBtn = new QPushButton(QStringLiteral("Connect"), this);
    place(LogInBtn, 12900, 600, 1335, 315);
    LogInBtn->hide();
    CboCounty = new QComboBox(this);
    CboCounty->hide();
    Text2 = new QLineEdit(this);
    Text2->hide();
}

void frm_rr_search::connect_controls() {
    // Both timers repeat by default, so each handler stops its own first; otherwise the login or
    // search would start again at every interval.
    Timer1 = new QTimer(this);
    Timer2 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, &frm_rr_search::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &frm_rr_search::Timer2_Timer);
    connect(LogInBtn, &QPushButton::clicked, this, &frm_rr_search::LogInBtn_Click);
    connect(Command2, &QPushButton::clicked, this, &frm_rr_search::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &frm_rr_search::Command4_Click);
    connect(Command1, &QPushButton::clicked, this, &frm_rr_search::Command1_Click);
    // activated reports only a choice by the user, so the selections Form_Load sets do not reach
    // CboState_Click.
    connect(CboState, &QComboBox::activated, this, &frm_rr_search::CboState_Click);
    connect(ListView2, &QTreeWidget::itemClicked, this, &frm_rr_search::ListView2_Click);
    connect(ListView2->header(), &QHeaderView::sectionResized, this,
            [this](int column, int, int pixels) {
                // Skips the widths restore_widths sets itself and the id columns, which have no
                // slot in list_twips_.
                if (setting_widths_ || column < 0 || column >= rr_search_col::kShown) return;
                // A width that shows as it was keeps its twips exactly.
                int& twips = list_twips_[size_t(column)];
                if (twips_to_pixels(twips) != pixels) twips = pixels_to_twips(pixels);
            });
}

void frm_rr_search::set_page_button(int i, bool on) {
    page_on_[size_t(i)] = on;
    QPushButton* b = Command3[size_t(i)];
    if (on) {
        set_back_color(b, QColor(0, 255, 0));
        return;
    }
    // An empty palette drops both colours set_back_color put in, and the button inherits its look
    // again.
    b->setPalette(QPalette());
    b->setAutoFillBackground(false);
}

// ---- Load ----

void frm_rr_search::Form_Load() {
    // The tables come first, because fill_state_combo reads the states from them and the result
    // rows look up mode and service names there.
    fill_states(s_.rr.tables);
    fill_rr_modes(s_.rr.tables);
    fill_service_types();
    for (QComboBox* box : {CboState, cbostate1, cbostate2}) {
        fill_state_combo(box, s_.rr.tables);
        box->setCurrentIndex(-1);
    }
    RrClientState& c = s_.rr.client;
    const RrAccount account = rr_stored_account(s_.settings);
    // These hold only the stored account; LogInBtn_Click copies them into rr_user and rr_password
    // when it logs in.
    c.rr_user_copy = account.user;
    c.rr_password_copy = account.password;
    if (c.rr_user_copy.isEmpty()) {
        // Loading goes on after the message; the login checks the name again when Timer1 fires.
        msg_box(QStringLiteral(
            "Please open Radioreference Import window and enter your username and password."));
        show_window(s_.registry, QStringLiteral("FrmImportRR"), false);
    }
    c.rr_base_url = rr_configured_base_url(s_.settings);
    // Before the import window has set the client's work folder, the shell's is used.
    if (c.rr_work_folder.isEmpty()) c.rr_work_folder = s_.shell.rr_work_folder;
    Combo1[0]->clear();
    Combo1[1]->clear();
    fill_subtones();
    // Needs the filled boxes, because a saved state is found by its text.
    restore_states();
    make_columns();
    restore_widths();
    // Started last, so the login finds the load complete.
    Timer1->start(s_.windows.timings.login_delay);
}

void frm_rr_search::fill_subtones() {
    fill_ctcss_list();
    fill_dcs_list();
    Combo2->clear();
    // RrSubtoneFilter takes an index below 1 as no filter, so "None" must stay first. For later
    // entries it compares the whole text, so the endings " PL" and " DPL" belong to the match.
    Combo2->addItem(QStringLiteral("None"));
    for (int i = 1; i <= ctcss_count; ++i)
        Combo2->addItem(ctcss_tones().value(i) + QStringLiteral(" PL"));
    // All 112 slots of the code table, the eight empty ones too.
    for (int i = 1; i < kDcsEntries; ++i)
        Combo2->addItem(dcs_codes().value(i) + QStringLiteral(" DPL"));
    Combo2->setCurrentIndex(-1);
}

void frm_rr_search::restore_states() {
    QComboBox* const boxes[3] = {CboState, cbostate1, cbostate2};
    for (int i = 0; i < 3; ++i) {
        // The default is the prompt with an x added; findText returns -1 for a text no entry has,
        // and the box then shows no choice.
        const QString text =
            s_.settings.get_rr_setting(QLatin1String(kStateTextNames[i]), kSelectState + u'x');
        // Form_QueryUnload saves an empty text for a box without a choice, and that box keeps the
        // -1 set at load.
        if (text.isEmpty()) continue;
        boxes[i]->setCurrentIndex(
            boxes[i]->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
}

void frm_rr_search::make_columns() {
    ListView1->setColumnCount(9);
    ListView1->setHeaderLabels(
        {QStringLiteral("Frequencies:"), QStringLiteral("Description:"), QStringLiteral("Display:"),
         QStringLiteral("Subtone:"), QStringLiteral("Mode:"), QStringLiteral("Type:"),
         QStringLiteral("scid:"), QStringLiteral("lastupdated:"), QStringLiteral("Call Sign")});
    const int width = ListView1->width();
    for (int i = 0; i < 9; ++i) ListView1->setColumnWidth(i, int((i == 0 ? 0.07 : 0.1) * width));
    ListView2->setColumnCount(rr_search_col::kCount);
    ListView2->setHeaderLabels(rr_search_captions());
    // Columns 10 to 13 hold the ids of each hit; at zero width they stay readable to the code but
    // out of sight.
    for (int i = rr_search_col::kShown; i < rr_search_col::kCount; ++i)
        ListView2->setColumnWidth(i, 0);
}

void frm_rr_search::restore_widths() {
    // setColumnWidth makes the header emit sectionResized at once; the flag keeps that handler
    // from replacing exact twips by values rounded to pixels.
    setting_widths_ = true;
    for (int i = 0; i < rr_search_col::kShown; ++i) {
        // Setting names count from 1, so column 0 is listwidth1 and column 9 listwidth10.
        const double v = val(s_.settings.get_setting(kListWidth + QString::number(i + 1),
                                                     QStringLiteral("x"), kGridSection));
        // 12000 becomes 10000, 2400.7 becomes 2400 and 0.5 becomes 1500. The cap is tested before
        // int(v), so no oversized number is converted.
        const int w = v > kMaxWidth ? kMaxWidth : (v >= 1 ? int(v) : kDefaultWidth);
        list_twips_[size_t(i)] = w;
        ListView2->setColumnWidth(i, twips_to_pixels(w));
    }
    setting_widths_ = false;
}

// ---- Close ----

void frm_rr_search::Form_QueryUnload() {
    // With the first box empty or on its first entry nothing about the states is written, and the
    // earlier saved choice of all three boxes stays.
    if (CboState->currentIndex() > 0) {
        s_.settings.save_rr_setting(QLatin1String(kStateTextNames[0]), CboState->currentText());
        // An empty text marks a box without a choice; restore_states skips it.
        s_.settings.save_rr_setting(
            QLatin1String(kStateTextNames[1]),
            cbostate1->currentIndex() < 0 ? QString() : cbostate1->currentText());
        s_.settings.save_rr_setting(
            QLatin1String(kStateTextNames[2]),
            cbostate2->currentIndex() < 0 ? QString() : cbostate2->currentText());
        s_.settings.save_rr_setting(QStringLiteral("rr_src_state_lindex"),
                                    QString::number(CboState->currentIndex()));
        s_.settings.save_rr_setting(QStringLiteral("rr_src_state_id"),
                                    QString::number(CboState->currentData().toInt()));
    }
    for (int i = 0; i < rr_search_col::kShown; ++i)
        s_.settings.save_setting(kListWidth + QString::number(i + 1),
                                 QString::number(list_twips_[size_t(i)]), kGridSection);
}

void frm_rr_search::closeEvent(QCloseEvent* event) {
    // A second close can come while the first still waits for the service; saved_ keeps the
    // settings from being written twice.
    if (!saved_) Form_QueryUnload();
    saved_ = true;
    // No login or search may start once the window is closing; unload_pending_ below stops the
    // handlers too.
    Timer1->stop();
    Timer2->stop();
    event->accept();
    unload_pending_ = true;
    // A close while the service is awaited takes effect when the wait is over.
    if (!busy()) deleteLater();
}

bool frm_rr_search::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Main and keypad Enter both start the search; returning true ends the event here, so
        // neither the key filter nor the edit box gets it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Command2_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frm_rr_search::CboState_Click() {
    CboState->setToolTip(CboState->currentText());
}

// ---- Login ----

void frm_rr_search::Timer1_Timer() {
    Timer1->stop();
    if (unload_pending_) return;
    LogInBtn_Click();
}

void frm_rr_search::Timer2_Timer() {
    Timer2->stop();
    // A frequency handed in before the login is searched once, after it: the login starts
    // this timer again when it goes through.
    if (!logged_in_ || unload_pending_) return;
    // One handed in while a search still waits is searched when that one is over.
    if (busy()) {
        // The full delay is waited again, and the handler repeats this until the running call is
        // over.
        Timer2->start(s_.windows.timings.search_delay);
        return;
    }
    Command2_Click();
}

void frm_rr_search::LogInBtn_Click() {
    // The window can still get events during a wait; a second login must not start inside the
    // first call.
    if (busy()) return;
    RrClientState& c = s_.rr.client;
    if (c.rr_user_copy.isEmpty()) {
        msg_box(QStringLiteral("Please enter your ") + kServiceName +
                QStringLiteral(" username in the RR import window."));
        show_window(s_.registry, QStringLiteral("FrmImportRR"), false);
        return;
    }
    if (c.rr_password_copy.isEmpty()) {
        msg_box(QStringLiteral("Please enter your ") + kServiceName + QStringLiteral(" password."));
        return;
    }
    // Made after the account checks, since they wait for no service. The window counts as busy
    // until this leaves scope, and the local name hides the busy() method for the rest of the
    // function.
    const SearchBusy busy(this);
    c.rr_user = c.rr_user_copy;
    c.rr_password = c.rr_password_copy;
    // Cleared first, so a result from an earlier login does not pass for ready while INITSOAP
    // runs.
    c.rr_session_ready = false;
    c.rr_session_ready = INITSOAP(s_.rr.client, rr_configured_app_key(s_.settings));
    if (!c.rr_session_ready) {
        lbl_status->setText(
            QStringLiteral("Error, can not load WSDL file. Check firewall settings."));
        return;
    }
    bool answered = false;
    {
        // The block ends the wait cursor before any message below is shown.
        const WaitCursor wait;
        soap_free_objects();
        answered = rr_get_user_data(s_.rr);
    }
    if (!answered) {
        lbl_status->setText(QStringLiteral("Error, can't read user data from RR server."));
        QCoreApplication::processEvents();
        return;
    }
    const QString expiry = s_.rr.records.rr_subscription_expiry;
    // An answer is not enough: the login counts only when an expiry text is there.
    const bool connected = !expiry.isEmpty();
    LogInBtn->setEnabled(!connected);
    if (!connected) {
        msg_box(QStringLiteral("No Response From Web Service."), MsgButtons::Ok, MsgIcon::Critical);
        lbl_status->setText(QStringLiteral("No connection"));
        return;
    }
    beep();
    lbl_status->setText(QStringLiteral("Connected. Your subscription expires on: ") + expiry);
    Frame1->setEnabled(true);
    // Must be true before Timer2 fires, since Timer2_Timer gives up without a login.
    logged_in_ = true;
    // A frequency already in Text1 is searched now; if the window was closed during the wait,
    // nothing more is started.
    if (!Text1->text().isEmpty() && !unload_pending_)
        Timer2->start(s_.windows.timings.search_delay);
}
