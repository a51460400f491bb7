/*
 * Turns a street address, zip code, place, airport code or county choice into a latitude and
 * longitude, and remembers the window's entries between showings. Construction builds and connects
 * the controls first, then fills the lists and restores the saved entries. A search either reads
 * the local county list or sends one text to the geocoding service, and both routes end in
 * take_position. From there the text change signals of the two result boxes carry the position
 * into the shared EditorState, so code that sets those boxes also sets the GPS clipboard. Closing
 * by any route saves the entries once.
 */
#include "gps_ui/frm_gpslookup.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "core/settings_store.h"
#include "editors/editor_state.h"
#include "editors/web_links.h"
#include "gps/geocode_reply.h"
#include "gps/geocode_settings.h"
#include "gps/map_page.h"
#include "gps_ui/gps_lists.h"
#include "listfiles_ui/program_session.h"
#include "platform/numbers.h"
#include "platform_net/http_client.h"

namespace {

// Character limits of the zip code and airport boxes; they hold for typed text and for text set by
// code.
constexpr int kZipLimit = 6;
constexpr int kAirportLimit = 4;

// The order must match the Mode enum, because the index picks the radio button, its panel and the
// search branch alike.
const char* const kModes[] = {"Street Address:", "US Zipcode:", "County Centre:",
                              "Place Of Interest:", "Airport 3 Letter Code:"};
// The position in this list is what gets saved as gps_country, and index 0 is what Combo1_Click
// takes for the US. Reordering would change the meaning of settings already stored.
const char* const kCountries[] = {
    "US", "Canada", "Australia", "New Zealand", "The Netherlands", "Germany", "UK"};

// Push buttons in a QDialog are auto-default unless told otherwise, so Enter in a text box would
// press one of them. With that off, Enter acts only where returnPressed is connected.
QPushButton* button(const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setAutoDefault(false);
    return b;
}

// Form for the two check boxes, gps_optie5 and gps_optie6; load compares them with "1".
QString flag_text(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Form for the mode flags gps_optie1 to gps_optie4; load compares them with "True", so the two
// forms can't be swapped.
QString truth_text(bool on) {
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

// A saved list position, when it is one of the list's.
int saved_position(const SettingsStore& settings, const QString& name, int count) {
    // The count must be that of the filled list. With 7 countries, a saved 6 is accepted, while 7
    // or -1 gives -1 and the caller leaves the selection as it is.
    const QString text = settings.get_rr_setting(name, QStringLiteral("0x"));
    const long long n = val_int(text);
    return n >= 0 && n < count ? static_cast<int>(n) : -1;
}

}  // namespace

// The settings, list and editor objects are held by reference and must outlive the dialog. build
// comes first because load writes into the widgets it creates.
frm_gpslookup::frm_gpslookup(SettingsStore& settings, const ListSettings& list, EditorState& editor,
                             QWidget* parent, const QString& county_file)
    : QDialog(parent), settings_(settings), list_(list), editor_(editor) {
    build();
    load(county_file);
}

// The five mode panels are made before the helpers that use them as parents, and connect_controls
// runs last because it needs the widgets of all the helpers.
void frm_gpslookup::build() {
    setWindowTitle(
        QStringLiteral("GPS Latitude, Longitude and Zipcode Lookup (included 'as is'): !"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    auto* top = new QGridLayout(this);
    for (int i = 0; i < 5; ++i) {
        Option1[i] = new QRadioButton(QString::fromLatin1(kModes[i]), this);
        Picture3[i] = new QWidget(this);
        top->addWidget(Option1[i], i, 0, Qt::AlignTop);
        top->addWidget(Picture3[i], i, 1);
        // A change of mode fires toggled twice, once for the button going off and once for the one
        // going on; only the latter may choose the panel.
        connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) Option1_Click(i);
        });
    }
    build_street_panel();
    build_other_panels();
    Command3s = button(QStringLiteral("Find GPS data"), this);
    Command3s->setStyleSheet(QStringLiteral("QPushButton { background: #80ff80; }"));
    top->addWidget(Command3s, 5, 0, 1, 2);
    build_results(top);
    connect_controls();
}

// The state and country boxes stay empty here; load fills them.
void frm_gpslookup::build_street_panel() {
    auto* street = new QGridLayout(Picture3[kStreet]);
    text1s = new QComboBox(Picture3[kStreet]);
    text1s->setEditable(true);
    // Enter in the street box leaves its drop-down list unchanged instead of adding the typed
    // text.
    text1s->setInsertPolicy(QComboBox::NoInsert);
    Text2s = new QLineEdit(Picture3[kStreet]);
    Combo1 = new QComboBox(Picture3[kStreet]);
    Check1 = new QCheckBox(QStringLiteral("State:"), Picture3[kStreet]);
    Combo1s = new QComboBox(Picture3[kStreet]);
    Command24 = button(QStringLiteral("Clear"), Picture3[kStreet]);
    street->addWidget(new QLabel(QStringLiteral("Street:"), Picture3[kStreet]), 0, 0);
    street->addWidget(text1s, 0, 1, 1, 3);
    street->addWidget(new QLabel(QStringLiteral("City:"), Picture3[kStreet]), 1, 0);
    street->addWidget(Text2s, 1, 1, 1, 3);
    street->addWidget(Combo1, 2, 0);
    street->addWidget(Check1, 2, 1);
    street->addWidget(Combo1s, 2, 2);
    street->addWidget(Command24, 2, 3);
}

// The texts given to the place and airport boxes last only until load sets both from the settings.
void frm_gpslookup::build_other_panels() {
    auto* zip = new QHBoxLayout(Picture3[kZip]);
    Text3s = new QLineEdit(Picture3[kZip]);
    Text3s->setMaxLength(kZipLimit);
    zip->addWidget(new QLabel(QStringLiteral("Zipcode:"), Picture3[kZip]));
    zip->addWidget(Text3s);

    auto* county = new QHBoxLayout(Picture3[kCounty]);
    Combo3 = new QComboBox(Picture3[kCounty]);
    county->addWidget(new QLabel(QStringLiteral("County Centre GPS data:"), Picture3[kCounty]));
    county->addWidget(Combo3);

    auto* place = new QHBoxLayout(Picture3[kPlace]);
    Text2 = new QLineEdit(QStringLiteral("Grand Canyon"), Picture3[kPlace]);
    place->addWidget(Text2);
    auto* airport = new QHBoxLayout(Picture3[kAirport]);
    Text3 = new QLineEdit(QStringLiteral("AMS"), Picture3[kAirport]);
    Text3->setMaxLength(kAirportLimit);
    airport->addWidget(Text3);
}

void frm_gpslookup::build_results(QGridLayout* top) {
    auto* result = new QGridLayout;
    Text7s = new QLineEdit(QStringLiteral("0"), this);
    Text8s = new QLineEdit(QStringLiteral("0"), this);
    Text4 = new QLineEdit(QStringLiteral("0"), this);
    Text5 = new QLineEdit(QStringLiteral("0"), this);
    const std::pair<const char*, QLineEdit*> fields[] = {
        {"Latitude:", Text7s}, {"Longitude:", Text8s}, {"Zip code:", Text4}, {"Range:", Text5}};
    // After the loop row is 4, the first free row, so the status label goes to row 4 and Close to
    // row 5.
    int row = 0;
    for (const auto& [caption, box] : fields) {
        QFont f = box->font();
        f.setBold(true);
        box->setFont(f);
        result->addWidget(new QLabel(QString::fromLatin1(caption), this), row, 0);
        result->addWidget(box, row++, 1);
    }
    Command19 = button(QStringLiteral("Copy GPS"), this);
    Command26 = button(QStringLiteral("Show Map"), this);
    Check2 = new QCheckBox(QStringLiteral("Show Map"), this);
    Check2->setChecked(true);
    Label1 = new QLabel(QStringLiteral("-"), this);
    Command3 = button(QStringLiteral("Close"), this);
    result->addWidget(Command19, 0, 2);
    result->addWidget(Command26, 1, 2);
    result->addWidget(Check2, 2, 2);
    result->addWidget(Label1, row, 0, 1, 3);
    result->addWidget(Command3, row + 1, 2);
    top->addLayout(result, 6, 0, 1, 2);
}

void frm_gpslookup::connect_controls() {
    // activated fires only on a choice by the user, so code that sets the country index has to
    // call Combo1_Click itself, as load does.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Command24, &QPushButton::clicked, this, [this] { Command24_Click(); });
    connect(Command3s, &QPushButton::clicked, this, [this] { Command3s_Click(); });
    connect(Command19, &QPushButton::clicked, this, [this] { Command19_Click(); });
    connect(Command26, &QPushButton::clicked, this, [this] { Command26_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { close(); });
    // These are the single-box modes, where Enter starts the search just as the button does.
    for (QLineEdit* box : {Text3s, Text2, Text3})
        connect(box, &QLineEdit::returnPressed, this, [this] { Command3s_Click(); });
    // Every result, and every edit by hand, is at once in the GPS clipboard.
    connect(Text7s, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Empty text and "0" are passed over, so emptying the boxes before a request leaves the
        // last position in the GPS clipboard.
        if (!t.isEmpty() && t != u"0") editor_.gps_clip_lat = t;
    });
    connect(Text8s, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!t.isEmpty() && t != u"0") editor_.gps_clip_long = t;
    });
}

// Lists are filled before saved indexes are restored, since saved_position checks each index
// against the number of items.
void frm_gpslookup::load(const QString& county_file) {
    fill_combostate(Combo1s, settings_);
    Combo3->clear();
    for (const char* c : kCountries) Combo1->addItem(QString::fromLatin1(c));
    Combo1->setCurrentIndex(0);
    Combo1_Click();
    centres_ = fill_county_box(Combo3, county_file);

    if (const int state = saved_position(settings_, QStringLiteral("gps_state"), Combo1s->count());
        state >= 0)
        Combo1s->setCurrentIndex(state);
    if (const int country =
            saved_position(settings_, QStringLiteral("gps_country"), Combo1->count());
        country >= 0) {
        Combo1->setCurrentIndex(country);
        Combo1_Click();
    }
    // Street address has no flag of its own and is what remains when none of the four is "True".
    // If several are, the highest wins: flags 2 and 4 give the airport mode.
    int chosen = kStreet;
    for (int i = 1; i <= 4; ++i)
        if (settings_.get_rr_setting(QStringLiteral("gps_optie%1").arg(i), QStringLiteral("x")) ==
            u"True")
            chosen = i;
    Option1[chosen]->setChecked(true);
    Option1_Click(chosen);
    Check1->setChecked(
        settings_.get_rr_setting(QStringLiteral("gps_optie5"), QStringLiteral("1x")) == u"1");
    Check2->setChecked(
        settings_.get_rr_setting(QStringLiteral("gps_optie6"), QStringLiteral("1x")) == u"1");
    text1s->setEditText(
        settings_.get_rr_setting(QStringLiteral("gps_street"), QStringLiteral("x")));
    Text2s->setText(settings_.get_rr_setting(QStringLiteral("gps_city"), QStringLiteral("x")));
    // setText keeps within a box's limit what the settings file may hold beyond it.
    Text3s->setText(settings_.get_rr_setting(QStringLiteral("gps_zip"), QStringLiteral("x")));
    Text2->setText(
        settings_.get_rr_setting(QStringLiteral("gps_poi"), QStringLiteral("Grand Canyonx")));
    Text3->setText(settings_.get_rr_setting(QStringLiteral("gps_air"), QStringLiteral("AMSx")));
}

// Falls back to the street address when no button is checked, the same default load uses.
int frm_gpslookup::mode() const {
    for (int i = 0; i < 5; ++i)
        if (Option1[i]->isChecked()) return i;
    return kStreet;
}

// Disabling a panel also disables the boxes in it, so only the chosen mode's fields accept input.
void frm_gpslookup::Option1_Click(int index) {
    for (QWidget* p : Picture3) p->setEnabled(false);
    Picture3[index]->setEnabled(true);
}

void frm_gpslookup::Combo1_Click() {
    const bool us = Combo1->currentIndex() == 0;
    Check1->setVisible(us);
    Combo1s->setVisible(us);
}

// The tooltip repeats the text so that it can still be read when the label is too narrow for it.
void frm_gpslookup::set_status(const QString& text) {
    Label1->setText(text);
    Label1->setToolTip(text);
}

// The status and zip code of the previous search are removed first, since a county centre brings
// no zip code and would otherwise leave the old one standing.
void frm_gpslookup::Command3s_Click() {
    set_status(QString());
    Text3->setText(Text3->text().toUpper());
    Text4->clear();
    if (mode() == kCounty)
        take_county_centre();
    else
        ask_service();
}

// Builds the single free text the service is asked for: zip 90210 becomes "zipcode: 90210", and
// AMS becomes "AMS airport". County mode doesn't get here, because Command3s_Click handles it
// locally.
QString frm_gpslookup::request_address() const {
    switch (mode()) {
        case kZip:
            return QStringLiteral("zipcode: ") + Text3s->text();
        case kPlace:
            return Text2->text();
        case kAirport:
            return Text3->text() + QStringLiteral(" airport");
        default:
            return text1s->currentText() + QStringLiteral(", ") + Text2s->text() +
                   QStringLiteral(", ") + Combo1s->currentText();
    }
}

// Each failure ends with its own status text. Without a key it stops before the result boxes are
// emptied, so the old position stays visible; later failures leave them empty.
void frm_gpslookup::ask_service() {
    const QString key = geocode_key(settings_);
    if (key.isEmpty()) {
        set_status(QStringLiteral("No geocoding key set"));
        return;
    }
    const QUrl url = geocode_request_url(geocode_endpoint(settings_), request_address(), key);
    Text7s->clear();
    Text8s->clear();
    if (!url.isValid()) {
        set_status(QStringLiteral("Network error"));
        return;
    }
    // The window can still receive events during http_get, so the button is off until the reply is
    // in. It is switched on again before the reply is judged, which keeps it usable after a
    // failure.
    Command3s->setEnabled(false);
    // The dialog may be destroyed during the request. The QPointer then becomes null, and no
    // member may be touched after that.
    const QPointer<frm_gpslookup> self(this);
    const HttpReply reply = http_get(url, timeout_ms);
    if (!self) return;  // closed while the request ran
    Command3s->setEnabled(true);
    if (reply.timed_out) {
        set_status(QStringLiteral("Timeout"));
        return;
    }
    // Only a successful reply is parsed. That keeps "Network error", for a failed request, apart
    // from "No result", for a reply that holds no usable position.
    const std::optional<GeocodeResult> result =
        reply.ok ? parse_geocode_reply(reply.body) : std::nullopt;
    if (!reply.ok) {
        set_status(QStringLiteral("Network error"));
        return;
    }
    if (!result) {
        set_status(QStringLiteral("No result"));
        return;
    }
    take_position(result->latitude, result->longitude);
    Text4->setText(result->postal_code);
}

// With no county selected, or none that yields a position, the result boxes keep what they had.
void frm_gpslookup::take_county_centre() {
    if (Combo3->currentIndex() < 0) return;
    Combo3->setToolTip(Combo3->currentText());
    const auto position = selected_county_position(Combo3, centres_);
    if (!position) return;
    take_position(position->first, position->second);
}

// Shared end of both searches. Setting the boxes fills the GPS clipboard through their signals;
// the map page is written only while Check2 is checked.
void frm_gpslookup::take_position(const QString& latitude, const QString& longitude) {
    Text7s->setText(latitude);
    Text8s->setText(longitude);
    if (Check2->isChecked()) write_map_page(latitude, longitude, list_.temp_folder);
}

// Unlike the change signals, this stores the boxes as they are, even empty or "0", and it is the
// one place here that hands on the range. The system clipboard changes only when both coordinates
// have text, for example "36.1,-112.1".
void frm_gpslookup::Command19_Click() {
    EditorState& e = editor_;
    e.gps_clip_lat = Text7s->text();
    e.gps_clip_long = Text8s->text();
    // The range is turned into a number and written back, so the box shows exactly what is stored.
    Text5->setText(QString::number(val(Text5->text())));
    e.gps_clip_range = Text5->text();
    if (e.gps_clip_lat.isEmpty() || e.gps_clip_long.isEmpty()) return;
    QGuiApplication::clipboard()->setText(e.gps_clip_lat + u',' + e.gps_clip_long);
}

// Shows the page already on disk and doesn't write one, so coordinates edited by hand don't appear
// on it. Without a page nothing happens.
void frm_gpslookup::Command26_Click() {
    const QString path = map_page_path(list_.temp_folder);
    if (QFileInfo::exists(path)) open_web_page(QUrl::fromLocalFile(path));
}

// Also drops the county selection, after which a county search does nothing until one is chosen
// again. The state and country stay.
void frm_gpslookup::Command24_Click() {
    text1s->setEditText(QString());
    Text2s->clear();
    Combo3->setCurrentIndex(-1);
}

// Covers endings that don't start with a close event, such as Escape. Saving comes before the base
// call, while the dialog is still open.
void frm_gpslookup::done(int result) {
    Form_Unload();
    QDialog::done(result);
}

void frm_gpslookup::closeEvent(QCloseEvent* event) {
    // Closing is never refused, shown or not.
    Form_Unload();
    QDialog::closeEvent(event);
}

void frm_gpslookup::Form_Unload() {
    // Closing a visible dialog comes through here twice: from closeEvent, and again from done when
    // QDialog rejects it. The flag lets only the first pass write.
    if (unloaded_) return;
    unloaded_ = true;
    // The state index is stored twice: through store_state_index, and below as gps_state, which
    // load reads back. With nothing selected -1 is saved, which saved_position later turns down.
    store_state_index(settings_, Combo1s->currentIndex());
    settings_.save_rr_setting(QStringLiteral("gps_country"),
                              QString::number(Combo1->currentIndex()));
    settings_.save_rr_setting(QStringLiteral("gps_state"),
                              QString::number(Combo1s->currentIndex()));
    settings_.save_rr_setting(QStringLiteral("gps_street"), text1s->currentText());
    settings_.save_rr_setting(QStringLiteral("gps_city"), Text2s->text());
    settings_.save_rr_setting(QStringLiteral("gps_zip"), Text3s->text());
    settings_.save_rr_setting(QStringLiteral("gps_poi"), Text2->text());
    settings_.save_rr_setting(QStringLiteral("gps_air"), Text3->text());
    // Starts at 1 because the street mode is saved as four times "False".
    for (int i = 1; i <= 4; ++i)
        settings_.save_rr_setting(QStringLiteral("gps_optie%1").arg(i),
                                  truth_text(Option1[i]->isChecked()));
    settings_.save_rr_setting(QStringLiteral("gps_optie5"), flag_text(Check1->isChecked()));
    settings_.save_rr_setting(QStringLiteral("gps_optie6"), flag_text(Check2->isChecked()));
}
