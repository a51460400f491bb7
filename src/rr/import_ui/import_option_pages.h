#pragma once
// The import window's option pages that hold nothing but the user's choices: the tag options,
// the trunk options, the LED rows and, beside the import button, the untagged lists. Each reads its
// boxes back from the saved settings and writes them when the window closes, under the names the
// settings file has always had.

#include <QGroupBox>
#include <QStringList>
#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class SettingsStore;

// A saved option box: "1" ticks it; anything else but a missing value clears it.
bool stored_rr_flag(const SettingsStore& settings, const QString& name, const char* default_value);

// "Tag Options/Misc", with the boxes the import reads that the page does not show.
class ImportTagOptions : public QWidget {
    Q_OBJECT
  public:
    explicit ImportTagOptions(QWidget* parent = nullptr);
    void restore(const SettingsStore& settings);
    void save(SettingsStore& settings) const;

    QCheckBox* const remove_spaces;
    QCheckBox* const short_tags;
    QCheckBox* const keep_short_tags;
    QCheckBox* const upper_case;
    QCheckBox* const skip_encrypted;
    QCheckBox* const skip_telemetry;
    QCheckBox* const expand_frequencies;
    QCheckBox* const expand_talkgroups;
    QCheckBox* const expand_sites;
    // Never shown: the record builders read and set them.
    QCheckBox* const builder_mark;
    QCheckBox* const edacs_to_afs;
    QCheckBox* const unshown;
};

// "Trunk Options": which control channels and site data an import takes; the boxes without a
// caption are kept hidden for the builders that read them.
class ImportTrunkOptions : public QWidget {
    Q_OBJECT
  public:
    explicit ImportTrunkOptions(QWidget* parent = nullptr);
    void restore(const SettingsStore& settings);
    void save(SettingsStore& settings) const;

    std::array<QCheckBox*, 10> boxes{};
};

// "Led Colors:": twenty rows of a service type, an alert light and an alert pattern.
class ImportLedRows : public QWidget {
    Q_OBJECT
  public:
    explicit ImportLedRows(QWidget* parent = nullptr);
    // The service types the rows offer, nothing chosen; the lights and patterns of the lists.
    void fill(const QStringList& service_types);
    void restore(const SettingsStore& settings);
    void save(SettingsStore& settings) const;

    std::array<QCheckBox*, 20> enabled{};
    std::array<QComboBox*, 20> service{};
    std::array<QComboBox*, 20> light{};
    std::array<QComboBox*, 20> pattern{};
};

// "Untagged Data:": the service tag an import gives the conventional frequencies and the
// talkgroups that came without one, or none.
class ImportUntaggedChoices : public QGroupBox {
    Q_OBJECT
  public:
    explicit ImportUntaggedChoices(QWidget* parent = nullptr);
    // The choice that leaves an entry without a service tag.
    static QString leave_untagged();
    // The service types and the choice of none, sorted, nothing chosen.
    void fill();
    // The saved choices; a list whose saved text is none of its entries takes its first.
    void restore(const SettingsStore& settings);
    void save(SettingsStore& settings) const;
    // The service tag ids chosen, 0 for none: conventional, talkgroups.
    std::array<int, 2> tags() const;

    std::array<QComboBox*, 2> lists{};
};
