#pragma once
// The "Analyze Logger (BCD536):" page of the virtual-control windows: the activity logger's
// site and mode, its buttons and its last line, and the count of the status replies the
// window could not read. Start, Stop and Open Folder go to the window by a signal.

#include <QWidget>

#include "vc/link/poll_cycle.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class VcAnalysePage : public QWidget {
    Q_OBJECT
  public:
    VcAnalysePage(VcModel model, QWidget* parent);

    void set_site_index(const QString& site_index);
    // The activity logger's last piece read.
    void show_activity_line(const QString& line);
    void set_unread_replies(int count);

    QLineEdit* Label15 = nullptr;  // the site index, digits only
    QComboBox* Combo4 = nullptr;   // the mode
    QPushButton* Command14 = nullptr;
    QPushButton* Command15 = nullptr;
    QPushButton* Command16 = nullptr;
    QLineEdit* Text20 = nullptr;
    QLabel* unread_replies = nullptr;

  Q_SIGNALS:
    // "Start Logging To File": the site index as the box keeps it and the mode's place.
    void logging_start_requested(const QString& site_index, int mode_index);
    void logging_stop_requested();
    void open_folder_requested();
};
