#pragma once
// A settings store held in memory: given to a model function in place of the program's, it
// shows that the function reads and writes the store it was given and no other. Key paths and
// names are compared without case, as the settings file compares them.

#include <QMap>
#include <QVariant>

#include "core/settings_store.h"

class MemorySettings final : public SettingsStore {
  public:
    // Every value held, by "key\path\name" in lower case: a text, or a list as a list value.
    const QMap<QString, QVariant>& values() const { return values_; }
    // The text held under the section of the edition's key, as the file would hold it.
    QString stored(const QString& name, const QString& section) const;
    int batches_begun() const { return batches_begun_; }

  protected:
    QString read_value(const QString& key_path, const QString& name) const override;
    void write_value(const QString& key_path, const QString& name, const QString& value) override;
    QStringList read_list(const QString& key_path, const QString& name) const override;
    QStringList keep_list(const QString& key_path, const QString& name) override;
    void write_list(const QString& key_path, const QString& name,
                    const QStringList& values) override;
    void begin_batch() override { ++batches_begun_; }

  private:
    QMap<QString, QVariant> values_;
    int batches_begun_ = 0;
};
