/*
 * Runs a virtual-control window: it joins the scanner's link, the log session and the tab pages,
 * and draws what the link reports. The constructor makes the working parts; the build methods make
 * the controls, and load_common has to follow them because it reads and connects those controls. A
 * reply goes from the reply handling into the shared state_, then through the log clock into the
 * logger's inputs, and last to the controls in draw_state. close_step stops the link and the clock
 * and saves the settings; it does its work once, whether the close event or the destructor gets
 * there first.
 */
#include "vc/log_ui/vc_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "core/list_settings.h"
#include "core/settings_store.h"
#include "core_ui/widget_helpers.h"
#include "platform/ansi_codec.h"
#include "platform/settings_backend.h"
#include "platform_serial/serial_control.h"
#include "shell/shell_state.h"
#include "vc/link/commands.h"
#include "vc/link/key_tables.h"
#include "vc/link/link_controller.h"
#include "vc/link/reply_handlers.h"
#include "vc/link/reply_handling.h"
#include "vc/link_ui/key_panel.h"
#include "vc/link_ui/key_preview.h"
#include "vc/link_ui/meter_widgets.h"
#include "vc/log/log_table.h"
#include "vc/log/vc_log_clock.h"
#include "vc/log/vc_settings.h"
#include "vc/log/vc_window_log.h"
#include "vc/log_ui/vc_analyse_page.h"
#include "vc/log_ui/vc_layout.h"
#include "vc/log_ui/vc_log_page.h"
#include "vc/log_ui/vc_log_pages.h"
#include "vc/log_ui/vc_reply_panel.h"
#include "vocabulary/service_types.h"

namespace {

// Stored places, screen sizes and resize rules are in twips, Qt's geometry is in pixels; this
// factor serves both directions.
constexpr int kTwipsPerPixel = 15;

// Whole pixels, the rest dropped: 314 twips give 20 px, which close_step saves as 300. From then
// on the value is stable.
int px(int twips) {
    return twips / kTwipsPerPixel;
}

// The order is the index into Picture15: build_tabs fills pages 1, 3 and 4 itself, and the log
// pages count on 0, 1, 2 and 5.
const char* const kTabCaptions[] = {
    "Log:", "Log Options:", "Recorder:", "Service Types:", "XML:", "Analyze Logger (BCD536):"};

// A frameless scroll area in parent showing inside at its natural size, or scrolling it.
QScrollArea* scrolling(QWidget* inside, QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // The area takes ownership of the widget here, so callers may create it without a parent.
    area->setWidget(inside);
    return area;
}

}  // namespace

VcWindow::VcWindow(const VcWindowSessions& sessions, VcModel model, const VcLinkPolicy& policy,
                   QWidget* parent)
    : QWidget(parent, Qt::Window), sessions_(sessions), model_(model), state_(model) {
    // Made before the log clock and the log pages, which are both handed this object by reference.
    window_log_ = std::make_unique<VcWindowLog>(
        model == VcModel::Sds ? VcLogPolicy::sds() : VcLogPolicy::bcd(),
        VcLogFolders{sessions_.list.data_folder, sessions_.shell.work_folder,
                     sessions_.shell.recordings_folder},
        sessions_.vc_log);
    log_clock_ = std::make_unique<VcLogClock>(*window_log_, state_);
    link_ = new VcLinkController(policy, sessions_.settings, this);
    link_panel_ = std::make_unique<VcLinkPanel>(*this, *this, *link_);
    VcLogPages::Answers answers;
    answers.dokey1 = [this](const QString& key) { dokey1(key); };
    answers.xml_option_clicked = [this] { Check10_Click(); };
    answers.set_caption = [this](const QString& c) { setWindowTitle(c); };
    answers.log_button_done = [this] { setFocus(); };
    log_pages_ = std::make_unique<VcLogPages>(
        *this, VcLogPages::Session{*window_log_, state_, *log_clock_, *link_, sessions_.settings},
        std::move(answers));
    handling_ = new VcReplyHandling(state_, *link_, this);
    // The window hears the link's replies and polls through the handling, which tells it
    // before a reply changes the state and after.
    connect(handling_, &VcReplyHandling::reply_arrived, this, [this] { log_clock_->wake(); });
    connect(handling_, &VcReplyHandling::state_changed, this, &VcWindow::reply_handled);
    connect(handling_, &VcReplyHandling::poll_step_written, this,
            [this] { Frame1->set_poll_step(state_.poll_step_text); });
    connect(handling_, &VcReplyHandling::activity_reported, this, [this](bool receiving) {
        log_clock_->change([this, receiving] { window_log_->logger.activity_reported(receiving); });
    });
    VcKeyPad::Sources sources;
    sources.swap_knob_keys = [this] { return state_.swap_knob_keys(); };
    sources.last_gsi = [this] { return decode_ansi(state_.xml_text); };
    // Read at the time of the call, since the lists are built after the constructor; while a list
    // does not exist, index 0 stands in.
    sources.volume_index = [this] { return Combo2 ? Combo2->currentIndex() : 0; };
    sources.squelch_index = [this] { return Combo3 ? Combo3->currentIndex() : 0; };
    sources.show_level = [this](const QString& v) {
        if (Label16) Label16->setText(v);
    };
    key_pad_ = new VcKeyPad(model, *link_, sources, this);
    connect(handling_, &VcReplyHandling::caption_changed, this, &QWidget::setWindowTitle);
    connect(handling_, &VcReplyHandling::close_requested, this, &QWidget::close);
    key_preview_ = new KeyPreview(this, model, [this](const QString& name) { dokey1(name); });
}

// Covers a window deleted without a close event; after an ordinary close, close_step returns at
// once.
VcWindow::~VcWindow() {
    close_step();
    // The log grid's view still asks its model for headers while it is torn down, and the model
    // reads the session's table, which goes before the window's children do.
    if (log_page) log_page->loggrid->setModel(nullptr);
}

// Returns the function itself by reference, so a caller can put another screen size in its place
// for all windows. With no primary screen, 1024 by 768 pixels stand in, that is 15360 by 11520
// twips.
std::function<QSize()>& VcWindow::screen_twips() {
    static std::function<QSize()> f = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize s = screen ? screen->size() : QSize(1024, 768);
        return s * kTwipsPerPixel;
    };
    return f;
}

bool VcWindow::log_clock_running() const {
    return log_clock_->running();
}

LogGridModel& VcWindow::log_model() {
    return log_page->model();
}

void VcWindow::Command12_Click() {
    log_pages_->Command12_Click();
}

void VcWindow::Check10_Click() {
    // The free function sees only state_, so the box's present value has to be copied there first.
    copy_options();
    ::Check10_Click(state_);
}

void VcWindow::dokey1(QString& key_name) {
    key_pad_->dokey1(key_name);
}

void VcWindow::dokey1(const QString& key_name) {
    // The key pad works on a copy here, so a change it makes to the name does not reach the
    // caller; the other overload passes the caller's own string.
    QString name = key_name;
    key_pad_->dokey1(name);
}

void VcWindow::Label5_DblClick(int index) {
    link_->Label5_DblClick(index);
}

void VcWindow::Command6_Click() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(decode_ansi(state_.xml_text));
}

// Gives the service-type buttons their plain captions and colours. A number without a caption
// keeps its button as it is.
void VcWindow::clear_tags() {
    const auto captions = ::clear_tags(service_types());
    for (int n = 1; n <= 37; ++n) {
        if (captions[n].isEmpty()) continue;
        command3[n]->setText(captions[n]);
        command3[n]->setPalette(QApplication::palette(command3[n]));
        // The remembered colour is reset along with the palette. If it still said red, the next
        // red reply would count as unchanged and draw_state would leave the button plain.
        service_colours_shown_[size_t(n)] = int(VcServiceColour::Face);
    }
}

// Order matters: the lists are filled and the log pages load their settings into the controls
// before copy_options reads them. The signals are connected after that, so loading does not set
// off a copy for each control, and the ports come last, with the options already in state_.
void VcWindow::load_common(int volume_levels) {
    link_panel_->fill_lists(volume_levels);
    clear_tags();
    int none = 99;
    Line2->smeter(none);
    handling_->set_data_folder(sessions_.list.data_folder);
    log_pages_->load();
    restore_place();
    copy_options();
    // Check13 is missing in some windows, hence the null test here and in copy_options.
    for (QCheckBox* box : {Check2, Frame1->Check4, Check10, Check13})
        if (box) connect(box, &QCheckBox::toggled, this, &VcWindow::copy_options);
    connect(Option2[1], &QRadioButton::toggled, this, &VcWindow::copy_options);
    connect(Combo5, &QComboBox::currentIndexChanged, this, &VcWindow::copy_options);
    link_->load_ports();
}

// Takes all the options afresh whichever control changed, so one slot serves them all.
void VcWindow::copy_options() {
    VcWindowOptions& o = state_.options;
    o.auto_hide_port = Check2->isChecked();
    o.debug_log = Frame1->Check4->isChecked();
    o.xml_support = Check10->isChecked();
    o.xml_debug_log = Check13 && Check13->isChecked();
    o.log_and_resume_after = Option2[1]->isChecked();
    // A position in the list, not a number of seconds: "Disabled" is 0, "5" is 5, but "10" is 6.
    o.resume_delay_index = Combo5->currentIndex();
}

void VcWindow::restore_place() {
    const VcLogPolicy& p = window_log_->policy();
    const VcWindowPlace place = restore_window_place(p, screen_twips()(), sessions_.settings);
    resize(px(place.width), px(place.height));
    // Either coordinate may be absent and then keeps its present value; with both absent the
    // window is not moved at all.
    if (place.left || place.top)
        move(place.left ? px(*place.left) : x(), place.top ? px(*place.top) : y());
    view_alignment = restore_view_alignment(p, sessions_.settings);
    // The stored alignment is used as an index, so it has to be 0 or 1, and build_view_menu must
    // have run.
    mnu_vw1[view_alignment]->setChecked(true);
}

void VcWindow::reply_handled(int poll_step) {
    // The logger takes its inputs before the drawing, so that it logs the reply's own fields.
    log_clock_->change([this] { input_copy_.copy(state_, window_log_->inputs); });
    draw_state(poll_step);
}

QLabel* VcWindow::build_screen_note(QWidget* parent) {
    screen_note = new QLabel(parent);
    screen_note->setObjectName(QStringLiteral("screen_note"));
    screen_note->setStyleSheet(QStringLiteral("color: red;"));
    screen_note->setVisible(false);
    return screen_note;
}

void VcWindow::show_screen_note(ScreenNote note) {
    const QString text =
        note == ScreenNote::Unrecognised
            ? QStringLiteral("Screen not recognised: the scanner's texts are shown as lines")
        : note == ScreenNote::Old
            ? QStringLiteral("Screen not recognised: the screen shown is the last one read")
            : QString();
    // A note other than the two above leaves the text empty, which hides the label.
    if (screen_note->text() != text) screen_note->setText(text);
    screen_note->setVisible(!text.isEmpty());
}

// Runs after each handled reply. The document and the service colours are drawn only for their own
// poll step; the rest is drawn from state_ whatever the step.
void VcWindow::draw_state(int poll_step) {
    const VcWindowState& s = state_;
    Label7->setText(decode_ansi(s.model_name));
    // Only a new document is set: setting it again at every poll would throw away the user's
    // selection in it.
    if (poll_step == poll_step::kInformation && s.xml_text != shown_document_) {
        shown_document_ = s.xml_text;
        Text10->setPlainText(decode_ansi(s.xml_text));
    }
    // Only a service-type reply colours the buttons, and only those whose colour changed.
    if (poll_step == poll_step::kServiceTypes) {
        for (int n = 1; n <= 37; ++n) {
            // An entry of -1, set by changeEvent, differs from each real colour and so forces a
            // fresh look at the button.
            if (service_colours_shown_[size_t(n)] == int(s.service_colours[n])) continue;
            service_colours_shown_[size_t(n)] = int(s.service_colours[n]);
            // Starting from the application's palette makes the plain colour the default: a button
            // that was red loses it without a branch of its own.
            QPalette pal = QApplication::palette(command3[n]);
            if (s.service_colours[n] == VcServiceColour::Red)
                pal.setColor(QPalette::Button, Qt::red);
            if (s.service_colours[n] == VcServiceColour::White)
                pal.setColor(QPalette::Button, Qt::white);
            if (command3[n]->palette().color(QPalette::Button) != pal.color(QPalette::Button))
                command3[n]->setPalette(pal);
        }
    }
    Frame1->set_poll_step(s.poll_step_text);
    Frame1->set_status_reply(s.last_status_reply);
    Frame1->set_gid_reply(s.last_gid_reply);
    Frame1->set_activity_reply(s.last_activity_reply);
    Frame1->set_service_reply(s.last_service_reply);
    Frame1->set_status_fields(s.status_fields);
    analyse_page->set_unread_replies(s.unread_status_replies);
    Command1->setVisible(s.port_controls_visible);
    Combo1->setVisible(s.port_controls_visible);
    Label5[2]->setVisible(s.port_controls_visible);
    marker_click->key(7)->setVisible(s.marker_keys_visible);
    marker_click->key(8)->setVisible(s.marker_keys_visible);
}

// The log pages take their settings from the controls first, and the files are written only after
// the link and the clock have stopped.
void VcWindow::close_step() {
    if (closed_) return;
    log_pages_->begin_close();
    log_clock_->close();
    // Set before the link closes and the signal goes out, so that a slot which closes the window
    // again finds the step already taken.
    closed_ = true;
    close_link();
    Q_EMIT close_step_started();
    log_clock_->stop();
    const VcLogPolicy& p = window_log_->policy();
    // Declared ahead of the saves and alive to the end of the method, so that all of them fall
    // within its scope.
    const settings_backend::DeferredSync one_write;
    save_view_alignment(p, view_alignment, sessions_.settings);
    log_pages_->close();
    // Minimised is tested first, so a maximised window that has been minimised is saved as 1, not
    // 2.
    const int state = isMinimized() ? 1 : (isMaximized() ? 2 : 0);
    // Height goes before width, unlike in resize; all are plain integers, so a swap would compile
    // unnoticed.
    save_window_place(p, state, x() * kTwipsPerPixel, y() * kTwipsPerPixel,
                      height() * kTwipsPerPixel, width() * kTwipsPerPixel, sessions_.settings);
}

// Has its own guard apart from closed_, so the link can be closed ahead of close_step and is not
// stopped twice. Setting closing also quiets resizeEvent and changeEvent.
void VcWindow::close_link() {
    if (link_closed_) return;
    link_closed_ = true;
    closing = 1;
    link_->stop();
    key_pad_->dokeytimer()->stop();
    link_->store_port();
}

// The scrolled page is made at the first call; later calls return the same widget, to which the
// panels belong.
QWidget* VcWindow::content() {
    if (!content_) {
        auto* frame = new QVBoxLayout(this);
        frame->setContentsMargins(0, 0, 0, 0);
        content_ = scrolling(new QWidget, this);
        frame->addWidget(content_);
    }
    return content_->widget();
}

// On its first showing the window grows to show its panels at their natural size, as far as
// the screen has room; the stored size is the least it takes.
void VcWindow::showEvent(QShowEvent* event) {
    if (!opened_ && content_) {
        opened_ = true;
        QSize need = content_->widget()->sizeHint();
        const QSize room = screen_room(this);
        // Scrolling down, the window gives the scroll bar its breadth too, so that the display
        // and the keys beside it are not scrolled sideways as well.
        if (need.height() > room.height())
            need.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        // The window grows but does not shrink here. With panels of 900 by 1000, room for 1200 by
        // 800 and a 16 pixel scroll bar, the need is 916 by 800; a stored 950 by 600 becomes 950
        // by 800.
        resize(size().expandedTo(need.boundedTo(room)));
        keep_within_screen(this);
    }
    QWidget::showEvent(event);
}

void VcWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The resize rule applies only between the making of the window's log and the closing of the
    // link.
    if (closing == 1 || !window_log_) return;
    const VcResizeRule rule = model_ == VcModel::Sds ? VcResizeRule::sds() : VcResizeRule::bcd();
    const VcResize r = vc_resize(rule, width() * kTwipsPerPixel, height() * kTwipsPerPixel);
    if (r.align) alignview(view_alignment);
}

void VcWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The service-type buttons take their colours again from the new palette.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        service_colours_shown_.fill(-1);
    // Minimising asks for the mini view if its box exists and is ticked, but not while the window
    // closes.
    if (event->type() == QEvent::WindowStateChange && closing != 1 && isMinimized() && Check15 &&
        Check15->isChecked())
        Q_EMIT mini_view_requested();
}

void VcWindow::closeEvent(QCloseEvent* event) {
    close_step();
    event->accept();
}

bool VcWindow::eventFilter(QObject* watched, QEvent* event) {
    // Works for panels in view_panels_ that have this window installed as their event filter. The
    // press is not consumed, so the panel still receives it.
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        for (QWidget* panel : view_panels_)
            if (watched == panel)
                popup_view_menu(panel, static_cast<QMouseEvent*>(event)->position().toPoint());
    return QWidget::eventFilter(watched, event);
}

QWidget* VcWindow::build_port_controls(QWidget* parent) {
    return link_panel_->build_port_controls(parent);
}

QWidget* VcWindow::build_level_controls(QWidget* parent) {
    return link_panel_->build_level_controls(parent);
}

QWidget* VcWindow::build_boxes(QWidget* parent) {
    return link_panel_->build_boxes(parent);
}

// Makes the pages, then lets the log pages fill theirs. The grid on page 1 must exist by then, and
// the View menu must be built before load_common ticks one of its entries.
QWidget* VcWindow::build_tabs() {
    SSTab2 = new QTabWidget(this);
    for (int i = 0; i < 6; ++i) {
        Picture15[i] = new QWidget;
        Picture15[i]->setObjectName(QStringLiteral("Picture15(%1)").arg(i));
        // A page taller or wider than the room the window leaves it scrolls.
        SSTab2->addTab(scrolling(Picture15[i], SSTab2), QString::fromLatin1(kTabCaptions[i]));
    }
    // "Log Options:": the options the link reads.
    auto* options = new QGridLayout(Picture15[1]);
    Check2 = new QCheckBox(QStringLiteral("Auto Hide USB port setup"), Picture15[1]);
    const char* const quick_log[] = {"Log And Resume", "Log And Resume After:", "Log And Avoid",
                                     "Off"};
    for (int i = 0; i < 4; ++i) {
        Option2[i] = new QRadioButton(QString::fromLatin1(quick_log[i]), Picture15[1]);
        options->addWidget(Option2[i], i, 0);
    }
    Combo5 = new QComboBox(Picture15[1]);
    for (const char* s : {"Disabled", "1", "2", "3", "4", "5", "10", "30", "60", "120", "600"})
        Combo5->addItem(QString::fromLatin1(s));
    options->addWidget(Combo5, 1, 1);
    options->addWidget(new QLabel(QStringLiteral("Seconds."), Picture15[1]), 1, 2);
    options->addWidget(Check2, 4, 0);
    Check10 =
        new QCheckBox(QStringLiteral("XML support (BCD536 with WIFI test firmware 0.31 or higher)"),
                      Picture15[1]);
    options->addWidget(Check10, 5, 0, 1, 3);

    // "Service Types:".
    auto* types = new QGridLayout(Picture15[3]);
    types->setSpacing(2);
    // Numbered from 1 to match the service types, so command3[0] is not set here.
    for (int n = 1; n <= 37; ++n) {
        command3[n] = new QPushButton(QString::number(n), Picture15[3]);
        command3[n]->setObjectName(QStringLiteral("command3(%1)").arg(n));
        // A click leaves the keyboard focus where it was.
        command3[n]->setFocusPolicy(Qt::NoFocus);
        // Ten to a row: number 11 starts row 1, and 37 lands in row 3, column 6.
        types->addWidget(command3[n], (n - 1) / 10, (n - 1) % 10);
    }

    // "XML:".
    auto* xml = new QVBoxLayout(Picture15[4]);
    Text10 = new QPlainTextEdit(Picture15[4]);
    Text10->setReadOnly(true);
    Command6 = new QPushButton(QStringLiteral("clipcopy"), Picture15[4]);
    xml->addWidget(Command6);
    xml->addWidget(Text10);
    connect(Command6, &QPushButton::clicked, this, &VcWindow::Command6_Click);
    // clicked, unlike toggled, stays silent when loading sets the box, so this step runs for the
    // user's own click.
    connect(Check10, &QCheckBox::clicked, this, [this] { Check10_Click(); });
    log_pages_->build(Picture15);
    build_view_menu();
    return SSTab2;
}

VcReplyPanel* VcWindow::build_diagnostics() {
    Frame1 = new VcReplyPanel(this);
    // Hidden rather than left out, because draw_state and copy_options use the frame whether it
    // shows or not.
    if (!vc_diagnostics_asked(sessions_.settings)) Frame1->hide();
    return Frame1;
}
