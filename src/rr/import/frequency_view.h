#pragma once
// The rows and nodes of one conventional or agency frequency: its line in the selection tree,
// its colour by the age of its last update, its rows in the data lists, and the service-tag
// counter, all from the frequency record and the filters in force.

#include <QColor>
#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "platform/node_tree.h"
#include "rr/client/rr_records.h"
#include "rr/import/data_list.h"

inline constexpr int kServiceBoxes = 40;  // service-tag boxes 0 to 39

struct FrequencyFilter {
    bool service_filter = false;  // only the ticked service tags
    std::array<bool, kServiceBoxes> service_on{};
    bool skip_encrypted = false;
    bool skip_telemetry = false;  // mode "5"
};

// Where the view puts what it builds.
struct FrequencyViewTarget {
    NodeTree* tree = nullptr;
    DataList* all = nullptr;     // ListView3
    DataList* recent = nullptr;  // ListView6
    DataList* mode6 = nullptr;   // ListView7
    std::array<int, kServiceBoxes>* service_counts = nullptr;
};

// The subcategory a frequency belongs to.
struct FrequencyPlace {
    QString category;     // as received
    QString subcategory;  // as received
    QString parent_key;   // "c" & i & "s" & j
    double lat = 0, lon = 0, range = 0;
};

struct FrequencyViewSettings {
    FrequencyFilter filter;
    QDate today;
    bool agency = false;  // the recent row shows the frequency as a plain number
};

// Descriptions and alpha tags: double quote to "'", TAB, CR and LF removed; "," and ";" stay
// as the service sent them.
QString clean_rr_text(QString text);
// A number with up to 15 significant digits, "." for its decimals, no trailing zeros and no
// exponent: 861.9875, 859, -74.006, 0.00001.
QString plain_rr_number(double v);
// A date as the locale's short month name, two-digit day and four-digit year joined by "/".
QString rr_view_date(const QDate& d);
// The mode name of a mode text among the session's modes: the leading number m, 1 when it is
// 0 or above the modes.
QString rr_mode_name(const RrRecords& rec, const QString& mode);
// The back colour of a node by age in days and encryption / telemetry mode; invalid for none.
QColor rr_age_colour(int age_days, bool dated, bool encrypted, bool telemetry);
// The text of a frequency node.
QString rr_frequency_line(const RrFrequency& f, const QString& mode_name, const QString& service,
                          const QString& date);

// Adds the k-th frequency (from 1) of a subcategory: always its rows in the data lists and its
// count; its node (and recent row) only when it passes the filter. The record's texts are
// cleaned in place; its mode is named from rec's modes.
void add_frequency_item(const RrRecords& rec, const FrequencyViewTarget& to,
                        const FrequencyPlace& at, int k, RrFrequency& f,
                        const FrequencyViewSettings& how);

// What the frequency view hears as it goes: a category begun, at this percent of them, and a
// frequency about to be added. fetch fills a subcategory's frequencies into rec's
// rr_subcat_freqs and returns false when it failed.
struct FrequencyViewSteps {
    bool fetch_frequencies = true;  // false: the subcategories hold them from an earlier view
    std::function<bool(RrSubcategory&)> fetch;
    std::function<void(int percent)> category_begun;
    std::function<void()> frequency_next;
};

// Fills the tree, the lists and the service-tag counts from the first count categories,
// fetching each subcategory's frequencies when asked, and sorts the lists as they are shown.
// false when a fetch failed, which ends the view there.
bool build_frequency_view(const RrRecords& rec, std::vector<RrCategory>& cats, int count,
                          const FrequencyViewTarget& to, const FrequencyViewSettings& how,
                          const FrequencyViewSteps& steps);
