/*
 * Decides which texts count as a latitude, longitude or range, both while a box is edited and when
 * a position arrives from elsewhere. The validator and accepted_position share in_bounds, so typed
 * and imported numbers meet the same limits. They differ over blanks, which the validator refuses
 * and accepted_position trims, and only accepted_position goes on to try the packed form.
 */
#include "core/position_entry.h"

#include <QValidator>

#include "core/value_text.h"

namespace {

bool is_number_start(const QString& text) {
    return text == u"-" || text == u"." || text == u"-.";
}

struct Bounds {
    const char* name;
    int lowest;
    int highest;
};

// Only the range limits are enforced from here. For the degrees in_bounds asks decimal_degrees,
// and the numbers below just fill the message, so a changed limit has to change in both places.
Bounds bounds(PositionField field) {
    switch (field) {
        case PositionField::Latitude:
            return {"latitude", -90, 90};
        case PositionField::Longitude:
            return {"longitude", -180, 180};
        case PositionField::Range:
            break;
    }
    return {"range", 0, 150};
}

// A decimal number inside the field's bounds; blanks around it are allowed here, the caller
// decides whether it takes them.
bool in_bounds(const QString& text, PositionField field) {
    switch (field) {
        case PositionField::Latitude:
            return decimal_degrees(text, false).has_value();
        case PositionField::Longitude:
            return decimal_degrees(text, true).has_value();
        case PositionField::Range:
            break;
    }
    const Bounds b = bounds(field);
    return decimal_within(text, b.lowest, b.highest).has_value();
}

class PositionValidator final : public QValidator {
  public:
    PositionValidator(QObject* parent, PositionField field) : QValidator(parent), field_(field) {}

    State validate(QString& input, int& /*pos*/) const override {
        if (input.isEmpty()) return Acceptable;
        const bool signed_field = field_ != PositionField::Range;
        // A range may start with "." but not with "-", as no negative number lies in 0 to 150.
        if (is_number_start(input))
            return signed_field || !input.startsWith(u'-') ? Intermediate : Invalid;
        // The bounds are read from the text as a whole, so no blank may stand around it.
        if (input.trimmed() != input) return Invalid;
        // A number out of bounds is refused at the key that makes it: "9" is a latitude, "95" is
        // not. This blocks no valid entry, because the bounds include 0 and so the start of a
        // valid number is itself inside them.
        return in_bounds(input, field_) ? Acceptable : Invalid;
    }

    // Qt calls this when editing ends on a text that is not Acceptable; the empty text it leaves
    // is.
    void fixup(QString& input) const override { input = finished_position_text(input); }

  private:
    PositionField field_;
};

}  // namespace

QValidator* position_validator(QObject* parent, PositionField field) {
    // A parent deletes the validator with itself; without one the caller owns it.
    return new PositionValidator(parent, field);
}

QString finished_position_text(const QString& text) {
    return is_number_start(text) ? QString() : text;
}

std::optional<QString> accepted_position(const QString& text, PositionField field) {
    const QString t = text.trimmed();
    // An empty text inside the optional means "no position" and is accepted; nullopt means
    // refused.
    if (t.isEmpty()) return QString();
    if (in_bounds(t, field)) return t;
    if (field != PositionField::Range) {
        const int flag = field == PositionField::Longitude ? 1 : 0;
        if (is_packed_position(t, flag)) {
            const QString decimal = dms_to_decimal(t, flag);
            // The converted value is checked again, since a packed text can have the right form
            // and still name too many degrees.
            if (in_bounds(decimal, field)) return decimal;
        }
    }
    return std::nullopt;
}

QString refused_position_message(const QString& text, PositionField field) {
    const Bounds b = bounds(field);
    const QString name = QString::fromLatin1(b.name);
    return u'"' + text + QStringLiteral("\" is not a ") + name + QStringLiteral(": a ") + name +
           QStringLiteral(" is a decimal number from ") + QString::number(b.lowest) +
           QStringLiteral(" to ") + QString::number(b.highest) + u'.';
}
