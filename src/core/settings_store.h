#pragma once
// The program's settings: named text values under the edition's key and a section, kept with
// a trailing "x" so that trailing blanks survive. Readers pass their default with the "x"
// already appended and always get the text back without its last character.

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/settings_backend.h"

// The program's edition, which names its settings key; it never changes while the program runs.
inline constexpr QLatin1String kEditionName("Zorm536PRO");

// "Software\Merrow\" + kEditionName, with "\" + section when section is not "".
QString settings_key_path(const QString& section);

extern const QString kRrSettingsKey;

// One settings file, given to the model code that reads or writes settings, so that what a
// step reads and changes is named at its call and a test can give it a store of its own.
class SettingsStore {
  public:
    SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    virtual ~SettingsStore() = default;

    QString get_setting(const QString& name, const QString& default_value,
                        const QString& section) const;
    // The same with a default of the code's own text, made only when nothing is stored: a
    // window's load reads dozens of values, most with a default they do not need.
    QString get_setting(const QString& name, QLatin1String default_value,
                        const QString& section) const;
    void save_setting(const QString& name, const QString& value, const QString& section);

    // A list under the edition's key and a section, kept as a list value the settings file
    // holds whole ("a, b"); the user may write it by hand, so it carries no trailing "x".
    QStringList get_setting_list(const QString& name, const QString& section) const;
    // The same, with a list written by hand in the old ";" form stored again as a list value,
    // so that no later save of the settings cuts it.
    QStringList keep_setting_list(const QString& name, const QString& section);
    void save_setting_list(const QString& name, const QStringList& values, const QString& section);

    // The RadioReference import window's own key, which does not depend on the edition.
    QString get_rr_setting(const QString& name, const QString& default_value) const;
    void save_rr_setting(const QString& name, const QString& value);

    // The raw store: "" when nothing is stored. Secret values (the web-service password) are
    // routed to the credential store and never written to the settings file.
    QString read_registry_value(const QString& key_path, const QString& name) const;
    void write_registry_value(const QString& key_path, const QString& name, const QString& value);

    // While one lives, the store's writes reach its file once, when the last one ends (a
    // window that saves many values at closing).
    class Batch {
      public:
        explicit Batch(SettingsStore& store) : store_(store) { store_.begin_batch(); }
        ~Batch() { store_.end_batch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

      private:
        SettingsStore& store_;
    };

  protected:
    // The file's own values, as settings_backend.h describes them.
    virtual QString read_value(const QString& key_path, const QString& name) const = 0;
    virtual void write_value(const QString& key_path, const QString& name,
                             const QString& value) = 0;
    virtual QStringList read_list(const QString& key_path, const QString& name) const = 0;
    virtual QStringList keep_list(const QString& key_path, const QString& name) = 0;
    virtual void write_list(const QString& key_path, const QString& name,
                            const QStringList& values) = 0;
    virtual void begin_batch() {}
    virtual void end_batch() {}

  private:
    // settings_key_path(section), kept for the section asked last: a window's load or close
    // names one section dozens of times in a row, and a copy of the kept path costs no
    // allocation. A store is asked from one thread at a time, as its file is.
    QString section_key_path(const QString& section) const;
    mutable QString last_section_;
    mutable QString last_path_;
};

// The per-user settings file of settings_backend.h (the one a test points the backend at).
class BackendSettingsStore final : public SettingsStore {
  protected:
    QString read_value(const QString& key_path, const QString& name) const override;
    void write_value(const QString& key_path, const QString& name, const QString& value) override;
    QStringList read_list(const QString& key_path, const QString& name) const override;
    QStringList keep_list(const QString& key_path, const QString& name) override;
    void write_list(const QString& key_path, const QString& name,
                    const QStringList& values) override;
    void begin_batch() override;
    void end_batch() override;

  private:
    int batch_depth_ = 0;
    std::optional<settings_backend::DeferredSync> deferred_;
};
