#pragma once
// The activity logger of a virtual-control window: Start turns the scanner to one of its
// analysis functions with an "AST" command and stops the window's poll cycle; every 500 ms
// the reader appends what the scanner sent, cleaned, to "analyse_site_id_" + site + ".txt" in
// the data folder; Stop sends the scanner back to scanning and restarts the poll cycle.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

#include "vc/link/poll_cycle.h"
#include "vc/log/vc_log_session.h"
#include "vc/log/vc_timer.h"

// The mode list Combo4 of a window ("Bandscope" in the SDS window only).
QStringList activity_mode_items(VcModel model);
// The command of a mode with the site index; "" for no mode.
QByteArray activity_command(VcModel model, int mode_index, const QString& site_index);
// The pieces of the scanner's reply the log leaves out, then every two blanks made one.
QString clean_activity_text(QString text);
// The site index as the entry box keeps it: digits only, "0" when none is left.
QString site_index_text(const QString& typed);

class ActivityLogger {
  public:
    ActivityLogger(VcModel model, VcLogSession& session) : model_(model), session_(session) {}

    QString site_index = QStringLiteral("0");  // Label15
    int mode_index = 0;                        // Combo4
    QString Text20;                            // the last piece read, with its time
    QString data_folder;

    // The window's link: whether the port is open, a raw write to it, the text received since
    // the last read, and the poll cycle, reply handling and watchdog started or stopped.
    std::function<bool()> port_open;
    std::function<void(const QByteArray&)> write_port;
    std::function<QByteArray()> read_port;
    std::function<void(bool running)> set_link_running;
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

    VcTimer Timer8{500};

    QString log_path() const;
    void Command14_Click();  // "Start Logging To File"
    void Command15_Click();  // "Stop"
    bool Command16_Click();  // "Open Folder": the data folder on the desktop
    void Timer8_Timer();     // every 500 ms: what the scanner sent, into the log
    void advance(int ms) {
        if (Timer8.advance(ms)) Timer8_Timer();
    }

  private:
    void write(const QByteArray& command);
    VcModel model_;
    VcLogSession& session_;
};
