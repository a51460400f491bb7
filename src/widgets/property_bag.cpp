/*
 * Lower-cases the key on every read, write and lookup, so the map holds one entry per name
 * whatever its spelling.
 */
#include "widgets/property_bag.h"

QVariant PropertyBag::ReadProperty(const QString& key, const QVariant& default_value) const {
    return values_.value(key.toLower(), default_value);
}

void PropertyBag::WriteProperty(const QString& key, const QVariant& value) {
    values_.insert(key.toLower(), value);
}

void PropertyBag::WriteProperty(const QString& key, const QVariant& value,
                                const QVariant& default_value) {
    // Two invalid variants compare equal, so QVariant() written with a QVariant() default just
    // removes the key.
    if (value == default_value)
        values_.remove(key.toLower());
    else
        values_.insert(key.toLower(), value);
}

bool PropertyBag::contains(const QString& key) const {
    return values_.contains(key.toLower());
}

QStringList PropertyBag::keys() const {
    return values_.keys();
}
