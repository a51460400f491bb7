#pragma once
// The analyse logger of the virtual-control windows: one "AST" command turns the scanner to an
// analysis function, and whatever it then sends is written, cleaned, to a text file of the
// data folder every half second until Stop. While it logs, the link's poll, reply and
// watchdog timers stand still, so the scanner's output goes to the file alone.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include "vc/link/poll_cycle.h"

class QTimer;
class VcLinkController;

// The items of the mode list Combo4; the SDS window has "Bandscope" as well.
QStringList analyse_log_modes(VcModel model);
// The command line (with its CR) for a mode of Combo4 and the site index; "" for no mode.
QByteArray analyse_log_command(VcModel model, int mode_index, const QByteArray& site_index);
// The scanner's output of one tick as the file keeps it: its empty activity entries, the
// "<AST>" tags, the XML declaration and "AST,<XML>," gone, and every pair of blanks one blank.
QByteArray clean_analyse_text(QByteArray text);
// "analyse_site_id_" + the site index + ".txt".
QString analyse_log_name(const QByteArray& site_index);

class VcAnalyseLogger : public QObject {
    Q_OBJECT
  public:
    explicit VcAnalyseLogger(VcLinkController& link, QObject* parent = nullptr);

    void set_data_folder(const QString& folder) { data_folder_ = folder; }
    // Combo4's chosen position; -1 for none.
    void set_mode_index(int index) { mode_index_ = index; }
    int mode_index() const { return mode_index_; }
    // Label15: sent as the commands' last field and part of the file name.
    QByteArray site_index() const { return site_index_; }
    // Text20: the last piece received, after the time it was read.
    QByteArray Text20() const { return text20_; }
    bool logging() const;
    QTimer* Timer8() const { return timer8_; }

    void Command14_Click();  // "Start Logging To File"
    void Command15_Click();  // "Stop"
    void Timer8_Timer();     // the reader

  Q_SIGNALS:
    void text_read(const QByteArray& text20);

  private:
    VcLinkController& link_;
    QTimer* timer8_ = nullptr;
    QString data_folder_;
    int mode_index_ = 0;
    QByteArray site_index_ = "0";
    QByteArray text20_;
};
