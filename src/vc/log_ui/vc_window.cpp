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
#include "platform_serial/serial_control.h"
#include "shell/shell_state.h"
#include "vc/link/commands.h"
#include "vc/link/key_tables.h"
#include "vc/link/link_controller.h"
#include "vc/link/reply_handling.h"
#include "vc/link_ui/key_panel.h"
#include "vc/link_ui/key_preview.h"
#include "vc/link_ui/meter_widgets.h"
#include "vc/log/vc_settings.h"
#include "vc/log/vc_window_log.h"
#include "vc/log_ui/vc_analyse_page.h"
#include "vc/log_ui/vc_log_page.h"
#include "vc/log_ui/vc_reply_panel.h"
#include "vocabulary/service_types.h"

namespace {

const char* const kTabCaptions[] = {
    "Log:", "Log Options:", "Recorder:", "Service Types:", "XML:", "Analyze Logger (BCD536):"};

// A frameless scroll area in parent showing inside at its natural size, or scrolling it.
QScrollArea* scrolling(QWidget* inside, QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(inside);
    return area;
}

}  // namespace

VcWindow::VcWindow(const VcWindowSessions& sessions, VcModel model, const VcLinkPolicy& policy,
                   QWidget* parent)
    : QWidget(parent, Qt::Window), sessions_(sessions), model_(model), state_(model) {
    window_log_ = std::make_unique<VcWindowLog>(
        model == VcModel::Sds ? VcLogPolicy::sds() : VcLogPolicy::bcd(),
        VcLogFolders{sessions_.list.data_folder, sessions_.shell.work_folder,
                     sessions_.shell.recordings_folder},
        sessions_.vc_log);
    link_ = new VcLinkController(policy, sessions_.settings, this);
    handling_ = new VcReplyHandling(state_, *link_, this);
    // The window hears the link's replies and polls through the handling, which tells it
    // before a reply changes the state and after.
    connect(handling_, &VcReplyHandling::reply_arrived, this, &VcWindow::wake_log_clock);
    connect(handling_, &VcReplyHandling::state_changed, this, &VcWindow::reply_handled);
    connect(handling_, &VcReplyHandling::poll_step_written, this,
            [this] { Frame1->set_poll_step(state_.poll_step_text); });
    connect(handling_, &VcReplyHandling::activity_reported, this, [this](bool receiving) {
        change_log([this, receiving] { window_log_->logger.activity_reported(receiving); });
    });
    VcKeyPad::Sources sources;
    sources.swap_knob_keys = [this] { return state_.swap_knob_keys(); };
    sources.last_gsi = [this] { return decode_ansi(state_.xml_text); };
    sources.volume_index = [this] { return Combo2 ? Combo2->currentIndex() : 0; };
    sources.squelch_index = [this] { return Combo3 ? Combo3->currentIndex() : 0; };
    sources.show_level = [this](const QString& v) {
        if (Label16) Label16->setText(v);
    };
    key_pad_ = new VcKeyPad(model, *link_, sources, this);
    connect(handling_, &VcReplyHandling::caption_changed, this, &QWidget::setWindowTitle);
    connect(handling_, &VcReplyHandling::close_requested, this, &QWidget::close);
    connect(link_, &VcLinkController::port_list_changed, this, &VcWindow::show_port_list);
    key_preview_ = new KeyPreview(this, model, [this](const QString& name) { dokey1(name); });
}

VcWindow::~VcWindow() {
    close_step();
    // The log grid's view still asks its model for headers while it is torn down, and the model
    // reads the session's table, which goes before the window's children do.
    if (log_page) log_page->loggrid->setModel(nullptr);
}

void VcWindow::dokey1(QString& key_name) {
    key_pad_->dokey1(key_name);
}

void VcWindow::dokey1(const QString& key_name) {
    QString name = key_name;
    key_pad_->dokey1(name);
}

void VcWindow::show_port_list() {
    Combo1->clear();
    for (const VcPortEntry& e : link_->port_list()) Combo1->addItem(e.text, e.number);
    Combo1->setCurrentIndex(link_->port_list_index());
    Command1->setEnabled(link_->start_enabled());
}

void VcWindow::Command1_Click() {
    link_->choose_port_entry(Combo1->currentIndex());
    link_->set_use_gps_port(Check20 && Check20->isChecked());
    link_->Command1_Click();
}

void VcWindow::Combo6_Click() {
    if (!link_->port().port_open()) return;
    const QByteArray line = jump_command(Combo6->currentData().toInt());
    if (!line.isEmpty()) link_->write(line + '\r');
}

void VcWindow::Combo2_Click() {
    link_->send_com("VOL," + QByteArray::number(Combo2->currentIndex()));
}

void VcWindow::Combo3_Click() {
    link_->send_com("SQL," + QByteArray::number(Combo3->currentIndex()));
}

void VcWindow::Label5_Click(int index) {
    link_->Label5_Click(index);
}

void VcWindow::Label5_DblClick(int index) {
    link_->Label5_DblClick(index);
}

void VcWindow::Command6_Click() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(decode_ansi(state_.xml_text));
}

void VcWindow::Text16_Enter() {
    if (link_->port().port_open()) {
        const QByteArray line = key_box_command(Text16->text());
        if (!line.isEmpty()) link_->send_com(line);
    }
    Text16->clear();
}

void VcWindow::Text14_Enter() {
    const QByteArray line = vc_quick_search_command(Text14->text());
    if (!line.isEmpty()) link_->write(line);
}

void VcWindow::define_jumpcombo() {
    for (const JumpComboItem& item : jump_combo_items())
        Combo6->addItem(QString::fromLatin1(item.text), item.code);
}

void VcWindow::clear_tags() {
    const auto captions = ::clear_tags(service_types());
    for (int n = 1; n <= 37; ++n) {
        if (captions[n].isEmpty()) continue;
        command3[n]->setText(captions[n]);
        command3[n]->setPalette(QApplication::palette(command3[n]));
        service_colours_shown_[size_t(n)] = int(VcServiceColour::Face);
    }
}

void VcWindow::load_common(int volume_levels) {
    for (int i = 0; i < volume_levels; ++i) Combo2->addItem(QString::number(i));
    for (int i = 0; i < 20; ++i) Combo3->addItem(QString::number(i));
    define_jumpcombo();
    clear_tags();
    int none = 99;
    Line2->smeter(none);
    handling_->set_data_folder(sessions_.list.data_folder);
    load_log();
    copy_options();
    for (QCheckBox* box : {Check2, Frame1->Check4, Check10, Check13})
        if (box) connect(box, &QCheckBox::toggled, this, &VcWindow::copy_options);
    connect(Option2[1], &QRadioButton::toggled, this, &VcWindow::copy_options);
    connect(Combo5, &QComboBox::currentIndexChanged, this, &VcWindow::copy_options);
    link_->load_ports();
}

void VcWindow::copy_options() {
    VcWindowOptions& o = state_.options;
    o.auto_hide_port = Check2->isChecked();
    o.debug_log = Frame1->Check4->isChecked();
    o.xml_support = Check10->isChecked();
    o.xml_debug_log = Check13 && Check13->isChecked();
    o.log_and_resume_after = Option2[1]->isChecked();
    o.resume_delay_index = Combo5->currentIndex();
}

void VcWindow::reply_handled(int poll_step) {
    // The logger takes its inputs before the drawing, so that it logs the reply's own fields.
    copy_inputs();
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
    if (screen_note->text() != text) screen_note->setText(text);
    screen_note->setVisible(!text.isEmpty());
}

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
            if (service_colours_shown_[size_t(n)] == int(s.service_colours[n])) continue;
            service_colours_shown_[size_t(n)] = int(s.service_colours[n]);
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

void VcWindow::close_link() {
    if (link_closed_) return;
    link_closed_ = true;
    closing = 1;
    link_->stop();
    key_pad_->dokeytimer()->stop();
    link_->store_port();
}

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
        resize(size().expandedTo(need.boundedTo(room)));
        keep_within_screen(this);
    }
    QWidget::showEvent(event);
}

void VcWindow::closeEvent(QCloseEvent* event) {
    close_step();
    event->accept();
}

bool VcWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        for (QWidget* panel : view_panels_)
            if (watched == panel)
                popup_view_menu(panel, static_cast<QMouseEvent*>(event)->position().toPoint());
    for (int i = 0; i < 3; ++i) {
        if (watched != Label5[i]) continue;
        if (event->type() == QEvent::MouseButtonRelease) {
            if (!after_double_click_) Label5_Click(i);
            after_double_click_ = false;
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            after_double_click_ = true;
            Label5_DblClick(i);
        }
    }
    return QWidget::eventFilter(watched, event);
}

QWidget* VcWindow::build_port_controls(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    Label5[2] = new QLabel(QStringLiteral("USB port:"), box);
    Combo1 = new QComboBox(box);
    Combo1->setMinimumContentsLength(12);
    Command1 = new QPushButton(QStringLiteral("Start"), box);
    Combo6 = new QComboBox(box);
    grid->addWidget(Label5[2], 0, 0);
    grid->addWidget(Combo1, 0, 1);
    grid->addWidget(Command1, 1, 1);
    auto* jump = new QLabel(QStringLiteral("Jump to:"), box);
    jump->setBuddy(Combo6);
    grid->addWidget(jump, 2, 0);
    grid->addWidget(Combo6, 2, 1);
    Label5[2]->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &VcWindow::Command1_Click);
    connect(Combo1, &QComboBox::activated, this, [this](int i) { link_->choose_port_entry(i); });
    connect(Combo6, &QComboBox::activated, this, &VcWindow::Combo6_Click);
    return box;
}

QWidget* VcWindow::build_level_controls(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    Label5[0] = new QLabel(QStringLiteral("VOL:"), box);
    Label5[1] = new QLabel(QStringLiteral("SQL:"), box);
    Combo2 = new QComboBox(box);
    Combo3 = new QComboBox(box);
    grid->addWidget(Label5[0], 0, 0);
    grid->addWidget(Combo2, 0, 1);
    grid->addWidget(Label5[1], 1, 0);
    grid->addWidget(Combo3, 1, 1);
    for (int i = 0; i < 2; ++i) Label5[i]->installEventFilter(this);
    connect(Combo2, &QComboBox::activated, this, &VcWindow::Combo2_Click);
    connect(Combo3, &QComboBox::activated, this, &VcWindow::Combo3_Click);
    return box;
}

QWidget* VcWindow::build_boxes(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    Text14 = new QLineEdit(box);
    Text14->setToolTip(QStringLiteral("Enter search frequency in MHz"));
    Text16 = new QLineEdit(box);
    Text16->setToolTip(QStringLiteral("Enter a key code to send to the scanner"));
    // Each box says what Enter sends from it.
    auto* search = new QLabel(QStringLiteral("Search MHz:"), box);
    auto* key = new QLabel(QStringLiteral("Key code:"), box);
    search->setBuddy(Text14);
    key->setBuddy(Text16);
    Label7 = new QLabel(box);
    Label16 = new QLabel(box);
    Label16->setVisible(false);
    grid->addWidget(search, 0, 0);
    grid->addWidget(key, 0, 1);
    grid->addWidget(Text14, 1, 0);
    grid->addWidget(Text16, 1, 1);
    grid->addWidget(Label7, 2, 0, 1, 2);
    connect(Text14, &QLineEdit::returnPressed, this, &VcWindow::Text14_Enter);
    connect(Text16, &QLineEdit::returnPressed, this, &VcWindow::Text16_Enter);
    // One line of printable text, whatever is pasted.
    connect(Text16, &QLineEdit::textChanged, this, [this](const QString& t) {
        const QString cleaned = clean_key_box(t);
        if (cleaned != t) Text16->setText(cleaned);
    });
    return box;
}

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
    for (int n = 1; n <= 37; ++n) {
        command3[n] = new QPushButton(QString::number(n), Picture15[3]);
        command3[n]->setObjectName(QStringLiteral("command3(%1)").arg(n));
        command3[n]->setFocusPolicy(Qt::NoFocus);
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
    connect(Check10, &QCheckBox::clicked, this, [this] { Check10_Click(); });
    build_log_pages();
    return SSTab2;
}

VcReplyPanel* VcWindow::build_diagnostics() {
    Frame1 = new VcReplyPanel(this);
    if (!vc_diagnostics_asked(sessions_.settings)) Frame1->hide();
    return Frame1;
}
