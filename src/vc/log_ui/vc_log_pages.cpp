// The hit log, recorder and activity logger pages of the virtual-control windows, their share
// of the load and close steps, the resize step and the View menu.

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ansi_codec.h"
#include "platform/settings_backend.h"
#include "platform_serial/serial_control.h"
#include "vc/link/link_controller.h"
#include "vc/link/reply_handlers.h"
#include "vc/log/log_commands.h"
#include "vc/log/vc_log_session.h"
#include "vc/log_ui/log_grid_model.h"
#include "vc/log_ui/vc_layout.h"
#include "vc/log_ui/vc_window.h"

namespace {

constexpr int kTwipsPerPixel = 15;

int px(int twips) {
    return twips / kTwipsPerPixel;
}

const char* const kExtraInfoCaptions[19] = {
    "System Type",  "Scan Mode", "V Screen",  "List Name",   "List Type",
    "List Q-key",   "Sys Q-key", "Dep Q-key", "Site Q-key",  "Tag",
    "Set Slot",     "Rec Slot",  "UID Name",  "UID",         "Site Index",
    "System Index", "RFSS ID",   "WACN",      "Service Type"};

void set_caption(QLabel* label, const QString& text) {
    label->setText(text);
    label->setToolTip(text);
}

}  // namespace

std::function<QSize()>& VcWindow::screen_twips() {
    static std::function<QSize()> f = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize s = screen ? screen->size() : QSize(1024, 768);
        return s * kTwipsPerPixel;
    };
    return f;
}

void VcWindow::build_log_pages() {
    build_log_page();
    build_log_options_page();
    build_recorder_page();
    build_analyse_page();
    build_view_menu();
}

void VcWindow::build_log_page() {
    // "Log:".
    auto* log = new QVBoxLayout(Picture15[0]);
    auto* buttons = new QHBoxLayout;
    const char* const captions[] = {"Save Log", "Clear Log", "Fr.Search"};
    for (int i = 0; i < 3; ++i) {
        Command2[i] = new QPushButton(QString::fromLatin1(captions[i]), Picture15[0]);
        buttons->addWidget(Command2[i]);
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
    buttons->addStretch();
    log->addLayout(buttons);
    loggrid = new QTableView(Picture15[0]);
    loggrid->setObjectName(QStringLiteral("loggrid"));
    log_model_ = new LogGridModel(session_->table, this);
    loggrid->setModel(log_model_);
    loggrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    loggrid->verticalHeader()->setDefaultSectionSize(loggrid->fontMetrics().height() + 4);
    loggrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(loggrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        connect(menu.addAction(QStringLiteral("Copy To Clipboard")), &QAction::triggered, this,
                &VcWindow::mnu_copy_Click);
        menu.exec(loggrid->viewport()->mapToGlobal(at));
    });
    log->addWidget(loggrid);
}

void VcWindow::build_log_options_page() {
    // "Log Options:": the options beside those the link reads.
    auto* options = static_cast<QGridLayout*>(Picture15[1]->layout());
    Check1 = new QCheckBox(QStringLiteral("Log/Append To File:"), Picture15[1]);
    Label10 = new QLabel(Picture15[1]);
    Command8[0] = new QPushButton(QStringLiteral("..."), Picture15[1]);
    Command8[1] = new QPushButton(QStringLiteral("X"), Picture15[1]);
    Command8[1]->setToolTip(QStringLiteral("Delete Log File"));
    Check6 = new QCheckBox(QStringLiteral("Log Subtones"), Picture15[1]);
    Check15 = new QCheckBox(QStringLiteral("Show Mini View when minimized"), Picture15[1]);
    options->addWidget(Check1, 6, 0);
    auto* file = new QHBoxLayout;
    file->addWidget(new QLabel(QStringLiteral("Filename:"), Picture15[1]));
    file->addWidget(Label10, 1);
    file->addWidget(Command8[0]);
    file->addWidget(Command8[1]);
    options->addLayout(file, 7, 0, 1, 3);
    options->addWidget(Check6, 8, 0);
    options->addWidget(Check15, 9, 0);
    for (int i = 0; i < 2; ++i)
        connect(Command8[i], &QPushButton::clicked, this, [this, i] { Command8_Click(i); });
    if (model_ == VcModel::Sds) {
        auto* extra = new QGroupBox(QStringLiteral("Extra Info Log:"), Picture15[1]);
        auto* grid = new QGridLayout(extra);
        for (int i = 0; i < 19; ++i) {
            Check14[i] = new QCheckBox(QString::fromLatin1(kExtraInfoCaptions[i]), extra);
            grid->addWidget(Check14[i], i / 4, i % 4);
        }
        options->addWidget(extra, 0, 3, 10, 1);
    }
}

void VcWindow::build_recorder_page() {
    // "Recorder:".
    auto* rec = new QGridLayout(Picture15[2]);
    Command12 = new QPushButton(QStringLiteral("Start Recorder"), Picture15[2]);
    Check9 = new QCheckBox(QStringLiteral("Auto Start Recording"), Picture15[2]);
    Check5 = new QCheckBox(QStringLiteral("Use Custom Path:"), Picture15[2]);
    Label12 = new QLabel(Picture15[2]);
    Command9 = new QPushButton(QStringLiteral("..."), Picture15[2]);
    Check3 =
        new QCheckBox(QStringLiteral("Auto Create Folders per System/Department"), Picture15[2]);
    Check7 = new QCheckBox(QStringLiteral("Auto Create Folders per day"), Picture15[2]);
    Check8 = new QCheckBox(QStringLiteral("Auto Create Folders per hour"), Picture15[2]);
    command13 = new QPushButton(QStringLiteral("Open Folder"), Picture15[2]);
    Text9 = new QPlainTextEdit(recorder_info_text(), Picture15[2]);
    Text9->setReadOnly(true);
    Label14 = new QLabel(Picture15[2]);
    Label14->setVisible(false);
    pic_recena = new QLabel(QStringLiteral("\u25CF"), Picture15[2]);
    pic_recena->setStyleSheet(QStringLiteral("color: green;"));
    pic_rec = new QLabel(QStringLiteral("\u25CF"), Picture15[2]);
    pic_rec->setStyleSheet(QStringLiteral("color: red;"));
    pic_recena->setVisible(false);
    pic_rec->setVisible(false);
    auto* indicators = new QGridLayout;
    indicators->addWidget(pic_recena, 0, 0);
    indicators->addWidget(pic_rec, 0, 0);  // the recording light lies on the waiting one
    rec->addWidget(Command12, 0, 0);
    rec->addLayout(indicators, 0, 1);
    rec->addWidget(Check9, 1, 0);
    rec->addWidget(Check5, 2, 0);
    rec->addWidget(new QLabel(QStringLiteral("Path:"), Picture15[2]), 3, 0);
    rec->addWidget(Label12, 3, 1);
    rec->addWidget(Command9, 3, 2);
    rec->addWidget(Check3, 4, 0, 1, 2);
    rec->addWidget(Check7, 5, 0, 1, 2);
    rec->addWidget(Check8, 6, 0, 1, 2);
    rec->addWidget(command13, 7, 0);
    rec->addWidget(Text9, 0, 3, 8, 1);
    connect(Command12, &QPushButton::clicked, this, &VcWindow::Command12_Click);
    connect(Check9, &QCheckBox::clicked, this, &VcWindow::Check9_Click);
    connect(Command9, &QPushButton::clicked, this, &VcWindow::Command9_Click);
    connect(command13, &QPushButton::clicked, this, &VcWindow::command13_Click);
}

void VcWindow::build_analyse_page() {
    // "Analyze Logger (BCD536):".
    auto* analyse = new QGridLayout(Picture15[5]);
    Label15 = new QLineEdit(QStringLiteral("0"), Picture15[5]);
    Combo4 = new QComboBox(Picture15[5]);
    Combo4->addItems(activity_mode_items(model_));
    Combo4->setCurrentIndex(0);
    Command14 = new QPushButton(QStringLiteral("Start Logging To File"), Picture15[5]);
    Command15 = new QPushButton(QStringLiteral("Stop"), Picture15[5]);
    Command16 = new QPushButton(QStringLiteral("Open Folder"), Picture15[5]);
    Text20 = new QLineEdit(Picture15[5]);
    Text20->setReadOnly(true);
    analyse->addWidget(new QLabel(QStringLiteral("Site Index:"), Picture15[5]), 0, 0);
    analyse->addWidget(Label15, 0, 1);
    analyse->addWidget(Combo4, 1, 0, 1, 2);
    analyse->addWidget(Command14, 2, 0);
    analyse->addWidget(Command15, 2, 1);
    analyse->addWidget(Command16, 2, 2);
    analyse->addWidget(Text20, 3, 0, 1, 3);
    // Digits only; an emptied box stands for site "0" once the user leaves it.
    connect(Label15, &QLineEdit::textChanged, this, [this](const QString& t) {
        QString digits;
        for (QChar c : t)
            if (c >= u'0' && c <= u'9') digits += c;
        if (digits != t) Label15->setText(digits);
    });
    connect(Label15, &QLineEdit::editingFinished, this,
            [this] { Label15->setText(site_index_text(Label15->text())); });
    connect(Command14, &QPushButton::clicked, this, &VcWindow::Command14_Click);
    connect(Command15, &QPushButton::clicked, this, &VcWindow::Command15_Click);
    connect(Command16, &QPushButton::clicked, this, &VcWindow::Command16_Click);
}

void VcWindow::build_view_menu() {
    // The View menu.
    mnu_vw = new QMenu(QStringLiteral("View"), this);
    auto* group = new QActionGroup(mnu_vw);
    const char* const align[] = {"Align Left", "Align Center"};
    for (int i = 0; i < 2; ++i) {
        mnu_vw1[i] = mnu_vw->addAction(QString::fromLatin1(align[i]));
        mnu_vw1[i]->setCheckable(true);
        group->addAction(mnu_vw1[i]);
        connect(mnu_vw1[i], &QAction::triggered, this, [this, i] { mnu_vw1_Click(i); });
    }
    mnu_vw1[0]->setChecked(true);
}

void VcWindow::load_log() {
    loading_ = true;
    session_->load();
    const VcLogPolicy& p = session_->policy();
    const std::array<int, 15> widths = log_column_widths(p);
    // A column shown is never narrower than its header; one the user hid stays hidden.
    for (int c = 0; c <= LogTable::log_columns; ++c)
        loggrid->setColumnWidth(
            c, widths[c] > 0
                   ? std::max(px(widths[c]), loggrid->horizontalHeader()->sectionSizeHint(c))
                   : 0);
    settings_to_controls();

    const VcWindowPlace place = restore_window_place(p, screen_twips()());
    resize(px(place.width), px(place.height));
    if (place.left || place.top)
        move(place.left ? px(*place.left) : x(), place.top ? px(*place.top) : y());
    view_alignment = restore_view_alignment(p);
    mnu_vw1[view_alignment]->setChecked(true);

    for (QCheckBox* box : {Check1, Check6, Check15, Check5, Check3, Check7, Check8, Check20})
        if (box) connect(box, &QCheckBox::toggled, this, &VcWindow::options_changed);
    for (QCheckBox* box : Check14)
        if (box) connect(box, &QCheckBox::toggled, this, &VcWindow::options_changed);
    for (QRadioButton* b : Option2)
        connect(b, &QRadioButton::toggled, this, &VcWindow::options_changed);
    for (QComboBox* list : {Combo2, Combo3, Combo5})
        connect(list, &QComboBox::currentIndexChanged, this, &VcWindow::options_changed);
    connect(Check2, &QCheckBox::toggled, this, &VcWindow::options_changed);

    VcLogSession& s = *session_;
    s.logger.dokey1 = [this](const QString& key) { dokey1(key); };
    s.logger.reception_ended = [this] {
        state_.busy = false;
        state_.mini_busy = false;
        // The hit fields were emptied for the logger; the state's copy goes too, or the next
        // reply would bring the ended reception back.
        if (model_ == VcModel::Sds) state_.ldat.fill(QByteArray());
    };
    s.recorder.set_caption = [this](const QString& c) { setWindowTitle(c); };
    s.recorder.state_changed = [this] { draw_log_state(); };
    s.activity.port_open = [this] { return link_->port().port_open(); };
    s.activity.write_port = [this](const QByteArray& b) { link_->port().output(b); };
    s.activity.read_port = [this] { return link_->port().input(); };
    s.activity.set_link_running = [this](bool running) {
        if (running)
            link_->resume_after_analyse_log();
        else
            link_->pause_for_analyse_log();
    };
    loading_ = false;
    options_changed();
    if (Check9->isChecked()) Check9_Click();
    draw_log_state();

    log_clock_ = new QTimer(this);
    log_clock_->setInterval(VcTimerBank::kSliceMs);
    connect(log_clock_, &QTimer::timeout, this, [this] {
        log_tick();
        rest_log_clock();
    });
    log_elapsed_.start();
    rest_log_clock();
}

void VcWindow::settings_to_controls() {
    const VcSettings& st = session_->settings;
    for (int i = 0; i < 19; ++i)
        if (Check14[i]) Check14[i]->setChecked(st.extra[size_t(i)]);
    Check5->setChecked(st.folders.use_custom_path);
    set_caption(Label12, st.folders.custom_path);
    Check9->setChecked(st.auto_start);
    Check3->setChecked(st.folders.per_system);
    Check7->setChecked(st.folders.per_day);
    Check8->setChecked(st.folders.per_hour);
    Check10->setChecked(st.xml_support);
    Check10_Click();
    Check1->setChecked(st.log_to_file);
    set_caption(Label10, st.log_path);
    Option2[int(st.quick)]->setChecked(true);
    Check6->setChecked(st.log_subtones);
    Check2->setChecked(st.auto_hide);
    if (st.volume_index >= 0) Combo2->setCurrentIndex(st.volume_index);
    if (st.squelch_index >= 0) Combo3->setCurrentIndex(st.squelch_index);
    Check15->setChecked(st.mini_view);
    Combo5->setCurrentIndex(st.resume_delay_index);
    if (model_ == VcModel::Sds) {
        Check20->setChecked(st.use_gps_port);
        if (st.use_gps_port) Check20->setVisible(true);
    }
}

void VcWindow::controls_to_settings() {
    VcSettings& st = session_->settings;
    for (int i = 0; i < 19; ++i)
        if (Check14[i]) st.extra[size_t(i)] = Check14[i]->isChecked();
    st.folders.use_custom_path = Check5->isChecked();
    st.folders.custom_path = Label12->text();
    st.auto_start = Check9->isChecked();
    st.folders.per_system = Check3->isChecked();
    st.folders.per_day = Check7->isChecked();
    st.folders.per_hour = Check8->isChecked();
    st.xml_support = Check10->isChecked();
    st.log_to_file = Check1->isChecked();
    st.log_path = Label10->text();
    st.quick = QuickLog::Off;
    for (int i = 0; i < 4; ++i)
        if (Option2[i]->isChecked()) st.quick = QuickLog(i);
    st.log_subtones = Check6->isChecked();
    st.auto_hide = Check2->isChecked();
    st.volume_index = Combo2->currentIndex();
    st.squelch_index = Combo3->currentIndex();
    st.mini_view = Check15->isChecked();
    st.resume_delay_index = Combo5->currentIndex();
    if (model_ == VcModel::Sds) st.use_gps_port = Check20->isChecked();
}

void VcWindow::options_changed() {
    if (loading_ || closed_) return;
    controls_to_settings();
    session_->apply_settings();
}

void VcWindow::copy_inputs() {
    change_log([this] { copy_inputs_now(); });
}

void VcWindow::copy_inputs_now() {
    VcLogInputs& in = session_->inputs;
    for (int i = 0; i < VcLogInputs::kHitFields; ++i) in.ldat[i] = decode_ansi(state_.ldat[i]);
    for (int i = 0; i < 2; ++i) in.ccdata[i] = decode_ansi(state_.ccdata[i]);
    // Most of a status reply's fields are those of the reply before: only the logger reads
    // them, so one decoded from the same bytes is kept.
    const auto& fields = state_.display_fields();
    for (int i = 0; i < VcLogInputs::kDisplayFields; ++i) {
        if (fields[i] == display_fields_copied_[size_t(i)]) continue;
        display_fields_copied_[size_t(i)] = fields[i];
        in.display_fields[i] = decode_ansi(fields[i]);
    }
    in.lbl_freq = decode_ansi(state_.lbl_freq);
    in.signal = QString::number(state_.signal_level);
}

void VcWindow::log_tick() {
    session_->advance(int(log_elapsed_.restart()));
    // The logger ends a reception (and a quick log resumes the scan): the marker follows.
    if (!session_->inputs.busy && state_.busy) {
        state_.busy = false;
        state_.mini_busy = false;
    }
    // The recorder's controls are redrawn by the recorder's own notice when they change; the
    // activity logger's last line is all a tick can leave new.
    if (Text20->text() != session_->activity.Text20) Text20->setText(session_->activity.Text20);
}

bool VcWindow::log_clock_running() const {
    return log_clock_ && log_clock_->isActive();
}

bool VcWindow::log_clock_may_rest() const {
    // The tick ends in the window a reception the logger ended.
    if (!session_->at_rest() || state_.busy) return false;
    if (!session_->logger.busydelay.running()) return true;
    // The busy delay's end of a reception (reception_ended) would find it ended already.
    return !state_.mini_busy &&
           (model_ != VcModel::Sds || std::all_of(state_.ldat.cbegin(), state_.ldat.cend(),
                                                  [](const QByteArray& f) { return f.isEmpty(); }));
}

void VcWindow::wake_log_clock() {
    // The window's part of the ticks had nothing to do either; it must not run now, after a
    // reply may have changed what it reads.
    if (log_clock_ && !log_clock_->isActive() && !closed_)
        session_->advance(int(log_elapsed_.restart()));
}

void VcWindow::rest_log_clock() {
    if (!log_clock_ || closed_) return;
    if (log_clock_may_rest())
        log_clock_->stop();
    else if (!log_clock_->isActive())
        log_clock_->start();
}

void VcWindow::change_log(const std::function<void()>& change) {
    wake_log_clock();
    change();
    rest_log_clock();
}

void VcWindow::draw_log_state() {
    const Recorder& r = session_->recorder;
    Command12->setText(r.Command12_caption());
    Label14->setText(r.Label14());
    pic_recena->setVisible(r.pic_recena());
    pic_rec->setVisible(r.pic_rec());
    if (Text20->text() != session_->activity.Text20) Text20->setText(session_->activity.Text20);
}

void VcWindow::Command2_Click(int index) {
    LogTable& table = session_->table;
    if (index == 0) save_log(table, QDateTime::currentDateTime());
    if (index == 1)
        change_log([&] { clear_log(table, session_->logger, session_->grid_file_path()); });
    if (index == 2) {
        const QModelIndex current = loggrid->currentIndex();
        frequency_search(table, current.isValid() ? LogGridModel::table_row(current.row()) : 0);
    }
    setFocus();
}

void VcWindow::mnu_copy_Click() {
    const QModelIndexList chosen = loggrid->selectionModel()->selectedIndexes();
    if (chosen.isEmpty()) return;
    int top = chosen[0].row(), bottom = top, left = chosen[0].column(), right = left;
    for (const QModelIndex& i : chosen) {
        top = std::min(top, i.row());
        bottom = std::max(bottom, i.row());
        left = std::min(left, i.column());
        right = std::max(right, i.column());
    }
    const QString text = log_copy_text(session_->table, LogGridModel::table_row(top), left,
                                       LogGridModel::table_row(bottom), right);
    if (text.isEmpty()) return;
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(text);
}

void VcWindow::Command8_Click(int index) {
    if (index == 1) {
        delete_log_file(session_->logger);
        return;
    }
    choose_log_file(session_->logger);
    set_caption(Label10, session_->logger.log_file_path);
    options_changed();
}

void VcWindow::Command9_Click() {
    const QString folder = choose_recording_folder();
    if (folder.isEmpty()) return;
    set_caption(Label12, folder);
    options_changed();
}

void VcWindow::Command12_Click() {
    change_log([this] { session_->recorder.Command12_Click(); });
    draw_log_state();
}

void VcWindow::Check9_Click() {
    options_changed();
    change_log([this] { session_->recorder.Check9_Click(); });
}

void VcWindow::command13_Click() {
    open_recordings_folder(session_->recorder.options, session_->recorder.recordings_folder);
}

void VcWindow::Check10_Click() {
    copy_options();
    ::Check10_Click(state_);
}

void VcWindow::Command14_Click() {
    ActivityLogger& a = session_->activity;
    a.site_index = site_index_text(Label15->text());
    a.mode_index = Combo4->currentIndex();
    change_log([&a] { a.Command14_Click(); });
    Label15->setText(a.site_index);
}

void VcWindow::Command15_Click() {
    change_log([this] { session_->activity.Command15_Click(); });
    Label15->setText(session_->activity.site_index);
}

void VcWindow::Command16_Click() {
    session_->activity.Command16_Click();
}

void VcWindow::mnu_vw1_Click(int index) {
    view_alignment = index;
    alignview(index);
    mnu_vw1[index]->setChecked(true);
}

void VcWindow::alignview(int) {}

void VcWindow::popup_view_menu(QWidget* panel, const QPoint& at) {
    mnu_vw->popup(panel->mapToGlobal(at));
}

void VcWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (closing == 1 || !session_) return;
    const VcResizeRule rule = model_ == VcModel::Sds ? VcResizeRule::sds() : VcResizeRule::bcd();
    const VcResize r = vc_resize(rule, width() * kTwipsPerPixel, height() * kTwipsPerPixel);
    if (r.align) alignview(view_alignment);
}

void VcWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The service-type buttons take their colours again from the new palette.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        service_colours_shown_.fill(-1);
    if (event->type() == QEvent::WindowStateChange && closing != 1 && isMinimized() && Check15 &&
        Check15->isChecked())
        Q_EMIT mini_view_requested();
}

void VcWindow::close_step() {
    if (closed_) return;
    controls_to_settings();
    closed_ = true;
    close_link();
    Q_EMIT close_step_started();
    if (log_clock_) log_clock_->stop();
    const VcLogPolicy& p = session_->policy();
    const settings_backend::DeferredSync one_write;
    save_view_alignment(p, view_alignment);
    std::array<int, 15> widths{};
    for (int c = 0; c <= LogTable::log_columns; ++c)
        widths[size_t(c)] = loggrid->columnWidth(c) * kTwipsPerPixel;
    session_->close(widths);
    const int state = isMinimized() ? 1 : (isMaximized() ? 2 : 0);
    save_window_place(p, state, x() * kTwipsPerPixel, y() * kTwipsPerPixel,
                      height() * kTwipsPerPixel, width() * kTwipsPerPixel);
}
