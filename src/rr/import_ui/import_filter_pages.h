#pragma once
// The import window's filter pages: the service tags a view shows ("Service Tags") and the
// talkgroup kinds ("TG Filters:"), with what the last view counted of each. The pages keep the
// boxes and their saved settings; what a change shows in the status bar and which view is built
// again are ImportFilterChecks'.

#include <QWidget>
#include <array>

#include "rr/import/frequency_view.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class SettingsStore;

class ImportServiceTagPage : public QWidget {
    Q_OBJECT
  public:
    explicit ImportServiceTagPage(QWidget* parent = nullptr);

    // The tags' captions: their service types' names, a number where a tag has none.
    void name_tags();
    // Every tag on but the two that are off by default, or every one off.
    void all_on();
    void all_off();
    bool any_tag() const;
    bool filter_on() const;
    void set_filter(bool on);
    // What the view reads: the switch and the tags ticked.
    FrequencyFilter filter() const;
    // The counts of a view: grey zeros before it, each tag it found in cyan, and their total.
    void clear_counts();
    void show_counts(const std::array<int, kServiceBoxes>& counts);
    void show_total(int total);

    // The tags as saved, the two off by default always off; then the filter's switch.
    void restore(const SettingsStore& settings);
    void save(SettingsStore& settings) const;

    std::array<QCheckBox*, kServiceBoxes> tags{};
    std::array<QLabel*, kServiceBoxes> counts{};
    std::array<QFrame*, 2> rules{};
    QLabel* total = nullptr;
    QCheckBox* filter_switch = nullptr;
    QPushButton* all_on_button = nullptr;
    QPushButton* all_off_button = nullptr;
    QPushButton* apply_button = nullptr;
    QPushButton* reset_button = nullptr;

  Q_SIGNALS:
    // A tag or the switch changed, by the user or a setter.
    void filter_changed();
    void all_on_clicked();
    void all_off_clicked();
    void apply_clicked();
    void reset_clicked();
};

class ImportTalkgroupTypePage : public QWidget {
    Q_OBJECT
  public:
    explicit ImportTalkgroupTypePage(QWidget* parent = nullptr);

    void all_on();
    // A: analog, D: digital, M: mixed, T: TDMA, FE and PE: full and partial encryption.
    std::array<bool, 6> kinds() const;
    bool any_kind() const;
    void show_counts(const std::array<int, 6>& counts);
    // Every kind as saved: on unless "0" was saved.
    void restore(const SettingsStore& settings);
    void save(SettingsStore& settings) const;

    std::array<QCheckBox*, 6> kind_boxes{};
    std::array<QLabel*, 6> kind_counts{};
    QPushButton* all_on_button = nullptr;
    QPushButton* apply_button = nullptr;

  Q_SIGNALS:
    void kind_switched(int kind);
    void all_on_clicked();
    void apply_clicked();
};
