/*
 * Puts the scanner into one of its analysis modes and, while a timer runs, passes on what arrives
 * at the serial port as a signal and appends it to a text file. Command14_Click sends the command,
 * pauses the link and starts the timer; Command15_Click reverses this and sends the scan command.
 * The mode, site index and data folder held in the object decide what is asked for and where it is
 * written.
 */
#include "vc/link/analyse_logger.h"

#include <QFile>
#include <QTime>
#include <QTimer>

#include "platform/prompter.h"
#include "platform_serial/serial_control.h"
#include "vc/link/link_controller.h"

namespace {

constexpr int kReaderMs = 500;

struct Mode {
    const char* item;
    const char* command;
    bool site_index;
};

// Bandscope must stay last, because mode_count hides it from models other than Sds by counting
// only the first four.
constexpr Mode kModes[] = {
    {"Current Activity", "AST,CURRENT_ACTIVITY,", true},
    {"LCN Monitor", "AST,LCN_MONITOR,", true},
    {"Activity Log", "AST,ACTIVITY_LOG,", true},
    {"LCN Finder", "AST,LCN_FINDER,", true},
    {"Bandscope", "AST,BAND_SCOPE,1440000,2000,500,FM", false},
};

int mode_count(VcModel model) {
    return model == VcModel::Sds ? 5 : 4;
}

}  // namespace

QStringList analyse_log_modes(VcModel model) {
    QStringList items;
    for (int i = 0; i < mode_count(model); ++i) items << QString::fromLatin1(kModes[i].item);
    return items;
}

// Mode 1 with site index 12 gives "AST,LCN_MONITOR,12" and a carriage return. A mode the model
// lacks gives an empty command, which Command14_Click does not send.
QByteArray analyse_log_command(VcModel model, int mode_index, const QByteArray& site_index) {
    if (mode_index < 0 || mode_index >= mode_count(model)) return {};
    const Mode& m = kModes[mode_index];
    return QByteArray(m.command) + (m.site_index ? site_index : QByteArray()) + '\r';
}

QByteArray clean_analyse_text(QByteArray text) {
    for (int n = 0; n <= 32; ++n)
        text.replace("<CurrentActivity No=\"" + QByteArray::number(n) + "\" />", QByteArray());
    text.replace("<AST>", QByteArray());
    text.replace("</AST>", QByteArray());
    text.replace("<?xml version=\"1.0\" encoding=\"utf-8\"?>", QByteArray());
    text.replace("AST,<XML>,", QByteArray());
    // One pass only halves a run of spaces: four become two.
    text.replace("  ", " ");
    return text;
}

QString analyse_log_name(const QByteArray& site_index) {
    return QStringLiteral("analyse_site_id_") + QString::fromLatin1(site_index) +
           QStringLiteral(".txt");
}

VcAnalyseLogger::VcAnalyseLogger(VcLinkController& link, QObject* parent)
    : QObject(parent), link_(link), timer8_(new QTimer(this)) {
    timer8_->setInterval(kReaderMs);
    connect(timer8_, &QTimer::timeout, this, &VcAnalyseLogger::Timer8_Timer);
}

bool VcAnalyseLogger::logging() const {
    return timer8_->isActive();
}

void VcAnalyseLogger::Command14_Click() {
    const VcModel model = link_.policy().model;
    // "0" stands for no site, and Command15_Click sets it again after each log.
    if (model == VcModel::Bcd && site_index_ == "0") {
        msg_box(QStringLiteral("Please tune scanner to a trunk site first"));
        return;
    }
    const QByteArray command = analyse_log_command(model, mode_index_, site_index_);
    if (!command.isEmpty()) link_.write(command);
    link_.pause_for_analyse_log();
    timer8_->start();
}

void VcAnalyseLogger::Command15_Click() {
    link_.resume_after_analyse_log();
    timer8_->stop();
    link_.write("JPM,SCN_MODE\r");
    site_index_ = "0";
}

void VcAnalyseLogger::Timer8_Timer() {
    link_.port().set_read_length(0);
    const QByteArray received = link_.port().input();
    text20_ =
        QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).toLatin1() + " : " + received;
    Q_EMIT text_read(text20_);
    // Without a data folder the text still reaches the signal, but no file is written.
    if (data_folder_.isEmpty()) return;
    QFile file(data_folder_ + u'/' + analyse_log_name(site_index_));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    file.write(clean_analyse_text(received) + "\r\n");
}
