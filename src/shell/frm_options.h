#pragma once
// The settings dialog: region of the frequency checks, the data folder, the default service
// type, automatic loading at start, the virtual control at start, the update check and the
// location control of new lists. OK writes the controls into the options and saves them at
// once; Cancel changes nothing.

#include <QDialog>

#include "shell/shell_sessions.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

class frm_options : public QDialog {
    Q_OBJECT
  public:
    explicit frm_options(const ShellSessions& sessions, QWidget* parent = nullptr);

    QComboBox* cmb_region = nullptr;
    QCheckBox* chk_own_folder = nullptr;
    QLineEdit* txt_folder = nullptr;
    QComboBox* cmb_service_type = nullptr;
    QCheckBox* chk_autoload = nullptr;
    QLineEdit* txt_autoload = nullptr;
    QCheckBox* chk_auto_vc = nullptr;
    QCheckBox* chk_update = nullptr;
    QCheckBox* chk_location_control = nullptr;
    QCheckBox* chk_aor = nullptr;  // a sibling product's setting, not shown in this edition

    // Writes the controls into the options and saves them.
    void store_options();

  public Q_SLOTS:
    void accept() override;

  private:
    void browse_folder();
    void browse_autoload();

    const ShellSessions sessions_;
};
