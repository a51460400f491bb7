/*
 * Switches the scanner to an analysis mode and logs what it sends back. Command14_Click sends the
 * command, stops the poll cycle and starts the timer; advance then runs Timer8_Timer, which reads
 * the port and appends the cleaned text to the log. Command15_Click restarts the poll cycle, stops
 * the timer and sends the scanner back to scanning.
 */
#include "vc/log/activity_logger.h"

#include <QDir>
#include <QUrl>

#include "platform/ansi_codec.h"
#include "platform/desktop_services.h"
#include "platform/prompter.h"
#include "vc/link/commands.h"

QStringList activity_mode_items(VcModel model) {
    QStringList items = {"Current Activity", "LCN Monitor", "Activity Log", "LCN Finder"};
    if (model == VcModel::Sds) items << QStringLiteral("Bandscope");
    return items;
}

QByteArray activity_command(VcModel model, int mode_index, const QString& site_index) {
    // Indexed by the mode, so the order must match the first four entries of activity_mode_items.
    static const char* const kModes[] = {"CURRENT_ACTIVITY", "LCN_MONITOR", "ACTIVITY_LOG",
                                         "LCN_FINDER"};
    if (mode_index >= 0 && mode_index <= 3)
        return VcCommand({"AST", kModes[mode_index], site_index.toLatin1()});
    // This mode ignores the site index. Index 4 on the other model falls through to an empty
    // command, which write drops.
    if (mode_index == 4 && model == VcModel::Sds)
        return VcCommand({"AST", "BAND_SCOPE", "1440000", "2000", "500", "FM"});
    return QByteArray();
}

QString clean_activity_text(QString s) {
    for (int n = 0; n <= 32; ++n) s.remove(QStringLiteral("<CurrentActivity No=\"%1\" />").arg(n));
    s.remove(QStringLiteral("<AST>"));
    s.remove(QStringLiteral("</AST>"));
    s.remove(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    s.remove(QStringLiteral("AST,<XML>,"));
    // A single pass, so longer runs are only halved: four blanks become two.
    s.replace(QStringLiteral("  "), QStringLiteral(" "));
    return s;
}

QString site_index_text(const QString& typed) {
    QString digits;
    // "12a3" becomes "123"; log_path relies on this to keep separators out of the file name.
    for (QChar c : typed)
        if (c >= u'0' && c <= u'9') digits += c;
    return digits.isEmpty() ? QStringLiteral("0") : digits;
}

QString ActivityLogger::log_path() const {
    return QDir(data_folder)
        .filePath(QStringLiteral("analyse_site_id_") + site_index_text(site_index) +
                  QStringLiteral(".txt"));
}

void ActivityLogger::write(const QByteArray& command) {
    if (write_port && !command.isEmpty()) write_port(command);
}

void ActivityLogger::Command14_Click() {
    if (!port_open || !port_open()) {
        beep();
        return;
    }
    // Cleaned before the test below, so that an empty entry counts as "0" too.
    site_index = site_index_text(site_index);
    if (model_ == VcModel::Bcd && site_index == u"0") {
        msg_box(QStringLiteral("Please tune scanner to a trunk site first"));
        return;
    }
    write(activity_command(model_, mode_index, site_index));
    // The link's own reply handling is stopped before the timer starts reading the same port.
    if (set_link_running) set_link_running(false);
    Timer8.start();
}

void ActivityLogger::Command15_Click() {
    if (set_link_running) set_link_running(true);
    Timer8.stop();
    write(VcCommand({"JPM", "SCN_MODE"}));
    site_index = QStringLiteral("0");
}

bool ActivityLogger::Command16_Click() {
    return url_opener().open_url(QUrl::fromLocalFile(data_folder));
}

void ActivityLogger::Timer8_Timer() {
    const QString s = decode_ansi(read_port ? read_port() : QByteArray());
    // The display keeps the uncleaned text with the time; the log line gets the cleaned text
    // without this prefix.
    Text20 = now().time().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(" : ") + s;
    append_log_line(session_, log_path(), clean_activity_text(s));
}
