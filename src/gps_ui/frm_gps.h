#pragma once
// The location editor: one position of the window in gps_target_form (its controls named
// lat_text, long_text, range and check_gps, those it has), the home position kept in the
// settings and the default position new objects may take. Made afresh for every showing.

#include <QDialog>
#include <array>

#include "core/scrambler.h"
#include "gps/county_centres.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class QColor;

class SettingsStore;
struct EditorState;
struct ListSession;
struct WindowRegistry;
struct ShellState;

class frm_gps : public QDialog {
    Q_OBJECT
  public:
    enum Page { kGpsPage = 0, kHomePage = 1, kDefaultPage = 2, kCountyPage = 3 };

    // The county centres come from county_file (the file beside the program by default); the
    // default position is the shell's, the home position is kept in settings, and an OK marks
    // the list's current system changed. The position is read from and written to the editors'
    // GPS target, and copied and pasted through their GPS clipboard.
    // The search opens the lookup window registered among windows.
    frm_gps(ShellState& shell, ListSession& list, SettingsStore& settings, EditorState& editor,
            const WindowRegistry& windows, QWidget* parent = nullptr,
            const QString& county_file = county_centre_file());

    QTabWidget* SSTab1 = nullptr;
    // "GPS:"
    QCheckBox* chk_gps = nullptr;
    QLineEdit* txt_lat = nullptr;
    QLineEdit* txt_long = nullptr;
    QComboBox* cmb_range = nullptr;
    QPushButton* cmd_copy = nullptr;
    QPushButton* cmd_paste = nullptr;
    QPushButton* cmd_use_home = nullptr;
    QPushButton* cmd_clear = nullptr;
    QPushButton* cmd_map = nullptr;
    // "Home:"
    QLineEdit* home_lat = nullptr;
    QLineEdit* home_long = nullptr;
    QComboBox* home_range = nullptr;
    QPushButton* cmd_home_map = nullptr;
    // "Default:": "Enable GPS Scanning", "Latitude:", "Longitude:", "Range:"
    std::array<QCheckBox*, 4> chk_def{};
    QLineEdit* def_lat_box = nullptr;
    QLineEdit* def_long_box = nullptr;
    QLineEdit* def_range_box = nullptr;
    // "County:"
    QComboBox* Combo3 = nullptr;
    QPushButton* cmd_set_default = nullptr;
    QPushButton* cmd_apply = nullptr;
    QPushButton* cmd_search = nullptr;
    QPushButton* cmd_cancel = nullptr;
    QPushButton* cmd_ok = nullptr;

    void copy_gps();
    void paste_gps();
    void use_home();
    void clear_position();
    void show_map(bool home);
    void set_as_default();
    void apply_to_target();
    void gps_search();
    void cancel();
    void ok();

  protected:
    void reject() override;

  private:
    void build();
    void load(const QString& county_file);
    void colour_latitude();
    void colour_longitude();
    void closing_steps();
    void build_gps_page(const QColor& pale_cyan);
    void build_home_page(const QColor& pale_cyan);
    void build_default_page();
    void build_county_page();
    void build_buttons(QVBoxLayout* top);
    void connect_controls();

    ShellState& shell_;
    ListSession& list_;
    SettingsStore& settings_;
    EditorState& editor_;
    const WindowRegistry& windows_;
    CountyCentres centres_;
    bool closed_ = false;
};
