#pragma once
// The store a control loads its properties from and saves them to. Keys match without regard
// to case; a value written together with its default is left out when it equals it.

#include <QMap>
#include <QString>
#include <QVariant>

class PropertyBag {
  public:
    QVariant ReadProperty(const QString& key, const QVariant& default_value) const;
    // Always stored.
    void WriteProperty(const QString& key, const QVariant& value);
    // Stored only when it differs from default_value; an earlier value under the key goes.
    void WriteProperty(const QString& key, const QVariant& value, const QVariant& default_value);

    bool contains(const QString& key) const;
    QStringList keys() const;  // lower case

  private:
    QMap<QString, QVariant> values_;
};
