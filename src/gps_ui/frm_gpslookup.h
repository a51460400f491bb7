#pragma once
// The geocoding lookup: a position from a street address, a zip code, a place or an airport
// code asked of the geocoding service, or from a county centre of the local list; handed on
// through the GPS clipboard and the system clipboard, and shown on the map page.

#include <QDialog>
#include <array>

#include "core/scrambler.h"
#include "gps/county_centres.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class SettingsStore;
struct EditorState;
struct ListSettings;

class frm_gpslookup : public QDialog {
    Q_OBJECT
  public:
    enum Mode { kStreet = 0, kZip = 1, kCounty = 2, kPlace = 3, kAirport = 4 };

    // The county centres come from county_file (the file beside the program by default); the
    // service's address and key and the remembered state are in settings, the map page goes
    // into the list session's temporary folder. Every position found is also put into the
    // editors' GPS clipboard.
    frm_gpslookup(SettingsStore& settings, const ListSettings& list, EditorState& editor,
                  QWidget* parent = nullptr, const QString& county_file = county_centre_file());

    std::array<QRadioButton*, 5> Option1{};
    std::array<QWidget*, 5> Picture3{};
    QComboBox* text1s = nullptr;  // street
    QLineEdit* Text2s = nullptr;  // city
    QComboBox* Combo1 = nullptr;  // country
    QCheckBox* Check1 = nullptr;  // "State:"
    QComboBox* Combo1s = nullptr;
    QPushButton* Command24 = nullptr;  // Clear
    QLineEdit* Text3s = nullptr;       // zip code
    QComboBox* Combo3 = nullptr;       // county centres
    QLineEdit* Text2 = nullptr;        // place of interest
    QLineEdit* Text3 = nullptr;        // airport code
    QPushButton* Command3s = nullptr;  // Find GPS data
    QLineEdit* Text7s = nullptr;       // latitude
    QLineEdit* Text8s = nullptr;       // longitude
    QLineEdit* Text4 = nullptr;        // postal code
    QLineEdit* Text5 = nullptr;        // range
    QPushButton* Command19 = nullptr;  // Copy GPS
    QPushButton* Command26 = nullptr;  // Show Map
    QCheckBox* Check2 = nullptr;       // write the map page with every result
    QLabel* Label1 = nullptr;          // status
    QPushButton* Command3 = nullptr;   // Close
    int timeout_ms = 15000;            // of a request to the geocoding service

    // "Street Address:", "US Zipcode:", "County Centre:", "Place Of Interest:" or
    // "Airport 3 Letter Code:"
    void Option1_Click(int index);
    void Combo1_Click();     // the country: the state box only for the US
    void Command3s_Click();  // "Find GPS data"
    void Command19_Click();  // "Copy GPS"
    void Command26_Click();  // "Show Map"
    void Command24_Click();  // "Clear" of the street address
    // Saves the window's state; runs once, whichever way the window goes.
    void Form_Unload();

  protected:
    void done(int result) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    SettingsStore& settings_;
    const ListSettings& list_;
    EditorState& editor_;

    void build();
    void build_street_panel();
    void build_other_panels();
    void build_results(QGridLayout* top);
    void connect_controls();
    void load(const QString& county_file);
    int mode() const;
    QString request_address() const;
    void ask_service();
    void take_county_centre();
    void take_position(const QString& latitude, const QString& longitude);
    void set_status(const QString& text);

    CountyCentres centres_;
    bool unloaded_ = false;
};
